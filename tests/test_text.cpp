// Captions as the windows show them: bold that is bold, and lines at the
// height the windows were laid out for, read from a window drawn on screen.

#include "forms/form.h"
#include "forms/text.h"

#include <QFile>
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

bool haveStandIns() {
    return QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")) &&
           QFile::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
}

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
        if (!haveStandIns()) QSKIP("the wine stand-ins of Tahoma and MS Sans Serif are not here");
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
    // to a twentieth too wide for a label that shows one line stays on it,
    // running past the label's ends; otherwise it wraps within the label.
    void captions_wrap_unless_just_too_wide_for_one_line_data() {
        QTest::addColumn<int>("percentOfCaption");
        QTest::addColumn<int>("linesShown");
        QTest::addColumn<bool>("staysOnOneLine");
        QTest::addColumn<int>("linesSeen");
        QTest::newRow("3% too wide, one line shown") << 97 << 1 << true << 1;
        QTest::newRow("10% too wide, one line shown") << 90 << 1 << false << 1;
        QTest::newRow("3% too wide, two lines shown") << 97 << 2 << false << 2;
    }
    void captions_wrap_unless_just_too_wide_for_one_line() {
        QFETCH(int, percentOfCaption);
        QFETCH(int, linesShown);
        QFETCH(bool, staysOnOneLine);
        QFETCH(int, linesSeen);
        const FontSpec font{QStringLiteral("Tahoma"), 8.25, true, false};
        const QString caption = QStringLiteral("Se si tiene premuto il tasto destro");
        const forms::DesignFont& face = forms::designFont(font);
        const QRect box(100, 0, forms::textWidth(caption, font) * percentOfCaption / 100,
                        linesShown == 1 ? face.lineHeight() + 2
                                        : face.lineHeight() + face.ascent + 1);
        forms::Control& label = *sign.find(QStringLiteral("sign"));
        label.setFont(font);
        label.moveTo({box.left() * 15, 0, box.width() * 15, box.height() * 15});
        label.setCaption(caption);
        const QImage image = sign.widget()->grab().toImage();
        bool inkBeyondEnds = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128 && (x < box.left() || x > box.right()))
                    inkBeyondEnds = true;
        QCOMPARE(inkBeyondEnds, staysOnOneLine);
        QCOMPARE(lineBottoms(image).size(), linesSeen);
    }

private:
    Sign sign;
};

QTEST_MAIN(TextTest)
#include "test_text.moc"
