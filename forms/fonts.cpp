#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>
#include <cmath>
#include <map>
#include <tuple>

namespace forms {
namespace {

// The files that stand in for each design face; each is added the first time
// a label asks for it, so that start-up reads only what the menu shows.
// The wine faces have the widths of the designed ones, but their bold is
// drawn with regular strokes (Tahoma Bold) or missing (MS Sans Serif): bold
// captions in them are overstruck.
struct Face {
    const char* designName;
    bool bold;
    const char* file;
    bool boldFile;    // the file is a bold face, asked for at bold weight
    bool boldStrokes; // its strokes are as bold as the design's
    bool tried = false;
    bool present = false;
};

Face faces[] = {
    {"Tahoma", true, "/usr/share/wine/fonts/tahomabd.ttf", true, false},
    {"Tahoma", false, "/usr/share/wine/fonts/tahoma.ttf", false, true},
    {"MS Sans Serif", true, "/usr/share/wine/fonts/ms_sans_serif.ttf", false, false},
    {"MS Sans Serif", false, "/usr/share/wine/fonts/ms_sans_serif.ttf", false, true},
};

bool addFace(Face& face) {
    if (!face.tried) {
        face.tried = true;
        const QString path = QString::fromLatin1(face.file);
        face.present = QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0;
    }
    return face.present;
}

// The design face's stand-in file, loaded if need be; null if it is not there.
const Face* findFace(const QString& name, bool bold) {
    for (Face& face : faces)
        if (name == QLatin1String(face.designName) && face.bold == bold)
            return addFace(face) ? &face : nullptr;
    return nullptr;
}

quint16 bigEndian16(const QByteArray& table, int offset) {
    return qFromBigEndian<quint16>(table.constData() + offset);
}

// The face's Windows line metrics: usWinAscent and usWinDescent of its OS/2
// table, scaled from its em to the pixel size it is drawn at. Qt places lines
// by other metrics of the face (Tahoma asks for its smaller "typo" ascent),
// which would lift every caption above where the windows were laid out.
void setWindowsLineMetrics(DesignFont& made) {
    const QRawFont raw = QRawFont::fromFont(made.font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    const int unitsPerEm = head.size() >= 20 ? bigEndian16(head, 18) : 0;
    if (raw.isValid() && os2.size() >= 78 && unitsPerEm > 0) {
        // A face with strikes of its own may be drawn at a size other than
        // the one asked for (MS Sans Serif's 8-point strike is 13 pixels).
        const double scale = raw.pixelSize() / unitsPerEm;
        made.ascent = int(std::lround(bigEndian16(os2, 74) * scale));
        made.descent = int(std::lround(bigEndian16(os2, 76) * scale));
    } else {
        const QFontMetrics metrics(made.font);
        made.ascent = metrics.ascent();
        made.descent = metrics.descent();
    }
}

DesignFont make(const FontSpec& wanted) {
    DesignFont made;
    const int pixels = std::max(1, int(std::lround(wanted.points * 96.0 / 72.0)));
    if (const Face* face = findFace(wanted.name, wanted.bold)) {
        made.font = QFont(wanted.name);
        made.font.setBold(face->boldFile);
        // A bold stem is about a fifteenth of the em wider than a regular one.
        if (wanted.bold && !face->boldStrokes)
            made.overstrike = std::max(1, int(std::lround(pixels / 15.0)));
    } else {
        made.font = QFont(QStringLiteral("DejaVu Sans"));
        made.font.setBold(wanted.bold);
    }
    made.font.setPixelSize(pixels);
    made.font.setItalic(wanted.italic);
    setWindowsLineMetrics(made);
    return made;
}

} // namespace

QStringList missingFaceFiles() {
    QStringList missing;
    for (const Face& face : faces) {
        const QString path = QString::fromLatin1(face.file);
        if (!missing.contains(path) && !QFile::exists(path)) missing << path;
    }
    return missing;
}

const DesignFont& designFont(const FontSpec& wanted) {
    // A map keeps every font where it was made, for the references handed out.
    using Key = std::tuple<QString, long, bool, bool>;
    static std::map<Key, DesignFont> made;
    const Key key{wanted.name, std::lround(wanted.points * 100), wanted.bold, wanted.italic};
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, make(wanted)).first;
    return it->second;
}

} // namespace forms
