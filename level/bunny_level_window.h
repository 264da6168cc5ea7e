#pragma once
// The bunny level window: the level window with the bunny as its character
// and four fruit pictures on the field. The fruit the title band names runs
// the path check; the other three send the bunny home. The bunny stands with
// its body above the cell it is put on, starts on the right of the field and
// lies above every other control.

#include "level/level_window.h"

namespace level {

class BunnyLevelWindow : public LevelWindow {
public:
    explicit BunnyLevelWindow(LevelDesign design);

    void Form_MouseMove(const forms::MouseArgs& args) override;
    void Image1_DragDrop() override; // the carrots
    void Image4_DragDrop();          // the strawberries
    void Image5_DragDrop();          // the pear
    void Image6_DragDrop();          // the apple

protected:
    void addVariantControls() override;

private:
    // The goal fruit checks the path; a decoy fruit sends the bunny home
    // and changes nothing else.
    void fruitDrop(Fruit fruit);
};

} // namespace level
