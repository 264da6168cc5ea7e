#pragma once
// The instructions window: three lines on how to play.

#include "forms/form.h"

namespace app {

class Form25 : public forms::Form {
public:
    Form25();
    void Label1_Click(); // "OK"

protected:
    void design() override;
    void Form_Unload() override;
};

} // namespace app
