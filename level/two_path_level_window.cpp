#include "two_path_level_window.h"

#include "assets/art.h"

namespace level {

using forms::Control;
using forms::FontSpec;

namespace {

const FontSpec kHeadingFont{QStringLiteral("Tahoma"), 9.75, true, false};
const FontSpec kChoiceFont{QStringLiteral("Tahoma"), 12, true, false};

// The letter a path's first cell shows while that path can be chosen.
void writeLetter(Control& cell, const QString& letter) {
    cell.setCaption(letter);
    FontSpec font = cell.font(); // italic stays as designed
    font.name = QStringLiteral("Tahoma");
    font.bold = false;
    font.points = 20;
    cell.setFont(font);
    cell.setForeColor(kRed);
    cell.setAlignment(forms::Alignment::Center);
}

} // namespace

TwoPathLevelWindow::TwoPathLevelWindow(LevelDesign design) : LevelWindow(std::move(design)) {}

void TwoPathLevelWindow::addVariantControls() {
    auto choiceControl = [this](int n, forms::TwipRect rect, const QString& caption,
                                const FontSpec& font, forms::BgrColor colour) -> Control& {
        Control& c = newLabel(n, rect);
        c.setCaption(caption);
        c.setFont(font);
        c.setForeColor(colour);
        c.setAlignment(forms::Alignment::Center);
        c.setTransparent(true);
        c.onDragDrop = [this](Control&, float, float) { Button_DragDrop(); };
        return c;
    };
    choiceControl(123, paths().choiceHeading, QStringLiteral("SCEGLI IL VIANDOLO"), kHeadingFont,
                  kDarkGreen);
    Control& a = choiceControl(124, paths().choiceA, QStringLiteral("A"), kChoiceFont, kRed);
    Control& b = choiceControl(125, paths().choiceB, QStringLiteral("B"), kChoiceFont, kRed);
    for (Control* button : {&a, &b}) {
        button->setMousePointer(forms::MousePointer::Custom);
        button->setMouseIcon(&assets::picture(assets::Art::PointingHand));
    }
    a.onClick = [this] { Label124_Click(); };
    b.onClick = [this] { Label125_Click(); };
}

void TwoPathLevelWindow::Form_Load() {
    LevelWindow::Form_Load();
    for (int i = 0; i < kCellCount; ++i) celle[i]->setEnabled(false);
    writeLetter(Label(1), QStringLiteral("A"));
    writeLetter(Label(paths().ownFirst), QStringLiteral("B"));
}

// --- the choice ------------------------------------------------------------

void TwoPathLevelWindow::Label124_Click() { choose(1); }

void TwoPathLevelWindow::Label125_Click() { choose(2); }

// A choice starts the chosen path afresh: blank cells that take clicks, the
// frog at its start and movable. It leaves the frog's visibility alone.
void TwoPathLevelWindow::choose(int path) {
    blankAllCells();
    sceltaviandolo = float(path);
    Label(124).setEnabled(false);
    Label(125).setEnabled(false);
    Label(1).setCaption(path == 1 ? QStringLiteral("A") : QString());
    Label(paths().ownFirst).setCaption(path == 2 ? QStringLiteral("B") : QString());
    for (int i = 0; i < kCellCount; ++i) celle[i]->setEnabled(true);
    Control& frog = Image(2);
    frog.setTop(design_.start.top);
    frog.setLeft(design_.start.left);
    frog.setEnabled(true);
}

// Clearing hands the choice back: the frog waits at its start until a path is
// chosen again.
void TwoPathLevelWindow::Label112_Click() {
    Label(124).setEnabled(true);
    Label(125).setEnabled(true);
    LevelWindow::Label112_Click();
    Image(2).setEnabled(false);
}

void TwoPathLevelWindow::resetCountsAtPickUp() {
    stagno = 0;
    stagno1 = 0;
    controllo = 0;
    controllo1 = 0;
    controllo2 = 0;
    controllo3 = 0;
}

void TwoPathLevelWindow::handBackChoice() {
    Label(124).setEnabled(true);
    Label(125).setEnabled(true);
    Label(1).setCaption(QStringLiteral("A"));
    Label(paths().ownFirst).setCaption(QStringLiteral("B"));
    partenza = 0;
}

// --- the path check ----------------------------------------------------------

// The pond checks the chosen path only; before the first choice it does
// nothing at all, and the frog that the pick-up hid stays hidden. Path A is
// the level's first cells in label order, checked as in a single-path level
// but counted in this window's own counts, and its success hands the choice
// back.
void TwoPathLevelWindow::pathCheck() {
    if (sceltaviandolo == 1) checkPath(stagno, controllo, [this] { handBackChoice(); });
    if (sceltaviandolo == 2) pathBCheck();
}

// Path B does not lie in one run of the cell table: its own cells are counted
// first, then the stretch it shares with path A, which it enters from the
// junction cell.
void TwoPathLevelWindow::pathBCheck() {
    const TwoPaths& p = paths();
    const int ownFirst = p.ownFirst - 1; // slots in celle
    const int ownEnd = ownFirst + p.ownCount;
    const int sharedFirst = p.sharedFirst - 1;
    const int sharedEnd = sharedFirst + p.sharedCount;
    const int length = p.ownCount + p.sharedCount;

    controllo1 = 0;
    controllo2 = 0;
    controllo3 = 0;
    controlloviandolo1 = 0;
    controlloviandolo2 = 0;
    auto countField = [this](auto& count) {
        for (int i = 0; i < kCellCount; ++i)
            if (painted(i)) addOne(count);
        return valueOf(count);
    };
    const int green = p.fieldCountInStagno1 ? countField(stagno1) : countField(stagno);
    for (int i = ownFirst; i < ownEnd; ++i)
        if (painted(i)) addOne(controllo1);
    for (int i = sharedFirst; i < sharedEnd; ++i)
        if (painted(i)) addOne(controllo2);
    controllo3 = float(valueOf(controllo1) + valueOf(controllo2));
    if (controllo3 == float(length)) { // shown by the success or the end of the path below
        Image(2).setTop(design_.success.top);
        Image(2).setLeft(design_.success.left);
    }
    for (int i = ownFirst; i < ownEnd; ++i)
        if (painted(i)) controlloviandolo1 = controlloviandolo1 + 1;
    if (controlloviandolo1 < float(p.ownCount)) {
        verifica = 0;
        do {
            verifica = verifica + 1;
        } while (painted(int(verifica) + ownFirst - 1));
        placeOnCell(*celle[int(verifica) + ownFirst - 1]);
    }
    for (int i = sharedFirst; i < sharedEnd; ++i)
        if (painted(i)) controlloviandolo2 = controlloviandolo2 + 1;
    if (controlloviandolo2 < float(p.sharedCount) && controlloviandolo1 == float(p.ownCount)) {
        verifica1 = 0;
        do {
            verifica1 = verifica1 + 1;
            if (p.walkPrintsItsSteps) printLine(printForm(verifica1) + QStringLiteral("verifica1"));
        } while (painted(int(verifica1) + sharedFirst - 1));
        placeOnCell(*celle[int(verifica1) + sharedFirst - 1]);
    }
    const bool exact = green == length;
    if (controllo3 == float(length) && exact) {
        placeAt(design_.success);
        handBackChoice();
    }
    if (!exact && controlloviandolo1 == 0 && controlloviandolo2 == 0) placeAt(design_.start);
    if (!exact && controlloviandolo1 == float(p.ownCount) && controlloviandolo2 == 0)
        placeOnCell(Label(p.junction));
    if (!exact && controlloviandolo1 == float(p.ownCount) &&
        controlloviandolo2 == float(p.sharedCount))
        placeOnCell(*celle[sharedEnd - 1]);
}

} // namespace level
