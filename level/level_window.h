#pragma once
// The level window: 107 cells, the character, the goal and the buttons. The
// child picks the character up, drags it over cells that turn green, and
// drops it; a drop on the goal checks the painted cells. Every frog level is
// this window with its own LevelDesign; the bunny and the two-path windows
// derive from it and say where they differ.

#include "forms/form.h"
#include "level/level_design.h"

#include <QtGlobal>
#include <array>
#include <optional>

namespace level {

// A count of the two-path windows: a 16-bit whole number, or no value at all
// before the window's first pick-up, which reads as 0. The other windows
// count in single-precision numbers. Either way a count grows one cell at a
// time and holds a whole number.
using Count16 = std::optional<qint16>;
inline int valueOf(float count) { return int(count); }
inline int valueOf(const Count16& count) { return count.value_or(0); }
inline void addOne(float& count) { count = count + 1; }
inline void addOne(Count16& count) { count = qint16(valueOf(count) + 1); }

class LevelWindow : public forms::Form {
public:
    explicit LevelWindow(LevelDesign design);

    // The window's state. It belongs to the window object and keeps its values
    // while the window is unloaded and loaded again.
    float colore = 0;   // paint mode: 1 paints green, 2 paints orange
    float partenza = 0; // pick-ups since the last return home or clear
    float viandolo = 0; // never used
    float labella = 0;  // index of the cell the character was last dropped on
    float stagno = 0;   // green cells among all 107, counted by the check
    float controllo = 0;
    float controlloviandolo = 0;
    float verifica = 0;                       // the walk to the first gap
    std::array<forms::Control*, 109> celle{}; // slot i: Label(i + 1); 107, 108 stay empty
    std::array<forms::Form*, 23> livelli{};   // slot k: the window of level k

    const LevelDesign& levelDesign() const { return design_; }
    // The controls by number, while the window is loaded.
    forms::Control& Label(int n) const;
    forms::Control& Image(int n) const;

    // Handlers, under the names of the controls they belong to. The 107 cells
    // share one routine for each event, which takes the cell.
    void Form_Load() override;
    void Form_MouseMove(const forms::MouseArgs& args) override;
    void Form_DragDrop(forms::Control& source, float x, float y) override;
    void Label_Click(forms::Control& cell);    // Label1_Click .. Label107_Click
    void Label_DragOver(forms::Control& cell); // Label1_DragOver .. Label107_DragOver
    void Label_DragDrop(forms::Control& cell); // Label1_DragDrop .. Label107_DragDrop
    void Image2_MouseDown(const forms::MouseArgs& args);
    virtual void Image1_DragDrop(); // the goal: the path check
    void Image1_MouseMove();
    void Label108_DragDrop();
    void Button_DragDrop(); // Label109 .. Label122 (and the two-path choice controls)
    void Button_MouseMove(forms::Control& button); // Label110 .. Label122
    void LevelButton_Click(int index);             // Label110, Label111, Label113 .. Label120
    virtual void Label112_Click();                 // clear
    void Label121_Click();                         // menu
    void Label122_Click();                         // one step of the random tour

    // The ten level buttons, in the order of their captions.
    static constexpr std::array<int, 10> kLevelButtonLabels{110, 111, 113, 114, 115,
                                                            116, 117, 118, 119, 120};

protected:
    void design() override;
    void Form_Unload() override;
    // Controls a variant adds to the reference window.
    virtual void addVariantControls() {}
    // The counts that a pick-up sets back to 0 before the drag starts.
    virtual void resetCountsAtPickUp();

    void placeOnCell(const forms::Control& cell);
    // The drop on the last path cell of a level whose path finishes there.
    void arriveOnLastCell();
    void placeAt(Position position);
    void returnToStart();
    bool painted(int index) const { return celle[index]->backColor() == kPath; }
    void blankAllCells();
    forms::Control& newLabel(int n, forms::TwipRect rect);
    forms::Control& newImage(int n, forms::TwipRect rect);

    // The check of the painted cells that a drop on the goal runs: the path is
    // Label1 .. Label<pathLength>. A variant with a check of its own replaces it.
    virtual void pathCheck() {
        checkPath(stagno, controllo, [] {});
    }
    // The same check on counts of another type; `afterSuccess` runs once the
    // character has been put in the goal by the last test.
    template <typename Count, typename AfterSuccess>
    void checkPath(Count& stagno, Count& controllo, AfterSuccess afterSuccess);

    LevelDesign design_;

private:
    std::array<forms::Control*, 126> labels_{};
    std::array<forms::Control*, 11> images_{};
};

// The check looks at colours only. A later placement replaces an earlier one;
// only the last is ever seen.
template <typename Count, typename AfterSuccess>
void LevelWindow::checkPath(Count& stagno, Count& controllo, AfterSuccess afterSuccess) {
    const int n = design_.pathLength;
    controllo = 0;
    controlloviandolo = 0;
    for (int i = 0; i < kCellCount; ++i)
        if (painted(i)) addOne(stagno);
    if (valueOf(stagno) == n) {
        for (int i = 0; i < n; ++i)
            if (painted(i)) addOne(controllo);
        if (valueOf(controllo) == n) placeAt(design_.success);
    }
    for (int i = 0; i < n; ++i)
        if (painted(i)) controlloviandolo = controlloviandolo + 1;
    if (controlloviandolo < float(n)) {
        verifica = 0;
        do {
            verifica = verifica + 1;
        } while (painted(int(verifica) - 1));
        placeOnCell(*celle[int(verifica) - 1]);
    }
    if (valueOf(stagno) == n && valueOf(controllo) == n) {
        placeAt(design_.success);
        afterSuccess();
    }
    if (valueOf(stagno) != n && controlloviandolo == 0) placeAt(design_.start);
    if (valueOf(stagno) != n && controlloviandolo == float(n)) placeOnCell(*celle[n - 1]);
}

} // namespace level
