/*
 * Builds the trading panels and the office computer's screen under the main canvas.
 * BuildTradingInterface registers the dialogue bubble's template first and then calls one builder
 * per panel; each builder here creates the root, adds its component, fills the component's
 * pointers and leaves the root inactive. The car card is a shared piece, used by the sell and car
 * panels and offered to other code through BuildCarInfoCard. Handlers go through Ref handles, so
 * they do nothing once their panel is gone. On the computer's screen, the order in which pages are
 * added to the opener must agree with the page numbers of the tabs.
 */
#include "game/scenes/trading_interface.h"

#include <functional>
#include <map>
#include <string>

#include "game/business/computer.h"
#include "game/business/office.h"
#include "game/business/office_panel.h"
#include "game/business/sign_panel.h"
#include "game/cars/car_enums.h"
#include "game/cars/cars_data.h"
#include "game/frame/skill_data.h"
#include "game/scenes/business_panels.h"
#include "game/scenes/car_damage_diagram.h"
#include "game/scenes/scene_widgets.h"
#include "game/trading/car_damage_panel.h"
#include "game/trading/car_information_panel.h"
#include "game/trading/car_panel.h"
#include "game/trading/car_sell_panel.h"
#include "game/frame/event_manager.h"
#include "game/ui/dialogue_panel.h"
#include "game/ui/panel_opener.h"
#include "game/ui/panel_opener_button.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/color_picker.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/pointer_events.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

namespace {

const glm::vec2 kFullScreen(1920, 1080);
const glm::vec2 kButton(300, 64);

std::string L(const std::string& key) { return Localization::Get(key); }

Transform* Panel(Transform* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    return &SceneWidgets::MakePanel(parent, name, position, size)->transform();
}

// Looks a skill up by id. An unknown id is logged and comes back as null, which the callers store
// without a check, so the code that reads these fields has to expect null.
Skill* ShippedSkill(const char* id) {
    Skill* skill = SkillData::Shipped().GetSkill(id);
    if (!skill) Log::Warning(std::string("TradingInterface: no skill '") + id + "'; it counts as locked");
    return skill;
}

// Registers how a dialogue line is made, not a line itself: the callback fills the root it is
// given. BuildCarSellPanel names the same key as its slotPrefab, so the two must go on using one
// constant.
void RegisterBubble() {
    Templates::Register(TradingInterface::kDialogueBubble, [](GameObject& root) {
        Widget* rect = root.AddComponent<Widget>();
        // The text inside is 600 wide, which leaves 10 free on either side, and the bubble itself
        // fits the 640 of the dialogue panel.
        rect->sizeDelta = glm::vec2(620, 48);
        rect->raycastTarget = false;
        root.AddComponent<DialogueSlot>()->text =
            SceneWidgets::MakeText(&root.transform(), "Text", "", glm::vec2(0), glm::vec2(600, 48), 24);
    });
}

// Lays the card out from top to bottom with a running height y: a row is placed at y and then
// moves it down. The order of the calls is therefore the order on the card, and a row added in the
// middle shifts what follows. The card is 700 high, so its lower edge is at -350.
CarInformationPanel* BuildInfoCard(Transform* parent, glm::vec2 at) {
    Transform* t = Panel(parent, "carInformationPanel", at, glm::vec2(640, 700));
    CarInformationPanel* info = t->gameObject()->AddComponent<CarInformationPanel>();
    info->mainPanel = t->gameObject();
    // A dark backing keeps the white texts readable over a bright sky.
    Image* backing = SceneWidgets::Add<Image>(t, "backing", glm::vec2(0), glm::vec2(640, 700));
    backing->color = Color(0, 0, 0, 0.55f);
    backing->raycastTarget = false;
    // The name stands at 340 and the first row at 280. The rows then go down by 44: mileage 236,
    // gear 192, damage 148, and so on to the colours at -28.
    float y = 320;
    // Captures y by reference; the step down at the end is what places the next row. The object's
    // name also gives the label's name, such as "yearTextLabel".
    auto row = [&](const std::string& name, const std::string& labelKey) {
        SceneWidgets::MakeText(t, name + "Label", L(labelKey), glm::vec2(-170, y), glm::vec2(280, 40), 22);
        Text* value = SceneWidgets::MakeText(t, name, "", glm::vec2(150, y), glm::vec2(320, 40), 22);
        y -= 44;
        return value;
    };
    // Has to be called right after its row, because it adds back the 44 that row has just taken
    // off. For the damage row at 148, y is 104 by now and the bar lands at 104 + 44 - 20 = 128, 20
    // below the row's centre.
    auto bar = [&](const std::string& name) {
        Image* b = SceneWidgets::Add<Image>(t, name, glm::vec2(150, y + 44 - 20), glm::vec2(300, 6));
        b->fillMethod = Image::FillMethod::Horizontal;
        b->raycastTarget = false;
        return b;
    };
    info->carNameText = SceneWidgets::MakeText(t, "carNameText", "", glm::vec2(0, y + 20), glm::vec2(600, 44), 30);
    y -= 40;
    info->yearText = row("yearText", "carInfo_year");
    info->mileageText = row("mileageText", "carInfo_mileage");
    info->gearTypeText = row("gearTypeText", "carInfo_gear");
    info->damageText = row("damageText", "carInfo_damage");
    info->damageFillAmount = bar("damageFillAmount");
    info->paintText = row("paintText", "carInfo_paint");
    info->paintFillAmount = bar("paintFillAmount");
    info->dirtText = row("dirtText", "carInfo_dirt");
    info->dirtyFillAmount = bar("dirtyFillAmount");
    info->fuelText = row("fuelText", "carInfo_fuel");
    info->fuelFillAmount = bar("fuelFillAmount");
    SceneWidgets::MakeText(t, "colorLabel", L("carInfo_colors"), glm::vec2(-170, y), glm::vec2(280, 40), 22);
    info->factoryColor = SceneWidgets::Add<Image>(t, "factoryColor", glm::vec2(80, y), glm::vec2(40, 40));
    info->currentColor = SceneWidgets::Add<Image>(t, "currentColor", glm::vec2(140, y), glm::vec2(40, 40));
    y -= 44;

    // The three price lines are panels of their own, so one can be hidden with its label. Their
    // places are fixed, so a hidden line leaves a gap and the others don't move up.
    info->buyPricePanel = SceneWidgets::MakePanel(t, "buyPricePanel", glm::vec2(0, y), glm::vec2(600, 40));
    Transform* buy = &info->buyPricePanel->transform();
    SceneWidgets::MakeText(buy, "buyPriceLabel", L("carInfo_buyPrice"), glm::vec2(-170, 0), glm::vec2(280, 40), 22);
    info->buyPriceText = SceneWidgets::MakeText(buy, "buyPriceText", "", glm::vec2(150, 0), glm::vec2(320, 40), 22);
    info->buyPriceInfoText = SceneWidgets::MakeText(buy, "buyPriceInfoText", "", glm::vec2(150, -20), glm::vec2(320, 20), 16);
    y -= 44;
    info->expenseIncurredPanel = SceneWidgets::MakePanel(t, "expenseIncurredPanel", glm::vec2(0, y), glm::vec2(600, 40));
    Transform* expense = &info->expenseIncurredPanel->transform();
    SceneWidgets::MakeText(expense, "expenseLabel", L("carInfo_expense"), glm::vec2(-170, 0), glm::vec2(280, 40), 22);
    info->expenseIncurredText =
        SceneWidgets::MakeText(expense, "expenseIncurredText", "", glm::vec2(150, 0), glm::vec2(320, 40), 22);
    y -= 44;
    info->sellPricePanel = SceneWidgets::MakePanel(t, "sellPricePanel", glm::vec2(0, y), glm::vec2(600, 40));
    Transform* sell = &info->sellPricePanel->transform();
    SceneWidgets::MakeText(sell, "sellPriceLabel", L("carInfo_sellPrice"), glm::vec2(-170, 0), glm::vec2(280, 40), 22);
    info->sellPriceText = SceneWidgets::MakeText(sell, "sellPriceText", "", glm::vec2(150, 0), glm::vec2(320, 40), 22);
    // The sell price is at -160, so the photo is centred at -230 and its top is at -185, just
    // clear of that row. A normal step of 44 would put the top at -159, in the middle of the row.
    y -= 70;  // the photo is taller than a row

    info->iconPanel = SceneWidgets::MakePanel(t, "iconPanel", glm::vec2(-200, y), glm::vec2(160, 90));
    // The button gets no handler here and is only kept in the card. It fills the icon panel under
    // the picture, which is no raycast target, so a click on the photo reaches the button.
    info->iconButton = SceneWidgets::MakeButton(&info->iconPanel->transform(), "carIconButton", "", glm::vec2(0),
                                                glm::vec2(160, 90), nullptr);
    info->carIcon = SceneWidgets::Add<Image>(&info->iconPanel->transform(), "carIcon", glm::vec2(0), glm::vec2(150, 84));
    info->carIcon->raycastTarget = false;

    // One badge per kit, in a row.
    float x = -60;
    // Runs over the enum's names, so a new kit gets its badge without a change here. This relies
    // on the kits' values running from 0 without gaps. Value 0 gets no badge.
    for (int k = 1; k < static_cast<int>(CarEnumTraits<CarData::CarKit>::names.size()); ++k) {
        const auto kit = static_cast<CarData::CarKit>(k);
        const std::string kitName(CarEnumName(kit));
        GameObject* badge = SceneWidgets::MakePanel(t, "kit_" + kitName, glm::vec2(x, y), glm::vec2(36, 36));
        // A badge has room for three letters: "RacingKit" shows "Rac", while "ABS" is shown whole.
        SceneWidgets::MakeText(&badge->transform(), "Text", kitName.substr(0, 3), glm::vec2(0), glm::vec2(36, 36), 16);
        // The kit is stored with its badge, so a badge can be found by kit and not by its place in
        // the row.
        info->items.push_back({kit, badge});
        // Badges are 36 wide, so a step of 40 leaves 4 between them. The tenth would be centred at
        // 300 and end at 318, the last one inside the card's right edge at 320.
        x += 40;
    }
    info->showCarDamageSkill = ShippedSkill("showCarDamage");
    return info;
}

// Wraps a panel method without arguments as a button handler. The handle is copied into the
// closure and asked for the panel at each click. Methods that take an argument, such as
// Click_OpenBargain, need a lambda of their own.
template <class P>
std::function<void()> Call(const Ref<P>& panel, void (P::*fn)()) {
    return [panel, fn] {
        if (P* p = panel.get()) (p->*fn)();
    };
}

// Builds the view for selling a car: the card on the left, the damage diagram on the right, the
// talk in the middle and the choices below. The choices and the bargaining share the spot at y =
// -330; both are created hidden, and the CarSellPanel holds them so that it can show one or the
// other.
void BuildCarSellPanel(Transform* main) {
    GameObject* root = SceneWidgets::MakePanel(main, "CarSellPanel", glm::vec2(0), kFullScreen);
    CarSellPanel* panel = root->AddComponent<CarSellPanel>();
    const Ref<CarSellPanel> handle(panel);
    Transform* t = &root->transform();
    panel->infoPanel = BuildInfoCard(t, glm::vec2(-600, 60));
    panel->carDamagePanel = BuildDamageDiagram(t, glm::vec2(620, 60));

    GameObject* talk = SceneWidgets::MakePanel(t, "dialoguePanel", glm::vec2(0, 120), glm::vec2(640, 600));
    DialoguePanel* dialogue = talk->AddComponent<DialoguePanel>();
    dialogue->slotPrefab = TradingInterface::kDialogueBubble;
    // New bubbles are meant to go under the object that carries the layout group, so that the
    // group stacks them.
    dialogue->parent = talk;
    dialogue->verticalLayoutGroup = talk->AddComponent<VerticalLayoutGroup>();
    panel->dialoguePanel = dialogue;

    // The names "mainPanel" and "Click_DontSell" are part of a path by which the tutorial looks up
    // the refusal button; a new name here needs the same change there. The variable has an
    // underscore because `main` is the parameter.
    GameObject* main_ = SceneWidgets::MakePanel(t, "mainPanel", glm::vec2(0, -330), glm::vec2(1000, 90));
    Transform* m = &main_->transform();
    SceneWidgets::MakeButton(m, "Click_Sell", L("carSell_sell"), glm::vec2(-330, 0), kButton,
                             Call(handle, &CarSellPanel::Click_Sell));
    SceneWidgets::MakeButton(m, "Click_DontSell", L("carSell_dontSell"), glm::vec2(0, 0), kButton,
                             Call(handle, &CarSellPanel::Click_DontSell));
    // A lambda of its own because Click_OpenBargain takes a bool: true opens the bargaining here,
    // and the back button below passes false to leave it.
    Button* bargain = SceneWidgets::MakeButton(m, "openBargainButton", L("carSell_bargain"), glm::vec2(330, 0), kButton,
                                               [handle] {
                                                   if (handle) handle->Click_OpenBargain(true);
                                               });
    panel->openBargainButton = bargain->gameObject();
    panel->openBargainCG = bargain->gameObject()->AddComponent<CanvasGroup>();
    main_->SetActive(false);
    panel->mainPanel = main_;

    GameObject* trade = SceneWidgets::MakePanel(t, "tradePanel", glm::vec2(0, -330), glm::vec2(1000, 140));
    Transform* tr = &trade->transform();
    InputField* field = SceneWidgets::Add<InputField>(tr, "tradeField", glm::vec2(-200, 20), glm::vec2(360, 60));
    // Reports the text at each change, so the panel can follow the offer before the offer button
    // is pressed.
    field->onValueChanged.AddListener([handle](const std::string& s) {
        if (handle) handle->UpdateField(s);
    });
    panel->tradeField = field;
    panel->offerButton = SceneWidgets::MakeButton(tr, "offerButton", L("carSell_offer"), glm::vec2(120, 20),
                                                  glm::vec2(220, 60), Call(handle, &CarSellPanel::Click_Offer));
    SceneWidgets::MakeButton(tr, "closeBargainButton", L("carSell_back"), glm::vec2(360, 20), glm::vec2(200, 60),
                             [handle] {
                                 if (handle) handle->Click_OpenBargain(false);
                             });
    panel->tradeInfoText = SceneWidgets::MakeText(tr, "tradeInfoText", "", glm::vec2(0, -44), glm::vec2(900, 36), 20);
    trade->SetActive(false);
    panel->tradePanel = trade;

    GameObject* info = SceneWidgets::MakePanel(t, "informationSlot0", glm::vec2(0, -420), glm::vec2(900, 40));
    SceneWidgets::MakeText(&info->transform(), "Text", L("carSell_needTradeSkill"), glm::vec2(0), glm::vec2(900, 40), 20);
    panel->informationSlots.push_back(info);
    // The three badges take the same place at the top, one for each bargaining level, so no more
    // than one should be visible. Number i picks the array entry and the text,
    // "carSell_bargainLevel0" to "carSell_bargainLevel2", so a further level needs a larger array
    // and a new text key.
    for (int i = 0; i < 3; ++i) {
        GameObject* badge = SceneWidgets::MakePanel(t, "bargainState" + std::to_string(i), glm::vec2(0, 470),
                                                    glm::vec2(500, 40));
        SceneWidgets::MakeText(&badge->transform(), "Text", L("carSell_bargainLevel" + std::to_string(i)), glm::vec2(0),
                               glm::vec2(500, 40), 22);
        panel->bargainStates[static_cast<std::size_t>(i)] = badge;
    }
    // The ids count one lower than the fields: the first level is "trade" without a number, the
    // second "trade1", the third "trade2". Matching them by their numbers would shift the skills
    // by one level.
    panel->trade1Skill = ShippedSkill("trade");
    panel->trade2Skill = ShippedSkill("trade1");
    panel->trade3Skill = ShippedSkill("trade2");
    root->SetActive(false);
}

// Shows a car's card and damage diagram with no trading controls. It uses the same card builder as
// the sell panel, so a change to the card's size has to suit both places.
void BuildCarPanel(Transform* main) {
    GameObject* root = SceneWidgets::MakePanel(main, "CarPanel", glm::vec2(0), kFullScreen);
    CarPanel* panel = root->AddComponent<CarPanel>();
    const Ref<CarPanel> handle(panel);
    panel->carInformationPanel = BuildInfoCard(&root->transform(), glm::vec2(-300, 40));
    panel->carDamagePanel = BuildDamageDiagram(&root->transform(), glm::vec2(360, 40));
    SceneWidgets::MakeButton(&root->transform(), "Close", L("carSell_back"), glm::vec2(0, -440), kButton,
                             Call(handle, &CarPanel::Close));
    root->SetActive(false);
}

// The office computer's screen: what it shows while idle, its page opener with the home page
// (page 0) and the office's upgrade and sign pages. The computer on the desk shows it.
void BuildOfficeScreen(Transform* main) {
    GameObject* screen = SceneWidgets::MakePanel(main, TradingInterface::kOfficeScreen, glm::vec2(0), kFullScreen);
    Image* backdrop = screen->AddComponent<Image>();
    backdrop->color = Color(0.06f, 0.09f, 0.14f, 0.96f);
    Transform* s = &screen->transform();

    // Unlike the opener and the pages, this view is not switched off here, so it is the part left
    // on when the screen is first activated.
    GameObject* idle = SceneWidgets::MakePanel(s, "closePanel", glm::vec2(0), glm::vec2(800, 200));
    SceneWidgets::MakeText(&idle->transform(), "idleText", L("computer_idle"), glm::vec2(0), glm::vec2(800, 80), 36);

    // The tabs and the way out stay over every page; the pages are the opener's siblings.
    GameObject* openerObject = SceneWidgets::MakePanel(s, "Opener", glm::vec2(0), kFullScreen);
    PanelOpener* opener = openerObject->AddComponent<PanelOpener>();
    Transform* o = &openerObject->transform();
    SceneWidgets::MakeText(o, "computerTitle", L("computer_title"), glm::vec2(-640, 480), glm::vec2(600, 60), 34);
    // Makes a tab that opens page number `page`. The button gets no handler; the PanelOpenerButton
    // on the same object holds the opener and the number instead.
    auto tab = [&](const std::string& name, const std::string& key, float x, int page) {
        Button* button = SceneWidgets::MakeButton(o, name, L(key), glm::vec2(x, 400), glm::vec2(280, 60), nullptr);
        PanelOpenerButton* opens = button->gameObject()->AddComponent<PanelOpenerButton>();
        opens->panel = opener;
        opens->id = page;
    };
    // The numbers index the opener's list, so for the first four tabs they have to match the order
    // in which the pages are pushed below: home, upgrades, sign, bank. The decoration tab uses a
    // number that PanelOpener defines itself, and no page is pushed for it in this function.
    tab("OpenHomePage", "computer_home", -600, TradingInterface::kHomePage);
    tab("OpenOfficePage", "computer_officePage", -300, TradingInterface::kOfficePage);
    tab("OpenSignPage", "computer_signPage", 0, TradingInterface::kSignPage);
    tab("OpenBankPage", "computer_bankPage", 300, BusinessPanels::kBankPage);
    tab("OpenDecorationPage", "computer_decorationPage", 600, PanelOpener::kDecorationPage);
    // The computer isn't known while the screen is being built, so the handler asks the event for
    // it at each click. If none answers, the click does nothing.
    SceneWidgets::MakeButton(o, "ExitComputer", L("computer_exit"), glm::vec2(760, 480), glm::vec2(280, 60), [] {
        if (Computer* computer = EventManager::Computer.Invoke()) computer->ExitComputer();
    });
    openerObject->SetActive(false);

    GameObject* home = SceneWidgets::MakePanel(s, "HomePage", glm::vec2(0), glm::vec2(1200, 500));
    SceneWidgets::MakeText(&home->transform(), "homeText", L("computer_homeText"), glm::vec2(0, 60), glm::vec2(1100, 160),
                           28);
    home->SetActive(false);
    // Must be the first push, as the home page is page 0.
    opener->panels.push_back(home);

    GameObject* upgrades = SceneWidgets::MakePanel(s, "OfficePanel", glm::vec2(0), glm::vec2(1400, 700));
    OfficePanel* office = upgrades->AddComponent<OfficePanel>();
    const Ref<OfficePanel> officeHandle(office);
    // The text is looked up once, while building, so a later change of language does not reach it
    // from here.
    office->tickText = L("office_levelBought");
    Transform* u = &upgrades->transform();
    SceneWidgets::MakeText(u, "officeTitle", L("office_upgradeTitle"), glm::vec2(-350, 300), glm::vec2(600, 50), 30);
    SceneWidgets::MakeText(u, "towTitle", L("office_towTitle"), glm::vec2(350, 300), glm::vec2(600, 50), 30);
    // The number of buttons follows the price lists in the office's data: one more price there
    // gives one more row here. It also asks for a text key with the next number, for example
    // "office_level3" for a fourth level.
    const int officeLevels = static_cast<int>(Office::DesignData::LoadShipped().officesPrices.size());
    const int towLevels = static_cast<int>(Office::DesignData::LoadShipped().towPrices.size());
    for (int k = 0; k < officeLevels; ++k) {
        // Levels are 110 apart, and the price stands 50 below its button. On a page with a half
        // height of 350 five levels fit: the fifth is at -240 with its price at -290, while a
        // sixth would be centred on the lower edge.
        const float y = 200 - 110.0f * static_cast<float>(k);
        // Buttons and prices are pushed in the same turn of the loop, so index k means the same
        // level in both lists and in the call to UpgradeOffice. The closure copies k, which would
        // otherwise be gone by the time of a click.
        office->officeUpgradeButtons.push_back(SceneWidgets::MakeButton(
            u, "UpgradeOffice" + std::to_string(k), L("office_level" + std::to_string(k)), glm::vec2(-350, y),
            glm::vec2(420, 80), [officeHandle, k] {
                if (officeHandle) officeHandle->UpgradeOffice(k);
            }));
        office->officeUpgradePrices.push_back(SceneWidgets::MakeText(u, "officePrice" + std::to_string(k), "",
                                                                     glm::vec2(-350, y - 50), glm::vec2(420, 30), 20));
    }
    // The same layout as the office column, mirrored to x = 350, with its own count; the two
    // columns may differ in length.
    for (int k = 0; k < towLevels; ++k) {
        const float y = 200 - 110.0f * static_cast<float>(k);
        office->towUpgradeButtons.push_back(SceneWidgets::MakeButton(
            u, "UpgradeTow" + std::to_string(k), L("office_towLevel" + std::to_string(k)), glm::vec2(350, y),
            glm::vec2(420, 80), [officeHandle, k] {
                if (officeHandle) officeHandle->UpgradeTow(k);
            }));
        office->towUpgradePrices.push_back(SceneWidgets::MakeText(u, "towPrice" + std::to_string(k), "",
                                                                  glm::vec2(350, y - 50), glm::vec2(420, 30), 20));
    }
    upgrades->SetActive(false);

    GameObject* signPage = SceneWidgets::MakePanel(s, "SignPanel", glm::vec2(0), glm::vec2(1400, 600));
    SignPanel* sign = signPage->AddComponent<SignPanel>();
    const Ref<SignPanel> signHandle(sign);
    Transform* p = &signPage->transform();
    SceneWidgets::MakeText(p, "signTitle", L("sign_title"), glm::vec2(0, 250), glm::vec2(800, 50), 30);
    // The key is also the object's name, so two labels on this page shouldn't share a key.
    auto label = [p](const std::string& key, float y) {
        SceneWidgets::MakeText(p, key, L(key), glm::vec2(-300, y), glm::vec2(300, 50), 22);
    };
    label("sign_name", 150);
    sign->nameField = SceneWidgets::Add<InputField>(p, "nameField", glm::vec2(100, 150), glm::vec2(460, 56));
    // The name, the size and the spacing are passed on while they change, so the sign panel can
    // follow the edit as it happens.
    sign->nameField->onValueChanged.AddListener([signHandle](const std::string& v) {
        if (signHandle) signHandle->ChangeName(v);
    });
    label("sign_size", 70);
    sign->sizeSlider = SceneWidgets::Add<Slider>(p, "sizeSlider", glm::vec2(100, 70), glm::vec2(460, 40));
    // The limits are set before the listener is attached, so setting up the slider doesn't call
    // ChangeSize. The spacing slider below follows the same order.
    sign->sizeSlider->minValue = 0.4f;
    sign->sizeSlider->maxValue = 1.2f;
    sign->sizeSlider->onValueChanged.AddListener([signHandle](float v) {
        if (signHandle) signHandle->ChangeSize(v);
    });
    label("sign_space", -10);
    sign->spaceSlider = SceneWidgets::Add<Slider>(p, "spaceSlider", glm::vec2(100, -10), glm::vec2(460, 40));
    sign->spaceSlider->minValue = 0.3f;
    sign->spaceSlider->maxValue = 1.2f;
    sign->spaceSlider->onValueChanged.AddListener([signHandle](float v) {
        if (signHandle) signHandle->ChangeSpace(v);
    });
    label("sign_color", -90);
    sign->colorField = SceneWidgets::Add<InputField>(p, "colorField", glm::vec2(100, -90), glm::vec2(460, 56));
    // The colour code is read at the end of the edit, not at each keystroke, so ChangeColorHex
    // isn't called with the beginnings of a code, such as "ff" on the way to "ff8800".
    sign->colorField->onEndEdit.AddListener([signHandle](const std::string& v) {
        if (signHandle) signHandle->ChangeColorHex(v);
    });
    // Only handed over: no listener is attached to the picker here, unlike the fields and sliders
    // beside it.
    sign->colorPicker = SceneWidgets::Add<ColorPicker>(p, "colorPicker", glm::vec2(530, 30), glm::vec2(320, 320));
    SceneWidgets::MakeButton(p, "ClickUpdateButton", L("sign_pay"), glm::vec2(0, -190), kButton,
                             Call(signHandle, &SignPanel::ClickUpdateButton));
    sign->infoText = SceneWidgets::MakeText(p, "infoText", "", glm::vec2(0, -250), glm::vec2(900, 40), 20);
    signPage->SetActive(false);
    // With the home page already at 0, these pushes give the upgrades number 1, the sign 2 and the
    // bank 3. The order of the pushes counts, not that in which the pages were created; a new page
    // belongs at the end, or the tabs' numbers have to change too.
    opener->panels.push_back(upgrades);
    opener->panels.push_back(signPage);
    opener->panels.push_back(BusinessPanels::BuildBankPage(s));
    screen->SetActive(false);
}

}  // namespace

// The shared card builder is local to this source, so this function passes it on for panels built
// elsewhere. The next one does the same for the damage diagram.
CarInformationPanel* BuildCarInfoCard(Transform* parent, glm::vec2 at) { return BuildInfoCard(parent, at); }
CarDamagePanel* BuildCarDamageDiagram(Transform* parent, glm::vec2 at) { return BuildDamageDiagram(parent, at); }

// The entry point, called once per canvas. The bubble's template is registered first, so that it
// exists before the sell panel's dialogue can ask for one. The panels don't depend on each other
// here; they become siblings under the canvas in the order of the calls.
void BuildTradingInterface(Transform* mainCanvas) {
    RegisterBubble();
    BuildCarSellPanel(mainCanvas);
    BuildCarBuyInterface(mainCanvas);
    BuildCarPanel(mainCanvas);
    BuildOfficeScreen(mainCanvas);
}
