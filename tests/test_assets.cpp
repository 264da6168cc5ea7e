// Every picture of the game is in the program, at the size its windows expect.

#include "assets/art.h"
#include "assets/pale.h"
#include "level/level_design.h"
#include "levels/levels.h"

#include <QtTest>

using assets::Art;

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void every_picture_is_there_at_its_size_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<QSize>("size");
        const std::pair<Art, QSize> sizes[] = {
            {Art::Frog, {40, 34}},
            {Art::FrogWithHat, {110, 93}},
            {Art::Pond, {321, 209}},
            {Art::Bunny, {63, 108}},
            {Art::StandingBunny, {83, 143}},
            {Art::Carrots, {137, 96}},
            {Art::CarrotsBunch, {137, 96}},
            {Art::MenuCarrots, {50, 96}},
            {Art::Strawberries, {105, 93}},
            {Art::WideStrawberries, {137, 92}},
            {Art::Pear, {137, 79}},
            {Art::MenuPear, {122, 133}},
            {Art::Apple, {64, 64}},
            {Art::StillApple, {137, 64}},
            {Art::InfoSign, {82, 64}},
            {Art::FrogDragIcon, {32, 32}},
            {Art::BunnyDragIcon, {32, 32}},
            {Art::OpenHand, {32, 32}},
            {Art::PointingHand, {32, 32}},
            {Art::Brush, {32, 32}},
            {Art::MenuBackground, {800, 600}},
            {Art::InstructionsBackground, {400, 337}},
        };
        for (const auto& [art, size] : sizes)
            QTest::newRow(QByteArray::number(int(art))) << int(art) << size;
    }
    void every_picture_is_there_at_its_size() {
        QFETCH(int, art);
        QFETCH(QSize, size);
        const QImage& image = assets::picture(Art(art)).image();
        QCOMPARE(image.size(), size);
        bool drawn = false; // not an empty, all-transparent picture
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x) drawn = qAlpha(image.pixel(x, y)) > 0;
        QVERIFY(drawn);
    }

    void cursors_keep_their_hot_spots() {
        QCOMPARE(assets::picture(Art::OpenHand).hotSpot(), QPoint(16, 14));
        QCOMPARE(assets::picture(Art::PointingHand).hotSpot(), QPoint(12, 1));
        QCOMPARE(assets::picture(Art::Brush).hotSpot(), QPoint(0, 0));
        // The brush's tip is its hot spot: the top-left pixel is painted.
        QVERIFY(qAlpha(assets::picture(Art::Brush).image().pixel(0, 0)) > 0);
    }

    // The menu shows a level's field with the texts of its buttons, not its
    // title: the band above the first cells (pixel row 40) is bare.
    void the_menu_background_has_no_title() {
        const QImage& menu = assets::picture(Art::MenuBackground).image();
        const QRgb bare = menu.pixel(0, 0);
        int titlePixels = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < menu.width(); ++x) titlePixels += menu.pixel(x, y) != bare;
        QCOMPARE(titlePixels, 0);
    }

    // The build draws the menu's background from frog level 1's design: its
    // cells show in one colour where the level has them, and nothing else
    // but the level's captions stands on the light green.
    void the_menu_background_is_frog_level_1s_field() {
        const QImage& menu = assets::picture(Art::MenuBackground).image();
        const level::LevelDesign& design = *levels::design(1);
        std::vector<QRect> cells, captions;
        for (const auto& rect : level::cellRects(design))
            if (rect) cells.push_back(rect->toPixels());
        for (const auto& rect : {design.heading, design.clear, design.menu, design.tour})
            captions.push_back(rect.toPixels());
        for (const auto& rect : design.levelButtonRects) captions.push_back(rect.toPixels());
        QCOMPARE(int(cells.size()), level::kCellCount);
        auto within = [](const std::vector<QRect>& rects, QPoint p) {
            return std::any_of(rects.begin(), rects.end(),
                               [p](const QRect& r) { return r.contains(p); });
        };
        const QRgb bare = menu.pixel(0, 0);
        const QRgb cell = menu.pixel(cells.front().center());
        QVERIFY(cell != bare);
        for (int y = 0; y < menu.height(); y += 3)
            for (int x = 0; x < menu.width(); x += 3) {
                const QPoint p(x, y);
                if (within(captions, p)) continue;
                QVERIFY2(menu.pixel(p) == (within(cells, p) ? cell : bare),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
    }

    // The carrots of bunny levels 4 to 6 are the first carrots without the
    // light on their leaves: 53 pale pixels of a thin band, columns 8 to 37
    // and rows 39 to 46, are transparent, so the bunch looks the same on the
    // windows' light green.
    void the_second_carrots_are_the_first_with_pale_pixels_cut_out() {
        const QImage& first = assets::picture(Art::Carrots).image();
        const QImage& second = assets::picture(Art::CarrotsBunch).image();
        const QRect band(QPoint(8, 39), QPoint(37, 46));
        int cut = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x) {
                if (first.pixel(x, y) == second.pixel(x, y)) continue;
                const QString where = QStringLiteral("%1,%2").arg(x).arg(y);
                QVERIFY2(band.contains(x, y), qPrintable(where));
                QVERIFY2(assets::isPale(first.pixel(x, y)), qPrintable(where));
                QCOMPARE(qAlpha(second.pixel(x, y)), 0);
                ++cut;
            }
        QCOMPARE(cut, 53);
    }
};

QTEST_MAIN(AssetsTest)
#include "test_assets.moc"
