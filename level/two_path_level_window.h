#pragma once
// The two-path level window (frog levels 10 and 11): two paths lead from the
// frog to the pond, path A and path B, and the child chooses one with the
// buttons "A" and "B" before playing. Until a choice every cell is disabled.
// The path check then checks the chosen path only. Path A is the level's
// first cells in label order, like a single-path level; path B is its own
// cells followed by the stretch it shares with path A (LevelDesign::twoPaths).

#include "level/level_window.h"

namespace level {

class TwoPathLevelWindow : public LevelWindow {
public:
    explicit TwoPathLevelWindow(LevelDesign design);

    // The window's own counts. `stagno` and `controllo` hide the reference
    // window's single-precision counts of the same names, which this window
    // never uses: its check counts in these.
    Count16 stagno;               // green cells among all 107
    float stagno1 = 0;            // path B's green cells among all 107, if counted here
    Count16 controllo;            // green path A cells, counted for the success test
    Count16 controllo1;           // green cells among path B's own
    Count16 controllo2;           // green cells of the shared stretch
    float controllo3 = 0;         // controllo1 + controllo2
    float controlloviandolo1 = 0; // path B's own green cells, to place the frog
    float controlloviandolo2 = 0; // green shared-stretch cells, to place the frog
    float verifica1 = 0;          // the walk over the shared stretch
    float sceltaviandolo = 0;     // the chosen path: 1 A, 2 B, 0 before the first choice

    void Form_Load() override;
    void Label124_Click(); // choice button "A"
    void Label125_Click(); // choice button "B"
    void Label112_Click() override;
    // A drop on the choice heading or an enabled choice button is
    // Button_DragDrop; one on a disabled choice button is the window's own
    // drop. Either way the frog goes home and nothing is chosen.

protected:
    void addVariantControls() override;
    void resetCountsAtPickUp() override;
    // The pond checks the chosen path only.
    void pathCheck() override;

private:
    const TwoPaths& paths() const { return *design_.twoPaths; }
    void choose(int path);
    void pathBCheck();
    // A success hands the choice back: both buttons and both letters again.
    void handBackChoice();
};

} // namespace level
