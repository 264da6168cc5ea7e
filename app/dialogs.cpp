// The two small windows that open over the menu and disable it until "OK".

#include "app/credits.h"
#include "app/instructions.h"
#include "app/menu.h"
#include "app/windows.h"
#include "assets/art.h"

namespace app {
namespace {

// BgrColor keeps blue in the top byte and red in the bottom one, so 0xFF0000 is full blue and
// menu.cpp's kRed is 0x0000FF.
constexpr forms::BgrColor kBlue = 0xFF0000;

// Gives a label the look every line of these two windows shares. The tab index comes from the
// number after the five letters of "Label": "Label4" gives 4, so tab index 3. It returns the label
// so the OK label can get its pointer and click handler too.
forms::Control& addText(forms::Control& label, const QString& caption, double points,
                        bool italic = false) {
    label.setCaption(caption);
    label.setFont({QStringLiteral("Tahoma"), points, true, italic});
    label.setForeColor(kBlue);
    label.setAlignment(forms::Alignment::Center);
    label.setTransparent(true);
    label.setTabIndex(label.name().mid(5).toInt() - 1);
    return label;
}

// The OK label gets the pointing-hand cursor, as the menu's clickable words do.
void makeOk(forms::Control& ok) {
    ok.setMousePointer(forms::MousePointer::Custom);
    ok.setMouseIcon(&assets::picture(assets::Art::PointingHand));
}

} // namespace

Form25::Form25() : forms::Form(QStringLiteral("Form25")) {}

// Sizes and the label rectangles are in twips. The labels are added from Label4 down to Label1,
// and addText takes their tab order from their names, not from this order.
void Form25::design() {
    window().caption = QStringLiteral("Il gruppo Viandoli - VIANDOLI - Istruzioni");
    window().clientWidth = 5985;
    window().clientHeight = 5055;
    window().picture = &assets::picture(assets::Art::InstructionsBackground);
    window().controlBox = false;
    window().startUpPosition = forms::StartUpPosition::WindowsDefault;

    addText(addLabel(QStringLiteral("Label4"), {0, 3960, 6015, 375}),
            QString::fromUtf8("Per colorare o pulire un tratto di viandolo cliccare  col tasto "
                              "destro o sinistro"),
            8.25);
    addText(addLabel(QStringLiteral("Label3"), {0, 3480, 6015, 375}),
            QString::fromUtf8("Se si tiene premuto il tasto destro, il viandolo riprenderà il "
                              "colore originale"),
            8.25);
    addText(addLabel(QStringLiteral("Label2"), {120, 2880, 5775, 615}),
            QString::fromUtf8("Per trascinare la rana o il coniglietto: tenere premuto il tasto "
                              "sinistro sull'immagine e muoversi lungo il viandolo (che cambierà "
                              "colore)"),
            8.25);
    // OK is a label at 24 points, and clicking it is the only way the window offers to close,
    // since controlBox is off.
    forms::Control& ok =
        addText(addLabel(QStringLiteral("Label1"), {2520, 4440, 1095, 615}), "OK", 24);
    makeOk(ok);
    ok.onClick = [this] { Label1_Click(); };
}

// The menu disabled itself when it opened this window, so it is enabled again before the window
// goes. Form_Unload repeats this for any other way out.
void Form25::Label1_Click() {
    windows().menu().setEnabled(true);
    unload();
}

// However the window goes, the menu must not stay disabled behind it.
void Form25::Form_Unload() { windows().menu().setEnabled(true); }

Form24::Form24() : forms::Form(QStringLiteral("Form24")) {}

void Form24::design() {
    // The credits window takes the menu's own caption rather than one of its own.
    window().caption = QString::fromUtf8(kMenuCaption);
    window().clientWidth = 5820;
    window().clientHeight = 3090;
    // This is the same pale green as the menu's back colour.
    window().backColor = 0xC0FFC0;
    window().controlBox = false;

    addText(addLabel(QStringLiteral("Label5"), {0, 960, 5775, 375}),
            QStringLiteral("Grazie a tutti i bambini che giocano con noi"), 8.25);
    addText(addLabel(QStringLiteral("Label4"), {0, 720, 5895, 255}),
            QStringLiteral("Per scriverci: chiedete alla vostra maestra"), 8.25);
    addText(addLabel(QStringLiteral("Label3"), {0, 1440, 5895, 375}),
            QStringLiteral("Giochi per imparare, fatti per la scuola primaria"), 9.75);
    addText(addLabel(QStringLiteral("Label2"), {0, 360, 5895, 495}),
            QStringLiteral("Il gruppo Viandoli"), 12);
    // Unlike the instructions' OK, this one is italic.
    forms::Control& ok =
        addText(addLabel(QStringLiteral("Label1"), {2400, 2400, 975, 495}), "OK", 24, true);
    makeOk(ok);
    ok.onClick = [this] { Label1_Click(); };
}

// Works like Form25's OK: the menu is enabled again, then this window unloads.
void Form24::Label1_Click() {
    windows().menu().setEnabled(true);
    unload();
}

// Like Form25's, this keeps the menu from staying disabled however the window closes.
void Form24::Form_Unload() { windows().menu().setEnabled(true); }

} // namespace app
