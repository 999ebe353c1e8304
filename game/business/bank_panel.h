#pragma once
// The bank's loan page on the office computer: after a short welcome it shows either the loan
// request (an amount from 5,000 up to three times the cash, at most 1,000,000) or, while a loan or
// a bank tax is outstanding, the notice that the bill comes first. A request waits a moment for
// the bank's answer and then says whether the loan was granted or refused.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class BankManager;
class Button;
class GameObject;
class InputField;
class Text;

class BankPanel : public Component {
public:
    Ref<BankManager> bank;
    Ref<Text> maxCashText, interestCashText, weekCashText;
    Ref<InputField> inputField;
    Ref<Button> requestButton;
    Ref<GameObject> welcomePanel, mainPanel, requestPanel, waitPanel, waitPanelWaitBttn, waitPanelOKBttn, haveBillPanel;
    Ref<Text> answerText;  // on the wait page: granted or refused
    float maxCash = 5000;
    float requestValue = 0;
    float requestInterest = 0;
    bool lastRequestGranted = false;

    // The amount field changed.
    void UpdateField(const std::string& text);
    void Request();
    // The range text: "5,000 - <most>".
    static std::string RangeText(float most);

protected:
    void Start() override;
    void OnEnable() override;

private:
    Routine Setup();
    Routine WaitRequest();
    void Fill();
};
