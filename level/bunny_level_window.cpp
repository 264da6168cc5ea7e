#include "bunny_level_window.h"

#include <utility>

namespace level {

using forms::Control;

BunnyLevelWindow::BunnyLevelWindow(LevelDesign design) : LevelWindow(std::move(design)) {}

void BunnyLevelWindow::addVariantControls() {
    // The fruits' rectangles and drawings are the level's: design_.fruits holds
    // the carrots, the strawberries, the pear and the apple, in this order.
    auto fruit = [this](Fruit which, int slot) -> Control& {
        const PictureDesign& look = design_.fruits.at(slot);
        Control& picture = newImage(int(which), look.rect);
        picture.setPicture(&assets::picture(look.art));
        picture.setStretch(look.stretch);
        return picture;
    };
    Control& carrots = fruit(Fruit::Carrots, 0);
    carrots.onDragDrop = [this](Control&, float, float) { Image1_DragDrop(); };
    // The carrots take the pointer's moves whether they are the goal or not.
    carrots.onMouseMove = [this](const forms::MouseArgs&) { Image1_MouseMove(); };
    fruit(Fruit::Strawberries, 1).onDragDrop = [this](Control&, float, float) {
        Image4_DragDrop();
    };
    fruit(Fruit::Pear, 2).onDragDrop = [this](Control&, float, float) { Image5_DragDrop(); };
    fruit(Fruit::Apple, 3).onDragDrop = [this](Control&, float, float) { Image6_DragDrop(); };
}

void BunnyLevelWindow::fruitDrop(Fruit fruit) {
    if (fruit == design_.goal)
        pathCheck();
    else
        placeAt(design_.start); // partenza stays: a decoy fruit is not a fresh start
}

void BunnyLevelWindow::Image1_DragDrop() { fruitDrop(Fruit::Carrots); }
void BunnyLevelWindow::Image4_DragDrop() { fruitDrop(Fruit::Strawberries); }
void BunnyLevelWindow::Image5_DragDrop() { fruitDrop(Fruit::Pear); }
void BunnyLevelWindow::Image6_DragDrop() { fruitDrop(Fruit::Apple); }

// No button lies on a picture here, so the background takes every frame off.
void BunnyLevelWindow::Form_MouseMove(const forms::MouseArgs&) {
    for (int n : {110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122})
        Label(n).setBorderStyle(0);
}

} // namespace level
