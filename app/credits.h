#pragma once
// The credits window, behind the menu's INFO sign.

#include "forms/form.h"

namespace app {

class Form24 : public forms::Form {
public:
    Form24();
    void Label1_Click(); // "OK"

protected:
    void design() override;
    void Form_Unload() override;
};

} // namespace app
