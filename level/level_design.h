#pragma once
// The design of one level window, as data: the field of cells laid out like
// the level itself, the path length, the start and success positions, where
// the pictures and buttons stand, and the stacking order. One LevelWindow
// class reads it; a level that behaves differently names its departure here.

#include "assets/art.h"
#include "forms/units.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace level {

// Colours of the field.
constexpr forms::BgrColor kBlank = 0x80C0FF; // light orange: a cell not painted
constexpr forms::BgrColor kPath = 0x80FF80;  // green: a painted cell
constexpr forms::BgrColor kDarkGreen = 0x008000;
constexpr forms::BgrColor kRed = 0x0000FF;
constexpr forms::BgrColor kLightGreen = 0xC0FFC0;

constexpr int kCellCount = 107;
constexpr int kCellSize = 615; // cells overlap their right and lower neighbours by 15 twips
constexpr int kPitch = 600;
constexpr int kClientWidth = 11880;
constexpr int kClientHeight = 8490;

enum class Character { Frog, Bunny };

// The four fruit pictures of a bunny window, by control.
enum class Fruit { Carrots = 1, Strawberries = 4, Pear = 5, Apple = 6 }; // ImageN

// A place of the character, in the order the designs state it.
struct Position {
    int top = 0;
    int left = 0;
};

// The cells as the level shows them: one text line per row, label numbers in
// their columns, "." for an empty square. Column c stands at left + 600 c and
// the first line is row `firstRow`, at top + 600 firstRow.
struct Field {
    int left = 0;
    int top = 0;
    int firstRow = 1;
    const char* rows = "";
};

// A cell whose design rectangle is not its square of the field.
struct CellDeparture {
    int label;
    forms::TwipRect rect;
};

struct LevelButton {
    QString caption;
    int level; // the level whose window it shows
};

struct PictureDesign {
    forms::TwipRect rect;
    assets::Art art;
    bool stretch = false;
};

// Frog levels 10 and 11: two paths from the start to the goal.
struct TwoPaths {
    int ownFirst;    // first label of path B's own cells
    int ownCount;    // how many own cells path B has
    int sharedFirst; // first label of the stretch that path B shares with path A
    int sharedCount;
    int junction; // path B's last own cell, beside the shared stretch
    // Path B counts the green cells of the whole field in stagno1 (frog level
    // 11) rather than in stagno (frog level 10).
    bool fieldCountInStagno1 = false;
    // Each step of path B's walk over the shared stretch prints its number
    // on the window (frog level 11).
    bool walkPrintsItsSteps = false;
    forms::TwipRect choiceHeading, choiceA, choiceB;
};

struct LevelDesign {
    int level = 0; // 1..22: the window Form<level>
    Character character = Character::Frog;
    QString captionPart; // e.g. "VIANDOLI: Rana1"
    QString title;       // the title band
    Field field;
    std::vector<CellDeparture> cellDepartures;
    int pathLength = 0; // the path is Label1 .. Label<pathLength>
    // A drop on the last path cell while painting prints the field's counts
    // and, with exactly the path green, takes the character on into the goal
    // (frog level 8).
    bool lastCellFinishes = false;

    Position start;                // the character's design place, where every return goes
    Position success;              // where a right path puts it
    int cellTopOffset = 0;         // added to a cell's Top when the character stands on it
    forms::TwipRect characterSize; // left/top unused: the character stands at `start`

    forms::TwipRect heading, clear, menu, tour, brushHolder;
    std::array<forms::TwipRect, 10> levelButtonRects{};
    std::array<LevelButton, 10> levelButtons{};

    // The goal picture (Image1 in frog levels) or, in bunny levels, the four
    // fruits of which `goal` runs the check.
    PictureDesign pond{};
    std::array<PictureDesign, 4> fruits{}; // carrots, strawberries, pear, apple
    Fruit goal = Fruit::Carrots;

    std::optional<TwoPaths> twoPaths;

    // The controls from the top of the stacking order down, e.g.
    // "Image3 Label122 Label120..113 ... Image1".
    const char* stacking = "";

    // Levels whose cells show their design caption with a font of their own
    // (frog level 10's letters) need nothing here: the window writes them.
};

// The level window that a level number names: "Form7".
QString windowName(int level);
// The menu's window, where a level goes back to.
QString menuWindowName();

// The design rectangle of every cell, by label number (slot 0 unused): its
// square of the field, or its departure; empty for a label the field lacks.
std::array<std::optional<forms::TwipRect>, kCellCount + 1> cellRects(const LevelDesign& design);

// Cell label numbers by (column, row); 0 for an empty square.
struct FieldGrid {
    int columns = 0;
    int firstRow = 1;
    std::vector<std::vector<int>> rows;
    int at(int column, int row) const;
};
FieldGrid parseField(const Field& field);

// The stacking order's control names, top first.
std::vector<QString> stackingNames(const char* stacking);

// Design values that every level window of a kind starts from.
LevelDesign frogLevel(int level, int frogNumber);
LevelDesign bunnyLevel(int level, int bunnyNumber, Fruit goal);

} // namespace level
