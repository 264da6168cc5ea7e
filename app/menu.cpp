/*
 * Builds the menu window and handles its clicks. design lays labels and pictures over the faded
 * background and wires four labels and the INFO sign to handlers. Form_Load copies the level
 * windows from the run's Windows into livelli, resets the tour counter and draws a fresh random
 * order. Choosing frog, bunny or the tour shows a level window and unloads the menu. Instructions
 * and credits open over the menu and disable it, and their own OK or unload enables it again.
 */
#include "menu.h"

#include "app/credits.h"
#include "app/instructions.h"
#include "app/windows.h"
#include "assets/art.h"
#include "level/level_design.h"
#include "level/tour.h"

#include <cmath>

namespace app {

const char* const kMenuCaption = "Il gruppo Viandoli - VIANDOLI 2006-07";

namespace {

// Colours are written blue-green-red, so red sits in the low byte.
constexpr forms::BgrColor kBlue = 0xFF0000;
constexpr forms::BgrColor kRed = 0x0000FF;

// Every menu text is bold Tahoma, and only the size and italic change.
forms::FontSpec tahoma(double points, bool italic = false) {
    return {QStringLiteral("Tahoma"), points, true, italic};
}

} // namespace

Form23::Form23() : forms::Form(level::menuWindowName()) {}

void Form23::design() {
    window().caption = QString::fromUtf8(kMenuCaption);
    window().clientWidth = 11880;
    window().clientHeight = 8490;
    window().backColor = 0xC0FFC0;
    window().picture = &assets::picture(assets::Art::MenuBackground);

    // Returns the label so the caller can make it clickable.
    auto text = [this](const char* name, forms::TwipRect r, const QString& caption,
                       const forms::FontSpec& font, forms::BgrColor colour) -> forms::Control& {
        forms::Control& label = addLabel(QString::fromLatin1(name), r);
        label.setCaption(caption);
        label.setFont(font);
        label.setForeColor(colour);
        label.setAlignment(forms::Alignment::Center);
        label.setTransparent(true);
        return label;
    };
    auto picture = [this](const char* name, forms::TwipRect r, assets::Art art,
                          bool stretch) -> forms::Control& {
        forms::Control& image = addPicture(QString::fromLatin1(name), r);
        image.setPicture(&assets::picture(art));
        image.setStretch(stretch);
        return image;
    };
    // Marks a control as clickable by giving it the pointing hand as its cursor.
    auto pointingHand = [](forms::Control& c) {
        c.setMousePointer(forms::MousePointer::Custom);
        c.setMouseIcon(&assets::picture(assets::Art::PointingHand));
    };

    // From the top of the stacking order down.
    forms::Control& instructions =
        text("Label9", {4920, 3720, 2055, 375}, QStringLiteral("ISTRUZIONI"), tahoma(14.25), kRed);
    pointingHand(instructions);
    instructions.onClick = [this] { Label9_Click(); };
    forms::Control& info =
        picture("Image10", {10440, 7440, 1230, 960}, assets::Art::InfoSign, false);
    pointingHand(info);
    info.onClick = [this] { Image10_Click(); };
    picture("Image9", {7560, 5040, 735, 915}, assets::Art::Strawberries, true);
    picture("Image8", {10440, 6120, 720, 840}, assets::Art::Apple, true);
    picture("Image7", {7440, 6000, 630, 915}, assets::Art::MenuPear, true);
    picture("Image6", {8280, 5520, 750, 1440}, assets::Art::MenuCarrots, false);
    picture("Image5", {1560, 4680, 2535, 1815}, assets::Art::Pond, true);
    text("Label8", {0, 8040, 11895, 375},
         QStringLiteral("Anno scolastico 2006-07 - Un gioco per la scuola primaria"), tahoma(9.75),
         kBlue);
    text("Label7", {7320, 1800, 4215, 495}, QStringLiteral("e alle loro maestre"), tahoma(14.25),
         kBlue);
    text("Label6", {7320, 1320, 4215, 495}, QStringLiteral("Dedicato ai bambini"), tahoma(14.25),
         kBlue);
    text("Label5", {0, 2520, 11895, 1215}, QStringLiteral("VIANDOLI"), tahoma(48, true), kBlue);
    text("Label4", {0, 240, 11895, 855}, QStringLiteral("Il gruppo Viandoli presenta"),
         tahoma(20.25), kBlue);
    forms::Control& tour = text("Label3", {4080, 7080, 3495, 375},
                                QStringLiteral("VIANDOLI CASUALI"), tahoma(12), kBlue);
    pointingHand(tour);
    tour.onClick = [this] { Label3_Click(); };
    picture("Image4", {5880, 5280, 945, 1620}, assets::Art::Bunny, false);
    picture("Image3", {4680, 5880, 1050, 915}, assets::Art::FrogWithHat, true);
    picture("Image2", {9120, 4800, 1200, 2160}, assets::Art::StandingBunny, true);
    picture("Image1", {840, 5400, 1050, 915}, assets::Art::FrogWithHat, true);
    forms::Control& bunny = text("Label2", {8160, 7080, 3495, 375},
                                 QStringLiteral("VIANDOLI CONIGLIETTO"), tahoma(12), kBlue);
    pointingHand(bunny);
    bunny.onClick = [this] { Label2_Click(); };
    forms::Control& frog = text("Label1", {600, 6600, 2895, 375},
                                QStringLiteral("VIANDOLI RANOCCHIA"), tahoma(12), kBlue);
    pointingHand(frog);
    frog.onClick = [this] { Label1_Click(); };

    // Only labels get a tab index, taken from the number in their name: "Label9" gets 8. Pictures
    // are left as they are.
    for (const auto& c : controls())
        if (c->kind() == forms::ControlKind::Label) c->setTabIndex(c->name().mid(5).toInt() - 1);
}

// Slot 0 of livelli stays null. Each load of the menu puts the tour counter back to 0 and draws a
// new order.
void Form23::Form_Load() {
    for (int k = 1; k <= 22; ++k) livelli[k] = windows().level(k);
    level::Module1::contatore = 0;
    level::seedFromClock();
    level::drawTourOrder();
}

// If level 1's window is not there, nothing happens and the menu stays loaded.
void Form23::Label1_Click() {
    forms::Form* frog = livelli[1];
    if (!frog) return;
    frog->show();
    unload();
}

// Slot 12 holds the bunny's first level.
void Form23::Label2_Click() {
    forms::Form* bunny = livelli[12];
    if (!bunny) return;
    bunny->show();
    unload();
}

// contatore counts the tour's steps. While contatore + 1 < 11 (contatore up to 9), slot contatore
// + 1 of ordinecasuale names the next level. For example, contatore 0 reads slot 1. Both values
// pass through lround before they index. The counter moves on only once a window exists, so a
// missing level leaves the tour where it was.
void Form23::Label3_Click() {
    using namespace level::Module1;
    if (contatore + 1 < 11) {
        const auto slot = static_cast<std::size_t>(std::lround(contatore + 1));
        forms::Form* next = livelli[static_cast<std::size_t>(std::lround(ordinecasuale[slot]))];
        if (!next) return; // that level is not in the game yet
        contatore = contatore + 1;
        unload();
        next->show();
        return;
    }
    // At contatore 10 the counter becomes 11 and wraps to 0. That click shows nothing, and the
    // next one starts again at slot 1.
    contatore = contatore + 1;
    if (contatore > 10) contatore = 0;
}

// The menu stays disabled until Form25's OK or unload enables it.
void Form23::Label9_Click() {
    windows().instructions().show(this);
    setEnabled(false);
}

// The menu stays disabled until Form24's OK or unload enables it.
void Form23::Image10_Click() {
    windows().credits().show(this);
    setEnabled(false);
}

} // namespace app
