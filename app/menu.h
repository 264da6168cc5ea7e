#pragma once
// The menu, the window the game starts with: frog level 1, bunny level 1, the
// random tour, the instructions and, behind the INFO sign, the credits.

#include "forms/form.h"

#include <array>

namespace app {

class Form23 : public forms::Form {
public:
    Form23();

    std::array<forms::Form*, 23> livelli{}; // slot k: the window of level k

    void Form_Load() override;
    void Label1_Click();  // "VIANDOLI RANOCCHIA"
    void Label2_Click();  // "VIANDOLI CONIGLIETTO"
    void Label3_Click();  // "VIANDOLI CASUALI"
    void Label9_Click();  // "ISTRUZIONI"
    void Image10_Click(); // the INFO sign

protected:
    void design() override;
};

// The menu's caption, which the credits window shares.
extern const char* const kMenuCaption;

} // namespace app
