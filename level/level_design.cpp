/*
 * Turns each level's design into data that the level window lays out. frogLevel and bunnyLevel
 * start from the rectangles both kinds share and add their own values. parseField reads the text
 * field into a grid of label numbers, and cellRects turns that grid and the departures into each
 * cell's rectangle. stackingNames expands the short stacking string into control names. No
 * function here keeps state: each builds its result from its arguments alone.
 */
#include "level_design.h"

#include <QStringList>
#include <cstring>
#include <sstream>
#include <string>

namespace level {

QString windowName(int level) { return QStringLiteral("Form%1").arg(level); }

QString menuWindowName() { return QStringLiteral("Form23"); }

// Each text line of the field becomes one grid row. A line with no tokens is skipped, so it
// neither adds a row nor moves the rows below it. The widest row sets columns.
FieldGrid parseField(const Field& field) {
    FieldGrid grid;
    grid.firstRow = field.firstRow;
    std::istringstream lines(field.rows);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        std::vector<int> row;
        std::string cell;
        while (cells >> cell) row.push_back(cell == "." ? 0 : std::stoi(cell));
        if (row.empty()) continue;
        grid.columns = std::max(grid.columns, int(row.size()));
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

int FieldGrid::at(int column, int row) const {
    // Rows may differ in length, so the column is checked against that row's own size. Anything
    // outside the grid reads as 0, the same as an empty square.
    const int r = row - firstRow;
    if (r < 0 || r >= int(rows.size()) || column < 0 || column >= int(rows[r].size())) return 0;
    return rows[r][column];
}

std::array<std::optional<forms::TwipRect>, kCellCount + 1> cellRects(const LevelDesign& design) {
    std::array<std::optional<forms::TwipRect>, kCellCount + 1> rects{};
    const FieldGrid grid = parseField(design.field);
    // Grid row r is field row firstRow + r. Example: left 480, top 0, firstRow 1, and label 5 at r
    // 0, c 2 give a 615-twip square at left 480 + 1200 = 1680 and top 0 + 600 = 600. Labels
    // outside 1..107 are dropped, and a label found twice keeps its last square in reading order.
    for (int r = 0; r < int(grid.rows.size()); ++r)
        for (int c = 0; c < int(grid.rows[r].size()); ++c)
            if (const int label = grid.rows[r][c]; label >= 1 && label <= kCellCount)
                rects[label] = forms::TwipRect{design.field.left + kPitch * c,
                                               design.field.top + kPitch * (grid.firstRow + r),
                                               kCellSize, kCellSize};
    // Departures are applied after the field, so a departure replaces that label's square.
    for (const CellDeparture& d : design.cellDepartures)
        if (d.label >= 1 && d.label <= kCellCount) rects[d.label] = d.rect;
    return rects;
}

std::vector<QString> stackingNames(const char* stacking) {
    std::vector<QString> names;
    const QStringList tokens = QString::fromLatin1(stacking).split(' ', Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        // "Label120..113" is Label120, Label119, ... Label113.
        const int dots = token.indexOf(QStringLiteral(".."));
        if (dots < 0) {
            names.push_back(token);
            continue;
        }
        int digits = 0;
        while (digits < dots && !token.at(dots - 1 - digits).isLetter()) ++digits;
        const QString stem = token.left(dots - digits);
        const int from = token.mid(dots - digits, digits).toInt();
        const int to = token.mid(dots + 2).toInt();
        const int step = from <= to ? 1 : -1;
        for (int n = from;; n += step) {
            names.push_back(stem + QString::number(n));
            if (n == to) break;
        }
    }
    return names;
}

namespace {

// Top first: Image3, the brush holder, lies above everything, and Image1, the pond, lies lowest.
constexpr const char* kFrogStacking =
    "Image3 Label122 Label121 Label120..113 Label112 Label111 Label110 Label109 Image2 "
    "Label108 Label107..44 Label34..1 Label41..35 Label42 Label43 Image1";

// The bunny order puts Image2, the bunny, on top, followed by the three fruits that are not
// Image1. Image1, the carrots, lies lowest.
constexpr const char* kBunnyStacking =
    "Image2 Image6 Image5 Image4 Image3 Label122 Label121 Label120..113 Label112 Label111 "
    "Label110 Label109 Label108 Label107..44 Label34..1 Label41..35 Label42 Label43 Image1";

// The ten level buttons stand in two rows of five on the same spots in every window.
std::array<forms::TwipRect, 10> levelButtonRows() {
    std::array<forms::TwipRect, 10> rects{};
    // Columns are 480 twips apart starting at left 6240, and the two rows sit at top 4680 and
    // 5040. Example: k 7 gives left 6240 + 960 = 7200, top 5040, in a 255-twip square.
    for (int k = 0; k < 10; ++k) rects[k] = {6240 + 480 * (k % 5), k < 5 ? 4680 : 5040, 255, 255};
    return rects;
}

// The other ten levels of a series, ascending; `first` is the level number of
// the series' level 1.
std::array<LevelButton, 10> seriesButtons(int own, int first) {
    std::array<LevelButton, 10> buttons{};
    int k = 0;
    // own must lie in 1..11 so that exactly ten numbers remain for the ten slots. Example: own 3
    // with first 12 gives captions 1, 2, 4 .. 11, which show levels 12, 13, 15 .. 22.
    for (int n = 1; n <= 11; ++n)
        if (n != own) buttons[k++] = {QString::number(n), first + n - 1};
    return buttons;
}

LevelDesign common(int level) {
    LevelDesign d;
    d.level = level;
    d.heading = {6000, 4320, 3255, 255};
    d.clear = {3120, 6840, 2295, 375};
    d.menu = {3840, 7320, 855, 375};
    d.levelButtonRects = levelButtonRows();
    return d;
}

} // namespace

LevelDesign frogLevel(int level, int frogNumber) {
    LevelDesign d = common(level);
    d.character = Character::Frog;
    d.captionPart = QStringLiteral("VIANDOLI: Rana%1").arg(frogNumber);
    d.title = QStringLiteral("AIUTA LA RANA A RAGGIUNGERE LO STAGNO");
    d.field.left = 480;
    d.field.top = 0;
    d.start = {600, 360};
    d.success = {6240, 8040};
    d.characterSize = {0, 0, 600, 510};
    d.tour = {2640, 5280, 1215, 615};
    d.brushHolder = {1320, 1440, 360, 360};
    // With first 1, a frog button's caption n shows level n.
    d.levelButtons = seriesButtons(frogNumber, 1);
    d.pond = {{6000, 4560, 4815, 3135}, assets::Art::Pond, false};
    d.stacking = kFrogStacking;
    return d;
}

LevelDesign bunnyLevel(int level, int bunnyNumber, Fruit goal) {
    LevelDesign d = common(level);
    d.character = Character::Bunny;
    d.captionPart = QStringLiteral("VIANDOLI: Coniglietto%1").arg(bunnyNumber);
    d.goal = goal;
    // The goal fruit picks both the title and the place a right path leads to.
    switch (goal) {
    case Fruit::Carrots:
        d.title = QStringLiteral("AIUTA IL CONIGLIETTO A RAGGIUNGERE LE CAROTE");
        d.success = {240, 840};
        break;
    case Fruit::Strawberries:
        d.title = QStringLiteral("AIUTA IL CONIGLIETTO A RAGGIUNGERE LE FRAGOLE");
        d.success = {1920, 1320};
        break;
    case Fruit::Pear:
        d.title = QStringLiteral("AIUTA IL CONIGLIETTO A RAGGIUNGERE LA PERA");
        d.success = {4320, 1080};
        break;
    case Fruit::Apple:
        d.title = QStringLiteral("AIUTA IL CONIGLIETTO A RAGGIUNGERE LA MELA");
        d.success = {6120, 960};
        break;
    }
    d.field.left = 240;
    d.field.top = 480;
    d.start = {3120, 10800};
    d.cellTopOffset = -1000; // the bunny stands with its body above the cell
    d.characterSize = {0, 0, 945, 1500};
    d.tour = {2520, 5400, 2175, 375};
    d.brushHolder = {2520, 2280, 360, 360};
    // With first 12, a bunny button's caption n shows level 11 + n.
    d.levelButtons = seriesButtons(bunnyNumber, 12);
    // The slot order is the one addVariantControls reads: carrots 0, strawberries 1, pear 2, apple
    // 3.
    d.fruits = {{
        {{240, 480, 1695, 1200}, assets::Art::Carrots, true},
        {{120, 2520, 855, 915}, assets::Art::Strawberries, true},
        {{240, 4680, 1695, 1095}, assets::Art::Pear, true},
        {{120, 6840, 855, 765}, assets::Art::Apple, true},
    }};
    d.stacking = kBunnyStacking;
    return d;
}

} // namespace level
