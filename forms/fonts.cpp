#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <cmath>

namespace forms {
namespace {

struct Faces {
    QHash<QString, QString> family; // design name -> family that is installed
};

Faces& faces() {
    static Faces f;
    return f;
}

QString addFace(const QString& path) {
    if (!QFile::exists(path)) return {};
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

void loadDesignFonts() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    const QString dir = QStringLiteral("/usr/share/wine/fonts/");
    const QString tahoma = addFace(dir + QStringLiteral("tahoma.ttf"));
    addFace(dir + QStringLiteral("tahomabd.ttf"));
    const QString sansSerif = addFace(dir + QStringLiteral("ms_sans_serif.ttf"));
    if (!tahoma.isEmpty()) faces().family.insert(QStringLiteral("Tahoma"), tahoma);
    if (!sansSerif.isEmpty()) faces().family.insert(QStringLiteral("MS Sans Serif"), sansSerif);
}

QFont makeFont(const FontSpec& spec) {
    loadDesignFonts();
    const QString family = faces().family.value(spec.name, QStringLiteral("DejaVu Sans"));
    QFont font(family);
    font.setPixelSize(std::max(1, int(std::lround(spec.points * 96.0 / 72.0))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace forms
