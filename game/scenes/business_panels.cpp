/*
 * Builds widget trees in code and wires them to the panel components that run them. Each builder
 * creates a root object, adds its component, stores in it the texts, buttons and sub-panels it has
 * to change later, and connects the clicks through checked handles. The roots are switched off
 * once they are complete, so a caller gets a finished but hidden interface. Labels are looked up
 * in the localisation once, while the tree is built.
 */
#include "game/scenes/business_panels.h"

#include <string>

#include <glm/vec2.hpp>

#include "game/business/bank_panel.h"
#include "game/business/buy_house_panel.h"
#include "game/business/homeless_panel.h"
#include "game/scenes/scene_widgets.h"
#include "platform/core/color.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"

namespace {

const glm::vec2 kFullScreen(1920, 1080);
const glm::vec2 kButton(360, 70);

std::string L(const std::string& key) { return Localization::Get(key); }

// Wraps a panel method as a click handler. The lambda copies the handle rather than a raw pointer,
// so a click after the panel is gone does nothing.
template <class P>
std::function<void()> Call(const Ref<P>& handle, void (P::*method)()) {
    return [handle, method] {
        if (P* p = handle.get()) (p->*method)();
    };
}

// A panel with a dark, almost opaque background; the plain MakePanel calls below add no such image
// of their own.
GameObject* Backed(Transform* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    GameObject* go = SceneWidgets::MakePanel(parent, name, position, size);
    go->AddComponent<Image>()->color = Color(0.08f, 0.1f, 0.14f, 0.94f);
    return go;
}

}  // namespace

GameObject* BusinessPanels::BuildTaxReminder(Transform* hud) {
    GameObject* panel = Backed(hud, "taxPanel", glm::vec2(760, 340), glm::vec2(340, 50));
    SceneWidgets::MakeText(&panel->transform(), "taxReminderText", L("tax_reminder"), glm::vec2(0), glm::vec2(330, 50),
                           22);
    panel->SetActive(false);
    return panel;
}

void BusinessPanels::BuildHouseAndStaffPanels(Transform* main) {
    {
        GameObject* root = Backed(main, "BuyHousePanel", glm::vec2(0, -300), glm::vec2(900, 360));
        BuyHousePanel* panel = root->AddComponent<BuyHousePanel>();
        // One handle serves all the handlers of this panel; each lambda takes its own copy, so the
        // local may go out of scope.
        const Ref<BuyHousePanel> handle(panel);
        Transform* t = &root->transform();
        SceneWidgets::MakeText(t, "houseTitle", L("house_title"), glm::vec2(0, 120), glm::vec2(800, 60), 34);
        // Created blank, because the price is not known while the interface is built; the panel
        // keeps the text to fill it in.
        panel->priceText = SceneWidgets::MakeText(t, "priceText", "", glm::vec2(0, 40), glm::vec2(800, 50), 30);
        SceneWidgets::MakeButton(t, "Click_Buy", L("house_buy"), glm::vec2(-200, -100), kButton,
                                 Call(handle, &BuyHousePanel::Click_Buy));
        SceneWidgets::MakeButton(t, "Close", L("house_close"), glm::vec2(200, -100), kButton,
                                 Call(handle, &BuyHousePanel::Close));
        root->SetActive(false);
    }
    {
        GameObject* root = Backed(main, "HomelessPanel", glm::vec2(0), glm::vec2(900, 460));
        HomelessPanel* panel = root->AddComponent<HomelessPanel>();
        const Ref<HomelessPanel> handle(panel);
        Transform* t = &root->transform();
        SceneWidgets::MakeText(t, "homelessTitle", L("ui_homeless_title"), glm::vec2(0, 170), glm::vec2(800, 60), 32);
        SceneWidgets::MakeText(t, "homelessText", L("ui_homeless_text"), glm::vec2(0, 90), glm::vec2(820, 80), 24);
        panel->wageText = SceneWidgets::MakeText(t, "wageText", "", glm::vec2(0, 20), glm::vec2(800, 50), 24);
        SceneWidgets::MakeButton(t, "GiveMoney", L("ui_homeless_giveMoney"), glm::vec2(-200, -80), kButton,
                                 Call(handle, &HomelessPanel::GiveMoney));
        // Call accepts only void methods without arguments; this lambda makes the same check on
        // the handle by hand.
        SceneWidgets::MakeButton(t, "Hire", L("ui_homeless_hire"), glm::vec2(200, -80), kButton, [handle] {
            if (HomelessPanel* p = handle.get()) p->Hire();
        });
        SceneWidgets::MakeButton(t, "Close", L("ui_homeless_close"), glm::vec2(0, -180), kButton,
                                 Call(handle, &HomelessPanel::Close));
        root->SetActive(false);
    }
}

// The page has two layers: welcomePanel, mainPanel and waitPanel sit side by side under the page,
// while requestPanel and haveBillPanel sit inside mainPanel. Hiding mainPanel therefore hides both
// of its children, whatever their own state.
GameObject* BusinessPanels::BuildBankPage(Transform* screen) {
    GameObject* page = SceneWidgets::MakePanel(screen, "BankPanel", glm::vec2(0), glm::vec2(1200, 700));
    BankPanel* bank = page->AddComponent<BankPanel>();
    const Ref<BankPanel> handle(bank);
    Transform* p = &page->transform();
    SceneWidgets::MakeText(p, "bankTitle", L("bank_title"), glm::vec2(0, 300), glm::vec2(900, 60), 34);

    GameObject* welcome = SceneWidgets::MakePanel(p, "welcomePanel", glm::vec2(0), glm::vec2(1000, 400));
    SceneWidgets::MakeText(&welcome->transform(), "welcomeText", L("bank_welcome"), glm::vec2(0), glm::vec2(900, 80), 30);
    // Left active while mainPanel and waitPanel are switched off below, so the welcome is what a
    // freshly built page has on.
    bank->welcomePanel = welcome;

    GameObject* main = SceneWidgets::MakePanel(p, "mainPanel", glm::vec2(0, -20), glm::vec2(1100, 560));
    bank->mainPanel = main;
    Transform* m = &main->transform();

    GameObject* request = SceneWidgets::MakePanel(m, "requestPanel", glm::vec2(0), glm::vec2(1100, 560));
    Transform* r = &request->transform();
    // Builds a label and its value on one line and returns the value, since the label never
    // changes here. The key names both: "bank_range" at height 200 gives a label at x -280 and
    // "bank_rangeValue" at x 260, showing "-" until the bank panel writes to it.
    auto row = [r](const std::string& key, float y) {
        SceneWidgets::MakeText(r, key, L(key), glm::vec2(-280, y), glm::vec2(460, 50), 24);
        return SceneWidgets::MakeText(r, key + "Value", "-", glm::vec2(260, y), glm::vec2(460, 50), 24);
    };
    bank->maxCashText = row("bank_range", 200);
    // The amount line is built by hand because its right side is an input field, not a text. Its
    // height of 120 keeps the step of 80 between the rows at 200 and 40.
    SceneWidgets::MakeText(r, "bank_amount", L("bank_amount"), glm::vec2(-280, 120), glm::vec2(460, 50), 24);
    InputField* field = GameObject::Create("amountField", r)->AddComponent<InputField>();
    field->anchoredPosition = glm::vec2(260, 120);
    field->sizeDelta = glm::vec2(460, 56);
    // Passes each reported change of the text on to the bank panel. The field is given to the
    // panel as well, so the panel can also read or change it directly.
    field->onValueChanged.AddListener([handle](const std::string& v) {
        if (BankPanel* b = handle.get()) b->UpdateField(v);
    });
    bank->inputField = field;
    bank->interestCashText = row("bank_total", 40);
    bank->weekCashText = row("bank_week", -40);
    bank->requestButton =
        SceneWidgets::MakeButton(r, "RequestLoan", L("bank_request"), glm::vec2(0, -150), kButton, Call(handle, &BankPanel::Request));
    bank->requestPanel = request;

    GameObject* bill = SceneWidgets::MakePanel(m, "haveBillPanel", glm::vec2(0), glm::vec2(1100, 300));
    SceneWidgets::MakeText(&bill->transform(), "haveBillText", L("bank_haveBill"), glm::vec2(0), glm::vec2(1000, 120), 26);
    // Shares the middle of mainPanel with requestPanel, which stays active; the bank panel holds
    // both and has to switch between them.
    bill->SetActive(false);
    bank->haveBillPanel = bill;
    main->SetActive(false);

    GameObject* wait = Backed(p, "waitPanel", glm::vec2(0, -40), glm::vec2(900, 360));
    Transform* w = &wait->transform();
    bank->answerText = SceneWidgets::MakeText(w, "answerText", "", glm::vec2(0, 80), glm::vec2(820, 80), 28);
    // The wait caption and the OK button below have the same place and size, so they are meant to
    // be shown one at a time; the bank panel gets both objects for that.
    GameObject* waitBttn = SceneWidgets::MakePanel(w, "waitPanelWaitBttn", glm::vec2(0, -60), kButton);
    SceneWidgets::MakeText(&waitBttn->transform(), "waitText", L("bank_pleaseWait"), glm::vec2(0), kButton, 26);
    bank->waitPanelWaitBttn = waitBttn;
    // OK shows the page afresh: the loan just taken now stands as the bill.
    Button* ok = SceneWidgets::MakeButton(w, "waitPanelOKBttn", L("bank_ok"), glm::vec2(0, -60), kButton, [handle] {
        if (BankPanel* b = handle.get()) {
            // Both calls are needed: the page is active while its button is clicked, so
            // SetActive(true) alone would change nothing.
            b->gameObject()->SetActive(false);
            b->gameObject()->SetActive(true);
        }
    });
    // Stored as the object, not the button, because the whole thing is shown or hidden.
    bank->waitPanelOKBttn = ok->gameObject();
    wait->SetActive(false);
    bank->waitPanel = wait;

    // Switched off last, when all the handles the bank panel works with are set.
    page->SetActive(false);
    return page;
}
