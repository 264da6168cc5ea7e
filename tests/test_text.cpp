// Captions as the windows show them: bold that is bold, lines at the height
// the windows were laid out for, and every caption whole in its label, read
// from a window drawn on screen.

#include "app/credits.h"
#include "app/instructions.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/text.h"
#include "game.h"

#include <QImage>
#include <QWidget>
#include <QtTest>

using forms::FontSpec;

namespace {

// A white window with one transparent label in black: the caption alone inks it.
class Sign : public forms::Form {
public:
    Sign() : forms::Form(QStringLiteral("Sign")) {}

protected:
    void design() override {
        window().clientWidth = 12000;
        window().clientHeight = 3000;
        window().backColor = 0xFFFFFF;
        forms::Control& label = addLabel(QStringLiteral("sign"), {0, 0, 12000, 3000});
        label.setTransparent(true);
        label.setForeColor(0x000000);
        label.setAlignment(forms::Alignment::Center);
    }
};

// How dark the window is, summed over its pixels.
qint64 ink(const QImage& image) {
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += 255 - qGray(image.pixel(x, y));
    return sum;
}

// The rows where one band of dark pixels ends, from the top: one per line.
QList<int> lineBottoms(const QImage& image) {
    QList<int> bottoms;
    bool inked = false;
    for (int y = 0; y <= image.height(); ++y) {
        bool dark = false;
        for (int x = 0; y < image.height() && x < image.width() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 128;
        if (inked && !dark) bottoms << y - 1;
        inked = dark;
    }
    return bottoms;
}

QString spot(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window FormN of the game.
forms::Form& windowOf(app::Windows& windows, int n) {
    switch (n) {
    case 23:
        return windows.menu();
    case 24:
        return windows.credits();
    case 25:
        return windows.instructions();
    default:
        return *windows.level(n);
    }
}

// What is amiss when the stand-ins of the design faces are not here: the
// set-up installs them, and these tests measure them.
QString standInsAmiss() {
    const QStringList missing = forms::missingFaceFiles();
    if (missing.isEmpty()) return {};
    return QStringLiteral("missing %1: install the Debian package %2")
        .arg(missing.join(QStringLiteral(", ")), QLatin1String(forms::kFaceFilesPackage));
}
#define REQUIRE_STAND_INS() QVERIFY2(standInsAmiss().isEmpty(), qPrintable(standInsAmiss()))

} // namespace

class TextTest : public QObject {
    Q_OBJECT

private slots:
    void init() { sign.show(); }
    void cleanup() { sign.unload(); }

    void bold_captions_are_bold_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("caption");
        QTest::newRow("level button") << "MS Sans Serif" << 8.25 << false << "10";
        QTest::newRow("instructions") << "Tahoma" << 8.25 << false << "Per trascinare la rana";
        QTest::newRow("menu button") << "Tahoma" << 9.75 << false << "MENU";
        QTest::newRow("title band") << "Tahoma" << 18.0 << false << "AIUTA LA RANA";
        QTest::newRow("menu title") << "Tahoma" << 48.0 << true << "VIANDOLI";
    }
    void bold_captions_are_bold() {
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, italic);
        QFETCH(QString, caption);
        forms::Control& label = *sign.find(QStringLiteral("sign"));
        label.setCaption(caption);
        qint64 weight[2] = {};
        for (bool bold : {false, true}) {
            label.setFont({face, points, bold, italic});
            weight[bold] = ink(sign.widget()->grab().toImage());
        }
        QVERIFY2(weight[1] > weight[0] * 13 / 10,
                 qPrintable(QStringLiteral("bold %1, regular %2").arg(weight[1]).arg(weight[0])));
    }

    // A line's baseline lies the face's Windows ascent below its top, and
    // lines follow at its Windows ascent plus descent: Tahoma's are 2049 and
    // 423 units of its 2048-unit em, MS Sans Serif's 8-point strike is 13
    // pixels high with 11 above the baseline. Capitals end right above it.
    void lines_sit_where_the_windows_put_them_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("ascent");
        QTest::addColumn<int>("lineHeight");
        QTest::newRow("level buttons") << "MS Sans Serif" << 8.25 << "10" << 11 << 13;
        QTest::newRow("instructions") << "Tahoma" << 8.25 << "MENU" << 11 << 13;
        QTest::newRow("buttons") << "Tahoma" << 9.75 << "MENU" << 13 << 16;
        QTest::newRow("title band") << "Tahoma" << 18.0 << "MENU" << 24 << 29;
    }
    void lines_sit_where_the_windows_put_them() {
        REQUIRE_STAND_INS();
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(QString, word);
        QFETCH(int, ascent);
        QFETCH(int, lineHeight);
        const FontSpec font{face, points, true, false};
        forms::Control& label = *sign.find(QStringLiteral("sign"));
        label.setFont(font);
        // Room for one word a line: three lines.
        label.moveTo({0, 0, (forms::textWidth(word, font) + 6) * 15, 4 * lineHeight * 15});
        label.setCaption(QStringList(3, word).join(QLatin1Char(' ')));
        const QList<int> expected{ascent - 1, ascent - 1 + lineHeight, ascent - 1 + 2 * lineHeight};
        QCOMPARE(lineBottoms(sign.widget()->grab().toImage()), expected);
    }

    // The stand-ins run a little wider than the designed faces: a caption up
    // to a twentieth too wide for a label too low to show a second line whole
    // is drawn narrower, whole on one line within the label and the window;
    // otherwise it wraps within the label.
    void captions_wrap_unless_just_too_wide_for_one_line_data() {
        QTest::addColumn<int>("percentOfCaption");
        QTest::addColumn<bool>("twoLinesHigh");
        QTest::addColumn<int>("percentPastWindow");
        QTest::addColumn<bool>("condensed");
        QTest::addColumn<int>("linesSeen");
        QTest::newRow("3% too wide, one line high") << 97 << false << 0 << true << 1;
        QTest::newRow("3% too wide, past the window") << 97 << false << 4 << true << 1;
        QTest::newRow("10% too wide, one line high") << 90 << false << 0 << false << 2;
        QTest::newRow("3% too wide, two lines high") << 97 << true << 0 << false << 2;
    }
    void captions_wrap_unless_just_too_wide_for_one_line() {
        QFETCH(int, percentOfCaption);
        QFETCH(bool, twoLinesHigh);
        QFETCH(int, percentPastWindow);
        QFETCH(bool, condensed);
        QFETCH(int, linesSeen);
        const FontSpec font{QStringLiteral("Tahoma"), 8.25, true, false};
        const QString caption = QStringLiteral("Se si tiene premuto il tasto destro");
        const forms::DesignFont& face = forms::designFont(font);
        const int width = forms::textWidth(caption, font) * percentOfCaption / 100;
        const int left = percentPastWindow ? 800 - width * (100 - percentPastWindow) / 100 : 100;
        // One line high: tall enough for a second line down to its baseline,
        // not for its descenders.
        const int height =
            twoLinesHigh ? 2 * face.lineHeight() : face.lineHeight() + face.ascent + 1;
        forms::Control& label = *sign.find(QStringLiteral("sign"));
        label.setFont(font);
        label.moveTo({left * 15, 0, width * 15, height * 15});
        label.setCaption(caption);
        const QImage image = sign.widget()->grab().toImage();
        const QRect shown = QRect(left, 0, width, height) & image.rect();
        int inkLeft = image.width(), inkRight = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
        QVERIFY(inkLeft >= shown.left() && inkRight < shown.right());
        // Whole on one line, the ink reaches close to both ends.
        QCOMPARE(inkRight - inkLeft + 1 >= shown.width() * 9 / 10, condensed);
        QCOMPARE(lineBottoms(image).size(), linesSeen);
    }

    // Every caption of the menu, the credits, the instructions and the 22
    // level windows, as loaded, lies whole inside its label and its window:
    // no line runs past an edge or is cut off at the bottom.
    void every_caption_shows_whole_data() {
        QTest::addColumn<int>("form");
        QTest::newRow("Form23, the menu") << 23;
        QTest::newRow("Form24, the credits") << 24;
        QTest::newRow("Form25, the instructions") << 25;
        for (int k = 1; k <= 22; ++k)
            QTest::newRow(
                qPrintable(QStringLiteral("Form%1, %2").arg(k).arg(testing::levelName(k))))
                << k;
    }
    void every_caption_shows_whole() {
        REQUIRE_STAND_INS();
        QFETCH(int, form);
        testing::Game game;
        forms::Form& w = windowOf(game.windows, form);
        w.show();
        const QRect client(0, 0, forms::twipsToPixels(w.clientWidth()),
                           forms::twipsToPixels(w.clientHeight()));
        int captions = 0;
        for (const auto& c : w.controls()) {
            const QRect shown = c->rect().toPixels() & client;
            for (const QRect& line : w.captionInk(*c)) {
                QVERIFY2(shown.contains(line),
                         qPrintable(QStringLiteral("%1 \"%2\": a line inks %3 of %4")
                                        .arg(c->name(), c->caption(), spot(line), spot(shown))));
            }
            captions += !c->caption().isEmpty();
        }
        QVERIFY(captions > 0);
        w.unload();
    }

    // The second and third instructions are a little wider than their labels
    // in the stand-in face, and their labels are one line high and wider than
    // the window: each shows whole on one row, descenders and all, inside the
    // window.
    void the_instructions_lines_show_on_one_row_data() {
        QTest::addColumn<QString>("label");
        QTest::newRow("second line") << "Label3";
        QTest::newRow("third line") << "Label4";
    }
    void the_instructions_lines_show_on_one_row() {
        REQUIRE_STAND_INS();
        QFETCH(QString, label);
        testing::Game game;
        forms::Form& w = game.windows.instructions();
        w.show();
        const forms::Control& line = *w.find(label);
        const QImage image = w.widget()->grab().toImage();
        const QRect shown = line.rect().toPixels() & image.rect();
        const std::vector<QRect> ink = w.captionInk(line);
        QCOMPARE(ink.size(), size_t(1));
        QVERIFY(shown.contains(ink.front()));
        // The rows the blue text inks: one band, down past the baseline.
        QList<int> rows;
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x)
                if (const QRgb p = image.pixel(x, y);
                    qBlue(p) > 160 && qRed(p) < 96 && qGreen(p) < 96) {
                    rows << y;
                    break;
                }
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.size(), rows.back() - rows.front() + 1);
        QVERIFY(rows.size() < forms::designFont(line.font()).lineHeight());
        QVERIFY(rows.back() >= shown.top() + forms::designFont(line.font()).ascent);
        QVERIFY(rows.back() < shown.bottom());
    }

private:
    Sign sign;
};

QTEST_MAIN(TextTest)
#include "test_text.moc"
