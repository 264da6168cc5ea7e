/*
 * Builds and runs one level window from its LevelDesign. design creates the cells, the character,
 * the brush holder, the buttons and the frog's pond, wires their events to the handlers here, and
 * applies the stacking order. Form_Load then records the level windows and the cells and gives
 * every cell the brush cursor. Picking up the character sets colore, which decides whether the
 * cells a drag crosses are painted or erased. A drop then places the character and may run the
 * path check. partenza, labella and colore are shared by these handlers, and Label and Image only
 * reach controls between design and unload.
 */
#include "level_window.h"

#include "assets/art.h"
#include "forms/application.h"
#include "level/tour.h"

#include <cmath>

namespace level {

using forms::Control;
using forms::FontSpec;

namespace {

const FontSpec kTitleFont{QStringLiteral("Tahoma"), 18, true, false};
const FontSpec kButtonFont{QStringLiteral("Tahoma"), 9.75, true, false};
const FontSpec kLevelButtonFont{QStringLiteral("MS Sans Serif"), 8.25, true, false};

void makeTextLabel(Control& label, const QString& caption, const FontSpec& font) {
    label.setCaption(caption);
    label.setFont(font);
    label.setForeColor(kDarkGreen);
    label.setAlignment(forms::Alignment::Center);
    label.setTransparent(true);
}

void makeButton(Control& label, const QString& caption, const FontSpec& font) {
    makeTextLabel(label, caption, font);
    label.setMousePointer(forms::MousePointer::Custom);
    label.setMouseIcon(&assets::picture(assets::Art::PointingHand));
}

} // namespace

LevelWindow::LevelWindow(LevelDesign design)
    : forms::Form(windowName(design.level)), design_(std::move(design)) {}

// std::array::at throws std::out_of_range past the array. A slot that design never filled, or that
// unload emptied, ends the program through qFatal.
Control& LevelWindow::Label(int n) const {
    Control* c = labels_.at(n);
    if (!c) qFatal("%s has no Label%d while it is not loaded", qPrintable(name()), n);
    return *c;
}

Control& LevelWindow::Image(int n) const {
    Control* c = images_.at(n);
    if (!c) qFatal("%s has no Image%d while it is not loaded", qPrintable(name()), n);
    return *c;
}

// The controls go with the window; `celle` keeps its old entries, unread
// until the next load fills it again.
void LevelWindow::Form_Unload() {
    labels_.fill(nullptr);
    images_.fill(nullptr);
}

Control& LevelWindow::newLabel(int n, forms::TwipRect rect) {
    Control& c = addLabel(QStringLiteral("Label%1").arg(n), rect);
    // The tab index is the label number minus one, which is also the cell's index in celle.
    // Label_DragDrop reads it back into labella and compares it with pathLength - 1.
    c.setTabIndex(n - 1);
    labels_.at(n) = &c;
    return c;
}

Control& LevelWindow::newImage(int n, forms::TwipRect rect) {
    Control& c = addPicture(QStringLiteral("Image%1").arg(n), rect);
    images_.at(n) = &c;
    return c;
}

// --- design and load -------------------------------------------------------

void LevelWindow::design() {
    window().caption = design_.captionPart;
    window().clientWidth = kClientWidth;
    window().clientHeight = kClientHeight;
    window().backColor = kLightGreen;

    const auto cells = cellRects(design_);
    for (int n = 1; n <= kCellCount; ++n) {
        // A label the field lacks still gets a control, with a default-built rectangle, so
        // Label(n) and celle cover all 107 cells.
        Control& cell = newLabel(n, cells[n].value_or(forms::TwipRect{}));
        cell.setCaption(QString::number(n));
        cell.setBackColor(kBlank);
        cell.onClick = [this, &cell] { Label_Click(cell); };
        cell.onDragOver = [this, &cell](Control&, float, float, int) { Label_DragOver(cell); };
        cell.onDragDrop = [this, &cell](Control&, float, float) { Label_DragDrop(cell); };
    }
    // In the design only the first cell carries the brush; the load gives it to all.
    Label(1).setMousePointer(forms::MousePointer::Custom);
    Label(1).setMouseIcon(&assets::picture(assets::Art::Brush));

    const bool bunny = design_.character == Character::Bunny;
    // The character is Image2: placed at the start, sized by the design, and stretched only for
    // the bunny.
    Control& character = newImage(2, {design_.start.left, design_.start.top,
                                      design_.characterSize.width, design_.characterSize.height});
    character.setPicture(&assets::picture(bunny ? assets::Art::Bunny : assets::Art::Frog));
    character.setStretch(bunny);
    character.setMousePointer(forms::MousePointer::Custom);
    character.setMouseIcon(&assets::picture(assets::Art::OpenHand));
    character.setDragIcon(
        &assets::picture(bunny ? assets::Art::BunnyDragIcon : assets::Art::FrogDragIcon));
    character.onMouseDown = [this](const forms::MouseArgs& a) { Image2_MouseDown(a); };

    // Image3's brush picture becomes every cell's cursor at load, and the holder itself is hidden
    // then.
    Control& brush = newImage(3, design_.brushHolder);
    brush.setPicture(&assets::picture(assets::Art::Brush));
    brush.setStretch(true);

    Control& title = newLabel(108, {0, 0, 11895, 615});
    makeTextLabel(title, design_.title, kTitleFont);
    title.setBackColor(0xE0E0E0);
    // A drop on the title band sends the character to its start but leaves partenza unchanged.
    title.onDragDrop = [this](Control&, float, float) { Label108_DragDrop(); };

    Control& heading = newLabel(109, design_.heading);
    makeTextLabel(heading, QStringLiteral("SCEGLI UN ALTRO VIANDOLO"), kButtonFont);
    // The heading treats a drop like a button does: the character returns to its start and
    // partenza goes to 0.
    heading.onDragDrop = [this](Control&, float, float) { Button_DragDrop(); };

    auto wireButton = [this](Control& button) {
        button.onDragDrop = [this](Control&, float, float) { Button_DragDrop(); };
        button.onMouseMove = [this, &button](const forms::MouseArgs&) { Button_MouseMove(button); };
    };
    // Level button i takes its place, caption and target level from slot i of the design. The
    // captured i is the index LevelButton_Click reads.
    for (int i = 0; i < 10; ++i) {
        Control& button = newLabel(kLevelButtonLabels[i], design_.levelButtonRects[i]);
        makeButton(button, design_.levelButtons[i].caption, kLevelButtonFont);
        button.onClick = [this, i] { LevelButton_Click(i); };
        wireButton(button);
    }
    Control& clear = newLabel(112, design_.clear);
    makeButton(clear, QStringLiteral("PULISCI IL VIANDOLO"), kButtonFont);
    clear.onClick = [this] { Label112_Click(); };
    wireButton(clear);
    Control& menu = newLabel(121, design_.menu);
    makeButton(menu, QStringLiteral("MENU"), kButtonFont);
    menu.onClick = [this] { Label121_Click(); };
    wireButton(menu);
    Control& tour = newLabel(122, design_.tour);
    makeButton(tour, QStringLiteral("VIANDOLO CASUALE"), kButtonFont);
    tour.onClick = [this] { Label122_Click(); };
    wireButton(tour);

    // Only frog windows make Image1 here. Bunny windows make their Image1, the carrots, in
    // addVariantControls.
    if (!bunny) {
        Control& pond = newImage(1, design_.pond.rect);
        pond.setPicture(&assets::picture(design_.pond.art));
        pond.setStretch(design_.pond.stretch);
        pond.onDragDrop = [this](Control&, float, float) { Image1_DragDrop(); };
        pond.onMouseMove = [this](const forms::MouseArgs&) { Image1_MouseMove(); };
    }
    // The variant's controls are added before restacking, so their names in the stacking string
    // find controls to place.
    addVariantControls();
    restack(stackingNames(design_.stacking));
}

void LevelWindow::Form_Load() {
    // livelli[k] holds whatever Application::form returns for window Form<k>, for k 1..22.
    // tourStep receives it.
    for (int k = 1; k <= 22; ++k) livelli[k] = forms::Application::form(windowName(k));
    // celle[i] is Label(i + 1), so a cell's index in celle equals its tab index.
    for (int i = 0; i < kCellCount; ++i) celle[i] = &Label(i + 1);
    Image(3).setVisible(false);
    for (int i = 0; i < kCellCount; ++i) {
        Control& cell = *celle[i];
        cell.setCaption(QString());
        // At load every cell goes back to a 615-twip square, whatever size its design rectangle
        // had. Only its place is kept.
        cell.setHeight(kCellSize);
        cell.setWidth(kCellSize);
        cell.setMousePointer(forms::MousePointer::Custom);
        cell.setMouseIcon(Image(3).picture());
    }
}

// --- cells -----------------------------------------------------------------

void LevelWindow::Label_Click(Control& cell) {
    // A blank cell turns green, and a cell of any other colour turns blank.
    cell.setBackColor(cell.backColor() == kBlank ? kPath : kBlank);
}

void LevelWindow::Label_DragOver(Control& cell) {
    // A colore other than 1 or 2 leaves the cell as it is.
    if (colore == 1) cell.setBackColor(kPath);
    if (colore == 2) cell.setBackColor(kBlank);
}

void LevelWindow::Label_DragDrop(Control& cell) {
    Control& character = Image(2);
    // A bunny design's cellTopOffset of -1000 lifts it above the cell. Frog designs keep the
    // default offset of 0.
    character.setTop(cell.top() + design_.cellTopOffset);
    character.setLeft(cell.left());
    // labella remembers this cell's index, so the next pick-up can paint or erase it.
    labella = float(cell.tabIndex());
    character.setVisible(true);
    // Label pathLength has tab index pathLength - 1, so in a lastCellFinishes design a drop there
    // ends the walk.
    if (design_.lastCellFinishes && cell.tabIndex() == design_.pathLength - 1) arriveOnLastCell();
}

// Painting, the child has brought the frog to the path's last cell: the
// window prints its counts and, with exactly the path green, the frog goes on
// into the pond. Otherwise, or erasing, it stays on the cell.
void LevelWindow::arriveOnLastCell() {
    const int n = design_.pathLength;
    if (colore == 1) {
        // stagno counts the green cells of the whole field, starting from the zero set at the
        // pick-up before this drop.
        for (int i = 0; i < kCellCount; ++i)
            if (painted(i)) addOne(stagno);
        printLine(printForm(stagno) + QStringLiteral("STAGNO"));
        if (valueOf(stagno) == n) {
            // controllo counts green cells among the first n only. Both counts equal n only when
            // every path cell is green and no other cell is. Example: n 20 with one extra green
            // cell gives stagno 21, so the frog stays on the cell.
            for (int i = 0; i < n; ++i)
                if (painted(i)) addOne(controllo);
            printLine(printForm(controllo) + QStringLiteral("CONTROLLO"));
            if (valueOf(controllo) == n) {
                Image(2).setTop(design_.success.top);
                Image(2).setLeft(design_.success.left);
            }
        }
    }
    if (colore == 2) { // the last cell's own place, where the drop put the frog already
        Image(2).setTop(celle[n - 1]->top() + design_.cellTopOffset);
        Image(2).setLeft(celle[n - 1]->left());
    }
}

// --- the character ---------------------------------------------------------

void LevelWindow::resetCountsAtPickUp() {
    stagno = 0;
    controllo = 0;
}

void LevelWindow::Image2_MouseDown(const forms::MouseArgs& args) {
    // partenza counts pick-ups since the last return to the start or clear. A value of 1 marks a
    // first pick-up.
    partenza = partenza + 1;
    resetCountsAtPickUp();
    if (args.Button & forms::LeftButton) colore = 1;
    // With both buttons held, colore ends at 2, because the right-button test runs last.
    if (args.Button & forms::RightButton) colore = 2;
    Control& character = Image(2);
    character.drag(1);
    // The cell the character was last dropped on takes the paint mode at once,
    // unless this is a first pick-up or the character stands at its start
    // (or on any cell that shares the start's Top or Left).
    if (partenza > 1 && character.top() != design_.start.top &&
        character.left() != design_.start.left) {
        // labella holds a tab index as a float; rounding turns it back into the celle index of the
        // last drop cell.
        const auto i = static_cast<std::size_t>(std::lround(labella));
        if (colore == 1) celle[i]->setBackColor(kPath);
        if (colore == 2) celle[i]->setBackColor(kBlank);
    }
    // The character stays hidden while dragged. placeAt, placeOnCell and the cell drop show it
    // again.
    character.setVisible(false);
}

void LevelWindow::placeOnCell(const Control& cell) {
    Control& character = Image(2);
    character.setTop(cell.top() + design_.cellTopOffset);
    character.setLeft(cell.left());
    character.setVisible(true);
}

void LevelWindow::placeAt(Position position) {
    Control& character = Image(2);
    character.setTop(position.top);
    character.setLeft(position.left);
    character.setVisible(true);
}

void LevelWindow::returnToStart() {
    placeAt(design_.start);
    // Zeroing partenza makes the next pick-up a first one, so it paints no cell.
    partenza = 0;
}

// --- drops -----------------------------------------------------------------

void LevelWindow::Form_DragDrop(Control&, float, float) { returnToStart(); }

void LevelWindow::Label108_DragDrop() { placeAt(design_.start); }

void LevelWindow::Button_DragDrop() { returnToStart(); }

void LevelWindow::Image1_DragDrop() { pathCheck(); }

// --- buttons ---------------------------------------------------------------

void LevelWindow::LevelButton_Click(int index) {
    forms::Form* target =
        forms::Application::form(windowName(design_.levelButtons.at(index).level));
    if (!target) return; // that level is not in the game yet
    // The target window is shown before this window unloads.
    target->show();
    unload();
}

void LevelWindow::blankAllCells() {
    for (int i = 0; i < kCellCount; ++i) celle[i]->setBackColor(kBlank);
}

// The clear resets partenza, blanks all 107 cells and sends the character home, so the next
// pick-up paints nothing.
void LevelWindow::Label112_Click() {
    partenza = 0;
    blankAllCells();
    placeAt(design_.start);
}

void LevelWindow::Label121_Click() {
    // This window unloads even when no menu window is found.
    if (forms::Form* menu = forms::Application::form(menuWindowName())) menu->show();
    unload();
}

void LevelWindow::Label122_Click() { tourStep(*this, livelli); }

// --- hover frames ----------------------------------------------------------

void LevelWindow::Button_MouseMove(Control& button) { button.setBorderStyle(1); }

// Moving over the background removes the frames from labels 110, 111, 112, 121 and 122.
// Button_MouseMove puts a frame on any button the pointer crosses.
void LevelWindow::Form_MouseMove(const forms::MouseArgs&) {
    for (int n : {110, 111, 112, 121, 122}) Label(n).setBorderStyle(0);
}

// Moving over Image1 removes the frames from every level button.
void LevelWindow::Image1_MouseMove() {
    for (int n : kLevelButtonLabels) Label(n).setBorderStyle(0);
}

} // namespace level
