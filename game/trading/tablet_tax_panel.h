#pragma once
// The tablet's tax page: the open taxes (office, cars, bank, employees) and one button paying all
// of them. Without a tax manager nothing is due, which the log says once.

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Text;

class Tablet_TaxPanel : public Component {
public:
    Ref<Text> officeTax, carText, bankText, employeeText, totalText;

    void Refresh();
    // False when nothing is due or the money does not cover it (then nothing is paid).
    bool PayToAllTax();

protected:
    void OnEnable() override;
};
