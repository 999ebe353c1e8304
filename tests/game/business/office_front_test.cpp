// The office in the running town: its door opens and closes the business, its upgrade page sells
// one level at a time, and its sign is edited, paid for, restored and lit at night.

#include "game/business/office.h"
#include "game/business/office_door.h"
#include "game/business/office_sign.h"
#include "game/business/security_office_door.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/exp_data.h"
#include "game/scenes/scene_test_support.h"
#include "game/scenes/trading_interface.h"
#include "platform/core/engine.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/widgets/input_field.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "platform/widgets/color_picker.h"
#include "platform/widgets/ui_query.h"
#include "platform/widgets/widget.h"

namespace {

// Loads the town scene, then works the office the way a player does: through its door, its upgrade
// page and its sign page. After each step the office's state, the cash and the shown texts are
// compared. SetUp must leave a live office and a cash manager behind, because the tests use both
// without asking again. ShowPage has to run before a page's controls are clicked or typed into,
// and Page builds the paths they are found by. Tests that pay set the cash themselves, so every
// balance is known exactly.
class OfficeFrontTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Load(kTownScene);
        Seconds(2);
        // The office is asked for through the event, so the scene must be loaded first. A fatal
        // assertion in SetUp keeps GoogleTest from running the test body, which may therefore use
        // the pointer directly.
        office = EventManager::OfficeEvents.Office.Invoke();
        ASSERT_NE(office, nullptr);
        ASSERT_TRUE(CashManager::cash);
    }
    // Shows one page of the office computer's screen, as the computer does.
    static void ShowPage(const std::string& page, bool show = true) {
        GameObject* screen = UIQuery::Find(std::string("GameCanvas/") + TradingInterface::kOfficeScreen);
        ASSERT_NE(screen, nullptr);
        // The screen is switched on even when show is false. Hiding a page thus closes that page
        // alone and leaves the computer's screen up.
        screen->SetActive(true);
        UIQuery::Find(Page(page))->SetActive(show);
    }
    static std::string Page(const std::string& below) {
        return std::string("GameCanvas/") + TradingInterface::kOfficeScreen + "/" + below;
    }
    // Spells the sign from the names of its letter objects, with "#" for an empty entry. A
    // character that has no letter object adds no entry, so the result can be shorter than the
    // office's name.
    static std::string Letters(const OfficeSign& sign) {
        std::string out;
        for (const Ref<GameObject>& letter : sign.currentLetter) out += letter ? letter->name() : "#";
        return out;
    }

    // Borrowed from the loaded scene; the fixture never deletes it.
    Office* office = nullptr;
};

}  // namespace

TEST_F(OfficeFrontTest, TheDoorOpensAndClosesTheOfficeForCustomers) {
    // The test puts its own text in place of the one the office writes to, so it can read the line
    // without looking through the interface.
    Text* state = GameObject::Create("officeStateText")->AddComponent<Text>();
    office->officeStateText = state;
    GameObject* doorObject = GameObject::Find("OfficeDoor");
    ASSERT_NE(doorObject, nullptr);
    OfficeDoor* door = doorObject->GetComponent<OfficeDoor>();
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(office->isOpen);
    // The ID names what the next interaction will do, not the present state: a closed office
    // offers Open_Office.
    EXPECT_EQ(door->Interact_ID(), IInteractable::InteractID::Open_Office);

    door->OnInteract();
    EXPECT_TRUE(office->isOpen);
    EXPECT_EQ(door->Interact_ID(), IInteractable::InteractID::Close_Office);
    EXPECT_EQ(state->text, "Office is <color=green><b>Open</b></color>");
    // State, ID and text change at once, but the door swings over time, so its angle is read only
    // after a second.
    Seconds(1);
    EXPECT_NEAR(doorObject->transform().localEulerAngles().y, OfficeDoor::kOpenAngle, 0.5f);

    door->OnInteract();
    EXPECT_FALSE(office->isOpen);
    EXPECT_EQ(door->Interact_ID(), IInteractable::InteractID::Open_Office);
    EXPECT_EQ(state->text, "Office is <color=red><b>Close</b></color>");
}

TEST_F(OfficeFrontTest, AnUpgradeTakesExactlyItsPriceRaisesOneLevelAndNeverSkipsOne) {
    std::vector<ExpData_ExpType> exp;
    // The listener is keyed by the fixture and writes to a local vector. It has to be removed
    // under the same key before that vector goes out of scope.
    EventManager::SkillEvents.AddExp.Add(this, [&](ExpData_ExpType t) { exp.push_back(t); });
    ASSERT_GE(office->officesPrices.size(), 3u);
    ASSERT_GE(office->towPrices.size(), 1u);
    const float level1 = office->officesPrices[1];
    // The sum covers one office level and one tow slot with 100 to spare. The balance should read
    // towPrices[0] + 100 after the first purchase and 100 after the second.
    CashManager::cash->cash = level1 + office->towPrices[0] + 100;
    ShowPage("OfficePanel");
    Button* first = UIQuery::Find(Page("OfficePanel/UpgradeOffice0"))->GetComponent<Button>();
    Button* second = UIQuery::Find(Page("OfficePanel/UpgradeOffice1"))->GetComponent<Button>();
    Button* third = UIQuery::Find(Page("OfficePanel/UpgradeOffice2"))->GetComponent<Button>();
    // Level 0 is owned from the start, so its button is dead and shows the bought text. The next
    // level is enlarged to 1.1 and the one after it is dimmed to 0.6.
    EXPECT_FALSE(first->interactable);
    EXPECT_EQ(UIQuery::TextOf(Page("OfficePanel/officePrice0")), Localization::Get("office_levelBought"));
    EXPECT_EQ(UIQuery::TextOf(Page("OfficePanel/officePrice1")), "<b>" + TQHelper::GetFormatWithDollar(level1) + "</b>");
    EXPECT_NEAR(second->transform().localScale().x, 1.1f, 1e-5f);
    EXPECT_FLOAT_EQ(third->GetComponent<CanvasGroup>()->alpha, 0.6f);

    // The third building cannot be bought before the second.
    ASSERT_TRUE(UIQuery::Click(Page("OfficePanel/UpgradeOffice2")));
    // The click does reach the button, so the refusal comes from the purchase itself: level 2
    // needs level 1, and neither the level nor the cash moves.
    EXPECT_EQ(office->subOfficeIndex, 0);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, level1 + office->towPrices[0] + 100);

    ASSERT_TRUE(UIQuery::Click(Page("OfficePanel/UpgradeOffice1")));
    EXPECT_EQ(office->subOfficeIndex, 1);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, office->towPrices[0] + 100);
    EXPECT_EQ(exp, std::vector<ExpData_ExpType>{ExpData_ExpType::upgradeOffice1});
    EXPECT_FALSE(UIQuery::Click(Page("OfficePanel/UpgradeOffice1")));  // bought: a tick, not usable
    // Once level 1 is bought, the enlarged size moves on to the next level for sale.
    EXPECT_NEAR(third->transform().localScale().x, 1.1f, 1e-5f);
    // Not enough money for the next building: nothing changes.
    ASSERT_TRUE(UIQuery::Click(Page("OfficePanel/UpgradeOffice2")));
    // The cash is now towPrices[0] + 100, so this step relies on officesPrices[2] being higher
    // than that.
    EXPECT_EQ(office->subOfficeIndex, 1);

    ASSERT_TRUE(UIQuery::Click(Page("OfficePanel/UpgradeTow0")));
    // Tow slots count from 0, so the first purchase gives 0 rather than 1.
    EXPECT_EQ(office->towSlotID, 0);
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 100);
    EXPECT_EQ(exp.back(), ExpData_ExpType::upgradeTowSlot1);
    EventManager::SkillEvents.AddExp.Remove(this);
}

TEST_F(OfficeFrontTest, TheSignIsPreviewedPaidForRestoredAndLitAtNight) {
    OfficeSign* sign = office->signPanel.get();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(Letters(*sign), "torvane");
    ShowPage("SignPanel");
    EXPECT_EQ(UIQuery::Find(Page("SignPanel/nameField"))->GetComponent<InputField>()->text, "torvane");

    // An update costs 10, as the later drop from 100 to 90 shows, so 5 is too little to pay for
    // one.
    CashManager::cash->cash = 5;
    ASSERT_TRUE(UIQuery::Click(Page("SignPanel/ClickUpdateButton")));  // nothing changed yet
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 5);
    ASSERT_TRUE(UIQuery::Type(Page("SignPanel/nameField"), "Alİ OtIo?"));
    // The preview follows the typing before anything is paid. Nine characters become seven
    // lower-case letters, since neither the blank nor "?" gets an object.
    EXPECT_EQ(Letters(*sign), "alıotıo");  // both capital Is take the dotless i; "?" has no letter
    ASSERT_TRUE(UIQuery::Click(Page("SignPanel/ClickUpdateButton")));
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 5);
    // A refused payment leaves the stored name alone, although the sign already shows the new one.
    EXPECT_EQ(office->officeName, "torvane");

    CashManager::cash->cash = 100;
    ASSERT_TRUE(UIQuery::Click(Page("SignPanel/ClickUpdateButton")));
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 90);
    // The name is stored as typed, with its capitals, blank and "?"; only the letters on the sign
    // are reduced.
    EXPECT_EQ(office->officeName, "Alİ OtIo?");
    EXPECT_FALSE(office->readyToPay);

    // The gap of the blank keeps its place in the line.
    ASSERT_EQ(sign->currentLetter.size(), 7u);
    const float step = office->letterSpace;
    // Entries 2 and 3 are the letters on either side of the blank, "ı" and "o". They are
    // neighbours in the list but two steps apart on the sign: with a letterSpace of 0.6 the
    // distance is 1.2.
    EXPECT_NEAR(sign->currentLetter[3]->transform().position().x - sign->currentLetter[2]->transform().position().x,
                2 * step, 1e-3f);

    ASSERT_TRUE(UIQuery::Type(Page("SignPanel/nameField"), "Other"));
    EXPECT_EQ(Letters(*sign), "other");
    ShowPage("SignPanel", false);  // left without paying
    // Hiding the page drops the unpaid preview; the short wait gives the sign time to return to
    // the paid name.
    Seconds(0.1);
    EXPECT_EQ(Letters(*sign), "alıotıo");
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 90);

    // The running town has to have filled this seam, as the test calls it directly to switch
    // between night and day.
    ASSERT_TRUE(OfficeSeams::signLook);
    OfficeSeams::signLook(true);
    // The same renderer is read after both switches, so the look has to change on the existing
    // letter.
    const Renderer* letter = sign->currentLetter[0]->GetComponentInChildren<Renderer>();
    EXPECT_EQ(letter->material().GetColor(OfficeSign::kEmissive), Color(15, 15, 15, 15));
    for (const Ref<Light>& light : sign->lights) EXPECT_TRUE(light->enabled());
    OfficeSeams::signLook(false);
    EXPECT_EQ(letter->material().GetColor(OfficeSign::kEmissive), Color::black());
    for (const Ref<Light>& light : sign->lights) EXPECT_FALSE(light->enabled());
}

TEST_F(OfficeFrontTest, TheSignsColourIsPickedOrTypedAndEachFollowsTheOther) {
    // Set before the page is shown, because the picker takes its starting colour from the
    // committed one.
    office->letterColorHEX = "FF0000";
    ShowPage("SignPanel");
    ColorPicker* picker = UIQuery::Find(Page("SignPanel/colorPicker"))->GetComponent<ColorPicker>();
    InputField* field = UIQuery::Find(Page("SignPanel/colorField"))->GetComponent<InputField>();
    ASSERT_TRUE(picker && field);
    EXPECT_EQ(TQHelper::GetHexByColor(picker->color()), "FF0000") << "starts at the committed colour";
    EXPECT_FALSE(office->readyToPay) << "showing the page is no edit";

    // One pick must reach both the pending colour and the text field: blue (0, 0, 1) becomes
    // "0000FF", six digits without a "#".
    picker->setColor(Color(0, 0, 1, 1));  // as the pointer picks it
    EXPECT_EQ(office->tempColor, "0000FF");
    EXPECT_EQ(field->text, "0000FF");
    EXPECT_TRUE(office->readyToPay);

    // Now the other way round: a valid typed colour moves the picker as well as the pending
    // colour.
    ASSERT_TRUE(UIQuery::Type(Page("SignPanel/colorField"), "00FF00"));
    EXPECT_EQ(office->tempColor, "00FF00");
    EXPECT_EQ(TQHelper::GetHexByColor(picker->color()), "00FF00");
    ASSERT_TRUE(UIQuery::Type(Page("SignPanel/colorField"), "green"));
    EXPECT_EQ(office->tempColor, "00FF00") << "a text that is no colour changes nothing";
    EXPECT_EQ(TQHelper::GetHexByColor(picker->color()), "00FF00");

    CashManager::cash->cash = 100;
    ASSERT_TRUE(UIQuery::Click(Page("SignPanel/ClickUpdateButton")));
    // Paying is what turns the pending colour into the committed one.
    EXPECT_EQ(office->letterColorHEX, "00FF00");
    ShowPage("SignPanel", false);
    picker->setColor(Color(1, 1, 1, 1));  // a hidden page no longer listens
    EXPECT_EQ(office->letterColorHEX, "00FF00");
    EXPECT_FALSE(office->readyToPay);
}

TEST_F(OfficeFrontTest, ASlidingDoorMovesBetweenItsTwoPlaces) {
    GameObject* go = GameObject::Create("SlidingDoor");
    SecurityOfficeDoor* door = go->AddComponent<SecurityOfficeDoor>();
    // SetClose and SetOpen take the place where the object stands at the time of the call, so it
    // must be moved between them: closed at x = 0, open at x = 2.
    door->SetClose();
    go->transform().setLocalPosition({2, 0, 0});
    door->SetOpen();
    // The object still stands at its open place, so it is sent back first; the next interaction
    // then opens it.
    door->GoClose();
    door->OnInteract();
    // The ID flips as soon as the door is used, while the slide itself needs time and is measured
    // after 1.2 seconds.
    EXPECT_EQ(door->Interact_ID(), IInteractable::InteractID::Close);
    Seconds(1.2);
    EXPECT_NEAR(go->transform().localPosition().x, 2, 1e-4f);
    door->OnInteract();
    EXPECT_EQ(door->Interact_ID(), IInteractable::InteractID::Open);
    Seconds(1.2);
    EXPECT_NEAR(go->transform().localPosition().x, 0, 1e-4f);
}
