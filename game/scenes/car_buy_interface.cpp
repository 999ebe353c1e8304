// The talk with a private seller and the inspection report, under the interface's main canvas.

#include <functional>
#include <string>

#include "game/cars/car_data.h"
#include "game/frame/skill_data.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/trading_interface.h"
#include "game/trading/car_buy_panel.h"
#include "game/trading/car_damage_panel.h"
#include "game/trading/car_information_panel.h"
#include "game/trading/expertise_raport.h"
#include "game/ui/dialogue_panel.h"
#include "game/ui/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/widgets/book.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

namespace {

const glm::vec2 kFullScreen(1920, 1080);
const glm::vec2 kButton(300, 64);

std::string L(const std::string& key) { return Localization::Get(key); }

// Returns the transform instead of the object, ready to serve as the parent of further widgets.
Transform* Panel(Transform* parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    return &SceneWidgets::MakePanel(parent, name, at, size)->transform();
}

// Returns its argument, so a widget can be created, hidden and stored in one expression. The
// object must not be null.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// Looks a skill up in the shipped data. An unknown id is logged and gives null, which is stored in
// the panel as it is, so users of these fields must expect null.
Skill* ShippedSkill(const char* id) {
    Skill* skill = SkillData::Shipped().GetSkill(id);
    if (!skill) Log::Warning(std::string("CarBuyInterface: no skill '") + id + "'; it counts as locked");
    return skill;
}

// Turns a panel method into a click handler. The handle is copied into the lambda and checked at
// each click, so a button that outlives the panel does nothing.
std::function<void()> Call(const Ref<CarBuyPanel>& panel, void (CarBuyPanel::*fn)()) {
    return [panel, fn] {
        if (CarBuyPanel* p = panel.get()) (p->*fn)();
    };
}

// A button that also carries a CanvasGroup on its own object, where code holding the button can
// find it. The size is fixed to kButton.
Button* ButtonWithGroup(Transform* parent, const std::string& name, const std::string& label, glm::vec2 at,
                        std::function<void()> click) {
    Button* b = SceneWidgets::MakeButton(parent, name, label, at, kButton, std::move(click));
    b->gameObject()->AddComponent<CanvasGroup>();
    return b;
}

// The report's rows, page by page: what the seller could have lied about first.
const CarData::CarDataItem kRowsPage0[] = {CarData::CarDataItem::Mileage, CarData::CarDataItem::Year,
                                           CarData::CarDataItem::Gear, CarData::CarDataItem::Damage,
                                           CarData::CarDataItem::Paint};
// The eight equipment rows of the second page. The order here is the order on the paper and also
// the order in the report's states.
const CarData::CarDataItem kRowsPage1[] = {CarData::CarDataItem::ABS,        CarData::CarDataItem::TCS,
                                           CarData::CarDataItem::ESP,        CarData::CarDataItem::DefaultKit,
                                           CarData::CarDataItem::RacingKit,  CarData::CarDataItem::DriftKit,
                                           CarData::CarDataItem::Turbo,      CarData::CarDataItem::NoS};

// The report is printed paper: dark ink, and greens and reds deep enough to read on it.
const ::Color kInk(0.12f, 0.11f, 0.1f, 1);
const ::Color kMatchGreen(0.05f, 0.45f, 0.12f, 1);
const ::Color kMismatchRed(0.75f, 0.08f, 0.08f, 1);

// Like SceneWidgets::MakeText but in ink colour; text that should differ, such as the verdicts, is
// created without it.
Text* Printed(Transform* page, const std::string& name, const std::string& text, glm::vec2 at, glm::vec2 size, int fontSize) {
    Text* t = SceneWidgets::MakeText(page, name, text, at, size, fontSize);
    t->color = kInk;
    return t;
}

// Adds one slot per item to a page and registers it with the report. N is taken from the array, so
// the lists of five and eight rows share this code and a new item needs only an entry in its list.
template <std::size_t N>
void Rows(ExpertiseRaport& report, Transform* page, const CarData::CarDataItem (&items)[N]) {
    // The column heads sit between the page's header line (at 330) and the first row.
    float y = 220;
    // The heads use the x positions of the columns below: -60 for current, 390 for result. Moving
    // a column means moving its head as well.
    Printed(page, "claimedLabel", L("report_claimed"), glm::vec2(-60, 275), glm::vec2(240, 36), 22);
    Printed(page, "realLabel", L("report_real"), glm::vec2(390, 275), glm::vec2(240, 36), 22);
    for (CarData::CarDataItem item : items) {
        const std::string name(CarEnumName(item));
        GameObject* row = SceneWidgets::MakePanel(page, "row_" + name, glm::vec2(0, y), glm::vec2(1000, 44));
        Transform* r = &row->transform();
        ExpertiseRaportSlot* slot = row->AddComponent<ExpertiseRaportSlot>();
        // The slot learns which car value it stands for; its four texts start blank and are filled
        // later.
        slot->item = item;
        // Positions are relative to the row's middle. The columns span -480 to -240, -180 to 60,
        // 70 to 270 and 280 to 500, so they do not overlap and end at the edge of the 1000 wide
        // row.
        slot->title = Printed(r, "title", "", glm::vec2(-360, 0), glm::vec2(240, 44), 22);
        slot->current = Printed(r, "current", "", glm::vec2(-60, 0), glm::vec2(240, 44), 22);
        slot->state = Printed(r, "state", "", glm::vec2(170, 0), glm::vec2(200, 44), 22);
        slot->result = Printed(r, "result", "", glm::vec2(390, 0), glm::vec2(220, 44), 22);
        // Each slot gets both wordings and both colours, so it can show either outcome without
        // looking anything up.
        slot->greenString = L("report_match");
        slot->redString = L("report_mismatch");
        slot->greenColor = kMatchGreen;
        slot->redColor = kMismatchRed;
        // Pages are built in rising order, so the states run on across them: index 0 is Mileage,
        // index 4 Paint and index 5 ABS.
        report.states.push_back(slot);
        // Rows are 44 high and 52 apart, which leaves a gap of 8. Five rows end at 220 - 4 * 52 =
        // 12, eight at 220 - 7 * 52 = -144, well above the page buttons at -410.
        y -= 52;
    }
}

// Builds the report as a book of pages with shared buttons below them and returns it hidden. It
// hangs under main, not under the buy panel, so hiding that panel does not hide the report.
ExpertiseRaport* BuildReport(Transform* main, const Ref<CarBuyPanel>& panel) {
    GameObject* root = SceneWidgets::MakePanel(main, "ExpertiseRaport", glm::vec2(0), glm::vec2(1400, 900));
    root->AddComponent<Image>()->color = ::Color(0.93f, 0.9f, 0.82f, 1);
    ExpertiseRaport* report = root->AddComponent<ExpertiseRaport>();
    Book* book = root->AddComponent<Book>();
    report->book = book;
    Transform* t = &root->transform();
    // Every page gets the same header; the index then decides the content: 0 and 1 hold rows, 2
    // the damage diagrams, 3 the verdict. A further page would have just the header until a case
    // is added.
    for (int p = 0; p < ExpertiseRaport::kPages; ++p) {
        const auto i = static_cast<std::size_t>(p);
        Transform* page = Panel(t, "page" + std::to_string(p), glm::vec2(0, 20), glm::vec2(1360, 820));
        book->pages.push_back(page->gameObject());
        Printed(page, "pageTitle", L("report_title"), glm::vec2(0, 380), glm::vec2(900, 50), 32);
        // The header texts exist once per page and are stored by page index, so the car's name,
        // plate and number have to be written for each page.
        report->carNameText[i] = Printed(page, "carNameText", "", glm::vec2(-400, 330), glm::vec2(500, 40), 24);
        report->plateNumberText[i] = Printed(page, "plateNumberText", "", glm::vec2(100, 330), glm::vec2(300, 40), 24);
        report->specialIDText[i] = Printed(page, "specialIDText", "", glm::vec2(450, 330), glm::vec2(300, 40), 24);
        if (p == 0) Rows(*report, page, kRowsPage0);
        if (p == 1) Rows(*report, page, kRowsPage1);
        if (p == 2) {
            Printed(page, "claimedDamageLabel", L("report_claimed"), glm::vec2(-330, 290), glm::vec2(400, 36), 22);
            Printed(page, "realDamageLabel", L("report_real"), glm::vec2(330, 290), glm::vec2(400, 36), 22);
            // The same diagram twice, the claimed state on the left and the real one on the right,
            // each below the label with the same x.
            report->oldDamage = BuildCarDamageDiagram(page, glm::vec2(-330, -40));
            report->newDamage = BuildCarDamageDiagram(page, glm::vec2(330, -40));
        }
        if (p == 3) {
            // Both verdicts fill the same place and start hidden, so neither shows before the
            // report has been given a result.
            GameObject* ok = SceneWidgets::MakePanel(page, "resultOK", glm::vec2(0, 0), glm::vec2(700, 200));
            SceneWidgets::MakeText(&ok->transform(), "Text", L("report_resultOK"), glm::vec2(0), glm::vec2(700, 200), 48)->color =
                kMatchGreen;
            GameObject* bad = SceneWidgets::MakePanel(page, "resultNotOK", glm::vec2(0, 0), glm::vec2(700, 200));
            SceneWidgets::MakeText(&bad->transform(), "Text", L("report_resultNotOK"), glm::vec2(0), glm::vec2(700, 200), 48)->color =
                kMismatchRed;
            report->resultOK = Hidden(ok);
            report->resultNotOK = Hidden(bad);
        }
    }
    // The page buttons work on the book alone, through a checked handle, and need neither the
    // report nor the buy panel.
    const Ref<Book> bookRef(book);
    SceneWidgets::MakeButton(t, "previousPageButton", L("report_previous"), glm::vec2(-450, -410), glm::vec2(240, 60), [bookRef] {
        if (Book* b = bookRef.get()) b->PreviousPage();
    });
    SceneWidgets::MakeButton(t, "nextPageButton", L("report_next"), glm::vec2(450, -410), glm::vec2(240, 60), [bookRef] {
        if (Book* b = bookRef.get()) b->NextPage();
    });
    // The one button here that leads back to the buy panel. The report keeps its object, so it can
    // be shown or hidden as a whole.
    report->backButton = SceneWidgets::MakeButton(t, "GoBackToExpertise", L("report_back"), glm::vec2(0, -410),
                                                  glm::vec2(240, 60), Call(panel, &CarBuyPanel::GoBackToExpertise))
                             ->gameObject();
    // Comes after the loop, when all pages are in the book, and before the root is hidden, so the
    // report starts at its first page.
    book->SetPage(0);
    root->SetActive(false);
    return report;
}

}  // namespace

// Builds the whole talk with the seller below main, fills the fields of CarBuyPanel and leaves the
// root hidden. main must exist; its parent is used only for the market badge at the end.
void BuildCarBuyInterface(Transform* main) {
    GameObject* root = SceneWidgets::MakePanel(main, "CarBuyPanel", glm::vec2(0), kFullScreen);
    CarBuyPanel* panel = root->AddComponent<CarBuyPanel>();
    const Ref<CarBuyPanel> handle(panel);
    // Nearly everything hangs under body rather than the root. Switching body off clears the
    // screen while the root, its CarBuyPanel and the hint outside body stay active.
    Transform* body = Panel(&root->transform(), "body", glm::vec2(0), kFullScreen);
    panel->body = body->gameObject();
    panel->infoPanel = BuildCarInfoCard(body, glm::vec2(-600, 60));
    panel->damagePanel = BuildCarDamageDiagram(body, glm::vec2(620, 60));

    GameObject* talk = SceneWidgets::MakePanel(body, "dialoguePanel", glm::vec2(0, 120), glm::vec2(800, 600));
    DialoguePanel* dialogue = talk->AddComponent<DialoguePanel>();
    dialogue->slotPrefab = TradingInterface::kDialogueBubble;
    // The bubbles go into the object that also carries the layout group, so the group can stack
    // them.
    dialogue->parent = talk;
    dialogue->verticalLayoutGroup = talk->AddComponent<VerticalLayoutGroup>();
    panel->dialoguePanel = dialogue;

    Transform* m = Panel(body, "mainPanel", glm::vec2(0, -330), glm::vec2(1500, 90));
    // mainPanel, bargainPanel and expertisePanel all sit at (0, -330) and start hidden. They take
    // turns in one place, so opening one means closing the others.
    panel->mainPanel = Hidden(m->gameObject());
    // Four places of 300 units with a step of 330: -540, -210, 120 and 450, which leaves gaps of
    // 30.
    panel->buyButton = ButtonWithGroup(m, "buyButton", L("carBuy_buy"), glm::vec2(-540, 0), Call(handle, &CarBuyPanel::Click_Buy));
    // Needs its own lambda because the method takes an argument: true opens the bargain panel
    // here, and the back button there passes false.
    panel->openBargainButton = ButtonWithGroup(m, "openBargainButton", L("carBuy_bargain"), glm::vec2(-210, 0), [handle] {
        if (handle) handle->Click_OpenBargainPanel(true);
    });
    SceneWidgets::MakeButton(m, "Click_CarCam", L("carBuy_carCam"), glm::vec2(120, 0), kButton, Call(handle, &CarBuyPanel::Click_CarCam));
    Transform* request = Panel(m, "requestExpertisePanel", glm::vec2(450, 0), glm::vec2(320, 90));
    // Kept as a whole so the request button and the text above it can be hidden together.
    panel->requestExpertisePanel = request->gameObject();
    panel->requestExpertiseButton = ButtonWithGroup(request, "requestExpertiseButton", L("carBuy_requestNo"), glm::vec2(0, 0),
                                                    Call(handle, &CarBuyPanel::Click_RequestNo));
    // Stands just above the button: the text's lower edge is at 56 - 16 = 40, the button's upper
    // edge at 32.
    panel->expertiseText = SceneWidgets::MakeText(request, "expertiseText", "", glm::vec2(0, 56), glm::vec2(300, 32), 20);
    panel->expertiseTextCanvas = panel->expertiseText->gameObject()->AddComponent<CanvasGroup>();
    // Takes the same place as requestExpertisePanel, x 450 in mainPanel, and starts hidden, so the
    // request is offered first and the report button can replace it.
    panel->openExpertiseRaportBttn = Hidden(SceneWidgets::MakeButton(m, "openExpertiseRaportBttn", L("carBuy_lookReport"), glm::vec2(450, 0),
                                                                     kButton, Call(handle, &CarBuyPanel::Click_LookExpertise))
                                                ->gameObject());

    Transform* trade = Panel(body, "bargainPanel", glm::vec2(0, -330), glm::vec2(1000, 140));
    panel->bargainPanel = Hidden(trade->gameObject());
    // Input fields are created directly, not through SceneWidgets, so their place and size have to
    // be set by hand.
    InputField* field = GameObject::Create("tradeField", trade)->AddComponent<InputField>();
    field->anchoredPosition = glm::vec2(-200, 20);
    field->sizeDelta = glm::vec2(360, 60);
    panel->tradeField = field;
    panel->offerButton = SceneWidgets::MakeButton(trade, "Click_Bargain", L("carBuy_offer"), glm::vec2(120, 20), glm::vec2(220, 60),
                                                  Call(handle, &CarBuyPanel::Click_Bargain));
    SceneWidgets::MakeButton(trade, "closeBargainButton", L("carBuy_back"), glm::vec2(360, 20), glm::vec2(200, 60), [handle] {
        if (handle) handle->Click_OpenBargainPanel(false);
    });
    panel->tradeInfoText = SceneWidgets::MakeText(trade, "tradeInfoText", "", glm::vec2(0, -44), glm::vec2(900, 36), 20);

    Transform* expertise = Panel(body, "expertisePanel", glm::vec2(0, -330), glm::vec2(1000, 160));
    panel->expertisePanel = Hidden(expertise->gameObject());
    Transform* number = Panel(expertise, "specialIDPanel", glm::vec2(-300, 40), glm::vec2(360, 50));
    // Groups the label and the number, so both can be shown or hidden in one step. The number is
    // only displayed here; the player types into specialField beside it.
    panel->specialIDPanel = number->gameObject();
    SceneWidgets::MakeText(number, "specialIDLabel", L("carBuy_specialID"), glm::vec2(-80, 0), glm::vec2(200, 50), 20);
    panel->specialIDText = SceneWidgets::MakeText(number, "specialIDText", "", glm::vec2(110, 0), glm::vec2(160, 50), 28);
    InputField* code = GameObject::Create("specialField", expertise)->AddComponent<InputField>();
    code->anchoredPosition = glm::vec2(60, 40);
    code->sizeDelta = glm::vec2(260, 60);
    panel->specialField = code;
    SceneWidgets::MakeButton(expertise, "Click_Expertise", L("carBuy_inspect"), glm::vec2(330, 40), glm::vec2(240, 60),
                             Call(handle, &CarBuyPanel::Click_Expertise));
    SceneWidgets::MakeText(expertise, "expertiseHint", L("carBuy_typeNumber"), glm::vec2(0, -30), glm::vec2(900, 36), 20);

    // Placed under the root, not under body, so this hint can stay visible while body is switched
    // off.
    panel->rightInformaation = Hidden(SceneWidgets::MakePanel(&root->transform(), "rightInformaation", glm::vec2(700, -420), glm::vec2(460, 60)));
    SceneWidgets::MakeText(&panel->rightInformaation->transform(), "Text", L("carBuy_carCamBack"), glm::vec2(0), glm::vec2(460, 60), 22);

    // The order matters: informationSlots[0] is the note on the trade skill and
    // informationSlots[1] the one on the damage skill.
    const char* slotKeys[] = {"carBuy_needTradeSkill", "carBuy_needDamageSkill"};
    for (int i = 0; i < 2; ++i) {
        // The notes are 36 high and 36 apart, at -420 and -456, so they touch without overlapping.
        GameObject* info = SceneWidgets::MakePanel(body, "informationSlot" + std::to_string(i), glm::vec2(0, -420 - 36.0f * i),
                                                   glm::vec2(900, 36));
        SceneWidgets::MakeText(&info->transform(), "Text", L(slotKeys[i]), glm::vec2(0), glm::vec2(900, 36), 20);
        panel->informationSlots.push_back(info);
    }
    // One badge per bargain level, all in the same place. The index picks both the text,
    // "carSell_bargainLevel0" to "carSell_bargainLevel2", and the place in bargainStates, so the
    // two must stay in step.
    for (int i = 0; i < 3; ++i) {
        GameObject* badge = SceneWidgets::MakePanel(body, "bargainState" + std::to_string(i), glm::vec2(0, 470), glm::vec2(500, 40));
        SceneWidgets::MakeText(&badge->transform(), "Text", L("carSell_bargainLevel" + std::to_string(i)), glm::vec2(0),
                               glm::vec2(500, 40), 22);
        panel->bargainStates[static_cast<std::size_t>(i)] = badge;
    }
    // Captures by reference, which is fine because it is called only inside this function and
    // never stored.
    auto badge = [&](const std::string& name, const std::string& key, glm::vec2 at) {
        GameObject* b = SceneWidgets::MakePanel(body, name, at, glm::vec2(400, 36));
        SceneWidgets::MakeText(&b->transform(), "Text", L(key), glm::vec2(0), glm::vec2(400, 36), 20);
        return b;
    };
    // The inspected and not inspected pairs share their places, so one pair should be visible at a
    // time. Each description sits 36 lower, exactly one badge height.
    panel->acceptForm = badge("acceptForm", "carBuy_inspected", glm::vec2(-600, 440));
    panel->acceptFormDesc = badge("acceptFormDesc", "carBuy_inspectedDesc", glm::vec2(-600, 404));
    panel->notAcceptForm = badge("notAcceptForm", "carBuy_notInspected", glm::vec2(-600, 440));
    panel->notAcceptFormDesc = badge("notAcceptFormDesc", "carBuy_notInspectedDesc", glm::vec2(-600, 404));
    panel->feelText = SceneWidgets::MakeText(body, "feelText", "", glm::vec2(620, 440), glm::vec2(420, 36), 22);

    panel->tradeSkill = ShippedSkill("trade");
    panel->trade1Skill = ShippedSkill("trade1");
    panel->trade2Skill = ShippedSkill("trade2");
    panel->showDamageSkill = ShippedSkill("showDamage");
    // Needs the handle made above, because the report's back button calls into this panel.
    panel->expertiseRaport = BuildReport(main, handle);

    // The head-up badge of an open car market.
    if (Transform* ui = main->parent())
        if (UI_Manager* manager = ui->gameObject()->GetComponent<UI_Manager>()) {
            // Built only when main's parent carries a UI_Manager; without one the rest of the
            // interface still works and no badge is created.
            GameObject* market = SceneWidgets::MakePanel(main, "carTradeAreaPanel", glm::vec2(-820, 420), glm::vec2(240, 50));
            SceneWidgets::MakeText(&market->transform(), "Text", L("carMarket_open"), glm::vec2(0), glm::vec2(240, 50), 22);
            manager->miniPanels.carTradeAreaPanel = Hidden(market);
        }
    root->SetActive(false);
}
