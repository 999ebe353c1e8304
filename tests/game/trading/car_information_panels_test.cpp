// The car views: the car panel opened for a car (condition hidden without the skill until the car
// is bought), the damage diagram's shares, and the price gauge's bands and needle.

#include "game/cars/car_creator.h"
#include "game/trading/car_damage_panel.h"
#include "game/trading/car_information_panel.h"
#include "game/trading/car_panel.h"
#include "game/trading/show_car_price.h"
#include "platform/core/log.h"
#include "platform/widgets/widget.h"
#include "tests/game/trading/trading_scene.h"

namespace {
// Checks the views that show a car's figures: the car panel opened through the UI event, the
// damage diagram filled from a bare record, and the price gauge built from loose objects without a
// scene panel. Each view is given its own Skill object, so a test can lock or open the figures
// without touching the game's skills. The panel test reads texts from the widget tree after some
// game time; the diagram and the gauge are read directly after Init.
constexpr const char* kCarPanel = "GameCanvas/CarPanel/";

// Takes a path below the car panel and returns the text of the widget there.
std::string TextAt(const std::string& below) { return UIQuery::TextOf(std::string(kCarPanel) + below); }
}  // namespace

TEST_F(TradingSceneTest, TheCarPanelHidesASellersCarsConditionWithoutTheSkillAndShowsItOnceBought) {
    CarPanel* carPanel = dynamic_cast<CarPanel*>(UI_Manager::GetPanel(UI_Manager::State::CarInfo));
    ASSERT_NE(carPanel, nullptr);
    // Both skills start locked and stay so for the whole test, so what appears later comes from
    // the purchase and not from a skill.
    Skill damageSkill, carDamageSkill;
    carPanel->carInformationPanel->showCarDamageSkill = &carDamageSkill;
    carPanel->carDamagePanel->showDamageSkill = &damageSkill;

    Car* seller = Spawn(Model());
    seller->SetupBuyableCar(nullptr);
    Engine::Get().RunSeconds(0.1);
    // Written after the setup has had time to run, so the setup cannot replace the value.
    seller->carData.damageValue = 42.7f;
    EventManager::UIEvents.OpenCarInfoPanel.Invoke(seller);
    ASSERT_EQ(ui->state, UI_Manager::State::CarInfo);
    Engine::Get().RunSeconds(2);
    EXPECT_EQ(TextAt("carInformationPanel/damageText"), "?");
    EXPECT_EQ(TextAt("carInformationPanel/fuelText"), "?");
    EXPECT_FLOAT_EQ(carPanel->carInformationPanel->damageFillAmount->fillAmount, 0);
    EXPECT_EQ(TextAt("carInformationPanel/buyPricePanel/buyPriceText"), "-");
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find(std::string(kCarPanel) + "carDamagePanel/lockPanel")));
    EXPECT_FALSE(carPanel->carInformationPanel->iconButton->interactable);

    ASSERT_TRUE(UIQuery::Click(std::string(kCarPanel) + "Close"));
    EXPECT_EQ(ui->state, UI_Manager::State::Game);

    // The purchase is imitated by filling in the price and the expenses; the panel has to be
    // opened again to show them.
    seller->carData.buyPrice = 5000;
    seller->carData.expenseIncurred = 250;
    EventManager::UIEvents.OpenCarInfoPanel.Invoke(seller);
    Engine::Get().RunSeconds(2);
    // The text drops the fraction, 42.7 becoming 42, while the bar keeps it as 0.427.
    EXPECT_EQ(TextAt("carInformationPanel/damageText"), "%42");
    EXPECT_NEAR(carPanel->carInformationPanel->damageFillAmount->fillAmount, 0.427f, 1e-4f);
    EXPECT_EQ(TextAt("carInformationPanel/buyPricePanel/buyPriceText"), "5,000 $");
    EXPECT_EQ(TextAt("carInformationPanel/expenseIncurredPanel/expenseIncurredText"), "250 $");
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(std::string(kCarPanel) + "carInformationPanel/sellPricePanel")));
    EXPECT_FALSE(UIQuery::IsShown(UIQuery::Find(std::string(kCarPanel) + "carDamagePanel/lockPanel")));
    EXPECT_TRUE(carPanel->carInformationPanel->iconButton->interactable);
}

TEST_F(TradingSceneTest, TheDamageDiagramSharesTheCarsDamageAmongItsDamagedPartsAndSkipsPartsItDoesNotDraw) {
    CarDamagePanel* diagram = panel->carDamagePanel.get();
    ASSERT_EQ(diagram->parts.size(), 14u);
    Skill skill;
    skill.isLock = false;
    diagram->showDamageSkill = &skill;
    CarData record = CarData::CreateCopyData(Model());
    record.damageValue = 40;
    auto damaged = [](Car_CarPartID id) { return std::make_shared<Car_CarPart>(Car_CarPart{id, Car_CarPartState::Changed}); };

    diagram->Init(record);
    // The record has a damage of 40 but lists no damaged part, so there is nothing to share it
    // among and each label stays empty.
    for (const auto& p : diagram->parts) EXPECT_EQ(p.damageText->text, "") << int(p.part.id);

    record.damagedParts = {damaged(Car_CarPartID::Hood)};
    diagram->Init(record);
    // A single damaged part carries the whole 40.
    EXPECT_EQ(diagram->FindPart(Car_CarPartID::Hood)->damageText->text, "%40");
    EXPECT_EQ(diagram->FindPart(Car_CarPartID::Hood)->carPartImage->color, diagram->changedColor);

    record.damagedParts = {damaged(Car_CarPartID::Hood), damaged(Car_CarPartID::Roof), damaged(Car_CarPartID::Body)};
    record.paintedParts = {std::make_shared<Car_CarPart>(Car_CarPart{Car_CarPartID::Trunk, Car_CarPartState::Painted})};
    diagram->Init(record);
    float sum = 0;
    for (const auto& p : diagram->parts) sum += p.damageValue;
    // With three parts the shares must still add up to 40. How they are divided is left open, and
    // the tolerance covers float rounding.
    EXPECT_NEAR(sum, 40, 1e-3f);
    EXPECT_EQ(diagram->FindPart(Car_CarPartID::Trunk)->carPartImage->color, diagram->paintedColor);

    // The pointer over the diagram shows the shares.
    EXPECT_FALSE(diagram->FindPart(Car_CarPartID::Hood)->damageText->gameObject()->activeSelf());
    diagram->OnPointerEnter();
    EXPECT_TRUE(diagram->FindPart(Car_CarPartID::Hood)->damageText->gameObject()->activeSelf());
    diagram->OnPointerExit();
    EXPECT_FALSE(diagram->FindPart(Car_CarPartID::Hood)->damageText->gameObject()->activeSelf());

    // The record still lists the Roof as damaged while the diagram no longer draws it. Init has to
    // log the part and carry on, which the Hood's colour shows.
    std::erase_if(diagram->parts, [](const CarDamagePanel::PartItem& p) { return p.part.id == Car_CarPartID::Roof; });
    diagram->Init(record);
    EXPECT_TRUE(Log::Contains("no part Roof; skipped"));
    EXPECT_EQ(diagram->FindPart(Car_CarPartID::Hood)->carPartImage->color, diagram->changedColor);
}

TEST_F(TradingSceneTest, ThePriceGaugeShowsFiveBandsAndPointsTheNeedleWithinThem) {
    GameObject* go = GameObject::Create("Gauge");
    ShowCarPrice* gauge = go->AddComponent<ShowCarPrice>();
    Text* texts[5];
    // The labels are created here and wired to the gauge by hand, from the lowest band to the
    // highest.
    for (int i = 0; i < 5; ++i) texts[i] = GameObject::Create("band", &go->transform())->AddComponent<Text>();
    gauge->lowPriceText = texts[0];
    gauge->lowAverageText = texts[1];
    gauge->averageText = texts[2];
    gauge->upAverageText = texts[3];
    gauge->highAverageText = texts[4];
    gauge->group = go->AddComponent<CanvasGroup>();
    gauge->point = GameObject::Create("needle", &go->transform());
    Skill skill;
    gauge->bestPriceSkill = &skill;

    CarData record = CarData::CreateCopyData(Model());
    record.marketValue = 10000;  // 14,000 in the middle of the bands
    // Other costs and wear are set to zero so that the bands depend on the market value alone.
    record.modifiedIncurred = record.damageValue = record.paintValue = 0;

    // With the skill locked, even a price in the middle of the scale gives only question marks,
    // the resting needle and a faded group.
    gauge->Init(record, 14000);
    for (Text* t : texts) EXPECT_EQ(t->text, "?");
    EXPECT_FLOAT_EQ(gauge->needleAngle, ShowCarPrice::kLockedNeedle);
    EXPECT_FLOAT_EQ(gauge->group->alpha, ShowCarPrice::kLockedAlpha);

    skill.isLock = false;
    const struct {
        // The scale runs from 9800 to 18200, a width of 8400, over half a turn to -180 degrees. A
        // price of 11900 lies 2100 along it, a quarter, so the needle is at -45; 14000 is half
        // way, at -90. Prices outside the scale, such as 5000 and 30000, stop at its ends.
        float price, angle;
    } needles[] = {{14000, -90}, {9800, 0}, {5000, 0}, {18200, -180}, {30000, -180}, {11900, -45}};
    for (const auto& n : needles) {
        gauge->Init(record, n.price);
        EXPECT_NEAR(gauge->needleAngle, n.angle, 1e-2f) << n.price;
    }
    // The limits are shares of the middle price of 14000: 9800 is 70 percent, 11900 is 85, 13020
    // is 93, 14980 is 107, 16100 is 115 and 18200 is 130.
    EXPECT_EQ(texts[0]->text, "9,800 $-11,900 $");
    EXPECT_EQ(texts[2]->text, "13,020 $-14,980 $");
    EXPECT_EQ(texts[4]->text, "16,100 $-18,200 $");
    EXPECT_FLOAT_EQ(gauge->group->alpha, 1);

    // A worthless car gives empty bands: the needle stays at the start instead of dividing by zero.
    record.marketValue = 0;
    gauge->Init(record, 500);
    EXPECT_FLOAT_EQ(gauge->needleAngle, 0);
    // A range whose two ends are equal gives an offset of 0.
    EXPECT_FLOAT_EQ(ShowCarPrice::GetOffest(5, 5, 5), 0);
}
