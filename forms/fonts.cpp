#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <cmath>

namespace forms {
namespace {

// The files that stand in for each design face; each is added the first time
// a label asks for it, so that start-up reads only what the menu shows.
struct Face {
    const char* designName;
    bool bold;
    const char* file;
    bool tried = false;
    bool present = false;
};

Face faces[] = {
    {"Tahoma", true, "/usr/share/wine/fonts/tahomabd.ttf"},
    {"Tahoma", false, "/usr/share/wine/fonts/tahoma.ttf"},
    {"MS Sans Serif", true, "/usr/share/wine/fonts/ms_sans_serif.ttf"},
    {"MS Sans Serif", false, "/usr/share/wine/fonts/ms_sans_serif.ttf"},
};

bool addFace(Face& face) {
    if (!face.tried) {
        face.tried = true;
        const QString path = QString::fromLatin1(face.file);
        face.present = QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0;
    }
    return face.present;
}

// Whether the design face is there, loading its file if need be.
bool haveFace(const QString& name, bool bold) {
    bool found = false;
    for (Face& face : faces)
        if (name == QLatin1String(face.designName) && face.bold == bold) found = addFace(face);
    return found;
}

struct Key {
    QString name;
    int centipoints;
    bool bold;
    bool italic;
    friend bool operator==(const Key& a, const Key& b) {
        return a.name == b.name && a.centipoints == b.centipoints && a.bold == b.bold &&
               a.italic == b.italic;
    }
};

size_t qHash(const Key& k, size_t seed = 0) {
    return ::qHash(k.name, seed) ^ size_t(k.centipoints * 4 + k.bold * 2 + k.italic);
}

} // namespace

void loadDesignFonts() {
    for (Face& face : faces) addFace(face);
}

QFont makeFont(const FontSpec& wanted) {
    static QHash<Key, QFont> made;
    const Key key{wanted.name, int(std::lround(wanted.points * 100)), wanted.bold, wanted.italic};
    if (auto it = made.constFind(key); it != made.constEnd()) return *it;
    const QString family =
        haveFace(wanted.name, wanted.bold) ? wanted.name : QStringLiteral("DejaVu Sans");
    QFont font(family);
    font.setPixelSize(std::max(1, int(std::lround(wanted.points * 96.0 / 72.0))));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    made.insert(key, font);
    return font;
}

} // namespace forms
