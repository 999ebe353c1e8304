/*
 * Sets up the tuning business in two separate halves: the bay in the world and the panel on the
 * canvas. BuildTuningShop reads the shop's data, places the area's parts around the layout's
 * anchor, hands the prices to the TuningArea and lastly registers it with the AreaManager.
 * BuildTuningPanel creates five tabs with their pages, then fills the pages by index, so the tab
 * order and the page numbers must stay in step. Widget callbacks hold Ref handles and look the
 * target up when they run, so a click or an edit only passes a request on to the panel, a slot or
 * the colour picker. The two builders share no objects, only the shipped car data that tells how
 * many wheel models there are.
 */
#include "game/scenes/town_tuning_shop.h"

#include <array>
#include <optional>

#include "game/business/area_manager.h"
#include "game/business/tuning_area.h"
#include "game/business/tuning_light_picker.h"
#include "game/business/tuning_panel.h"
#include "game/business/tuning_slot.h"
#include "game/cars/car_number_plate.h"
#include "game/cars/car_trigger.h"
#include "game/cars/car_tuning.h"
#include "game/cars/cars_data.h"
#include "game/cars/car_creator.h"
#include "game/frame/skill_data.h"
#include "game/scenes/scene_parts.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/service_bay_parts.h"
#include "game/scenes/shipped_data.h"
#include "game/scenes/town_layout.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace {

using SceneParts::Child;
using SceneParts::Look;

using CarKit = CarData::CarKit;

std::string L(const std::string& key) { return Localization::Get(key); }

// Turns a call on the panel into a button handler. The closure keeps its own copy of the handle
// and of f, since it outlives the function that builds the button, and it asks the handle for the
// panel at each click; once that gives null, the click does nothing.
template <class F>
std::function<void()> Call(const Ref<TuningPanel>& handle, F f) {
    return [handle, f] {
        if (TuningPanel* p = handle.get()) f(*p);
    };
}

// The headlight colours the shop offers.
const std::array<::Color, 8> kLightColours = {{
    {1, 1, 0.9f}, {1, 1, 1}, {0.7f, 0.85f, 1}, {0.3f, 0.5f, 1}, {1, 0.85f, 0.3f}, {0.3f, 1, 0.5f}, {1, 0.3f, 0.3f}, {0.8f, 0.4f, 1},
}};

}  // namespace

TuningShopData TuningShopData::Shipped() {
    TuningShopData data = ReadShippedData<TuningShopData>("TuningShop", "business/tuning_shop.json");
    // Eight is one price for each kit row that BuildTuningPanel makes. Prices belong to kits by
    // position, so a list of seven could not tell which kit lacks its price.
    if (data.kitPrices.size() != 8) {
        Log::Error("TuningShop: kitPrices must hold 8 prices, not " + std::to_string(data.kitPrices.size()) +
                   "; the built-in prices are used");
        // A fresh TuningShopData carries the member defaults, so only the kit prices are replaced;
        // the other values read from the file stay in force.
        data.kitPrices = TuningShopData{}.kitPrices;
    }
    return data;
}

// Builds the bay under the area's root, so the positions below are relative to the anchor. A
// missing anchor ends the call before any object is made. The "ServiceAreas" group and the
// "AreaManager" object have to exist beforehand to be used: without the group the area gets no
// parent, and without the manager it is built but not listed.
void BuildTuningShop(const TownLayout& layout) {
    const TuningShopData data = TuningShopData::Shipped();
    const TownLayout::Point* anchor = ServiceBayParts::FindAnchor(layout, data.anchor, "TuningShop", "the tuning bay");
    if (!anchor) return;
    GameObject* group = GameObject::Find("ServiceAreas");
    auto* area = ServiceBayParts::MakeArea<TuningArea>("TuningArea", *anchor, group ? &group->transform() : nullptr);
    GameObject* root = area->gameObject();

    // Centred 1.5 up and 3 high, the trigger reaches from the ground to y = 3, over the same 3.4
    // by 6 footprint as the floor below it.
    ServiceBayParts::AddCarTrigger(*area, {0, 1.5f, 0}, {3.4f, 3.0f, 6.0f});
    // Half of the 0.01 thickness is added to the height, so the slab's underside lies at the
    // anchor's level and its top just above it.
    Look(Child(root, "BayFloor", {0, 0.005f, 0}), Renderer::Shape::Box, {3.4f, 0.01f, 6.0f}, Color(0.2f, 0.22f, 0.3f));
    area->carParent = Child(root, "CarParent", {0, 0.45f, 0});

    ServiceBayParts::AddAttendant(*area, "TuningMaster", "MasterBody", {-2.4f, 0, 3.8f}, 0, Color(0.1f, 0.1f, 0.12f));
    ServiceBayParts::AddShowCarCam(*area, {4.5f, 2.5f, -5.0f});
    // The camera stands at the height of the plate stand, 1.5 units from it along z (-5.0 against
    // -3.5). Moving one means moving the other. Both are created switched off, and the area keeps
    // them to switch on.
    GameObject* plateCam = Child(root, "PlateCam", {0, 1.0f, -5.0f}, 0);
    plateCam->AddComponent<Camera>()->depth = 5;
    plateCam->SetActive(false);
    area->plateCam = plateCam;
    // The shop's own plate on a stand, where the plate camera looks.
    GameObject* stand = Child(root, "PlatePreview", {0, 1.0f, -3.5f});
    Renderer* plateLook = Look(Child(stand, "PlateBoard", {0, 0, 0}), Renderer::Shape::Box, {0.52f, 0.11f, 0.01f},
                               Color(0.95f, 0.95f, 0.95f));
    // The plate component sits on the stand while the board that is drawn is its child, so the
    // renderer has to be assigned by hand.
    CarNumberPlate* plate = stand->AddComponent<CarNumberPlate>();
    plate->renderer = plateLook;
    stand->SetActive(false);
    area->plate = stand;

    area->kitSound = SceneParts::Sound(root, "kitSound", data.kitSound, false);

    // A price gets from the file to the bay in three steps: the member of TuningShopData, its
    // entry in Fields, and the assignment here. A new price needs all three, or the area keeps its
    // own default.
    area->kitPrices = data.kitPrices;
    area->kitPricesDiscount = data.kitPricesDiscount;
    area->wheelPrices = data.wheelPrices;
    area->wheelPricesDiscount = data.wheelPricesDiscount;
    area->suspensionPrice = data.suspensionPrice;
    area->suspensionDiscount = data.suspensionDiscount;
    area->lightPrice = data.lightPrice;
    area->lightDiscound = data.lightDiscound;
    area->platePrice = data.platePrice;
    area->plateDiscound = data.plateDiscound;
    // The skill is looked up by the id in the data. An unknown id gives null, which is stored as
    // it is; the warning is logged and building goes on.
    area->priceSkill = SkillData::Shipped().GetSkill(data.priceSkill);
    if (!area->priceSkill)
        Log::Warning("TuningShop: the skill \"" + data.priceSkill + "\" is not in the skill tree; the prices stay whole");
    // Without a car creator the count is 0, so the check below passes for a price list of any
    // length. With the six built-in prices and eight rim models, the warning would name 8 models
    // and 6 prices. Spare prices beyond the models raise no warning.
    const std::size_t rims = CarsData::Shipped().carCreator ? CarsData::Shipped().carCreator->carWheelPrefab.rimModels.size() : 0;
    if (area->wheelPrices.size() < rims)
        Log::Warning("TuningShop: " + std::to_string(rims) + " wheel models but " + std::to_string(area->wheelPrices.size()) +
                     " prices; the others are not for sale");

    // Registered last, when the area's objects, sound, prices and skill are in place, so the
    // manager never lists a half-filled area.
    if (GameObject* managerObject = GameObject::Find("AreaManager"))
        if (AreaManager* manager = managerObject->GetComponent<AreaManager>()) manager->areas.push_back(area);
}

// Builds the panel from the outside in: the frame, the tabs with their empty pages, the content of
// pages 0 to 4, the close button. The tab loop must run first because the later blocks take their
// parent from panel->panels by index. The panel's pointers are filled along the way, and the root
// is hidden at the end.
void BuildTuningPanel(Transform* canvas) {
    const auto frame = ServiceBayParts::MakeFrame<TuningPanel>(canvas, "TuningPanel", glm::vec2(1400, 860));
    TuningPanel* panel = frame.panel;
    const Ref<TuningPanel> handle = frame.handle;
    Transform* t = frame.t;

    SceneWidgets::MakeText(t, "tuningTitle", L("tuning_title"), glm::vec2(0, 385), glm::vec2(1000, 60), 36);
    // The position here is the page number: kits 0, suspension 1, light 2, plate 3, wheels 4.
    // SelectPanel gets the same number and the blocks below read panels[0] to panels[4], so a
    // reordering has to be made in each place. The name also forms the text key, as in
    // "tuning_kitsTab", and the page's name, "kitsTabPanel".
    const char* tabs[] = {"kitsTab", "suspensionTab", "lightTab", "plateTab", "wheelTab"};
    for (int i = 0; i < 5; ++i) {
        // The tabs are centred at -520, -260, 0, 260 and 520; at 240 wide they leave gaps of 20.
        SceneWidgets::MakeButton(t, tabs[i], L(std::string("tuning_") + tabs[i]), glm::vec2(-520 + 260 * i, 310),
                                 glm::vec2(240, 56), Call(handle, [i](TuningPanel& p) { p.SelectPanel(i); }));
        // The five pages take the same rectangle, so showing two at once would lay one over the
        // other.
        panel->panels.push_back(SceneWidgets::MakePanel(t, std::string(tabs[i]) + "Panel", glm::vec2(0, -40), glm::vec2(1300, 640)));
    }

    // Kits: one row per kit, in the slot order of the shop.
    Transform* kits = &panel->panels[0]->transform();
    // The same order as the kit prices in TuningShopData. The loop also sorts the kits into groups
    // by position, so a kit can't be moved without checking the limits 3 and 6 below.
    const CarKit order[] = {CarKit::DefaultKit, CarKit::RacingKit, CarKit::DriftKit, CarKit::ABS,
                            CarKit::TCS,        CarKit::ESP,       CarKit::Turbo,    CarKit::Nos};
    for (int i = 0; i < 8; ++i) {
        // The enum's name serves as the row's object name and as the end of its text key: ABS
        // reads "carKit_ABS". Renaming an enum member therefore needs a new text key too.
        const std::string kitName(CarEnumName(order[i]));
        // Rows are 72 apart and 64 high. The first is centred at 270 and the eighth at 270 - 72 *
        // 7 = -234, so its lower edge at -266 stays inside the page's half height of 320.
        GameObject* row = SceneWidgets::MakePanel(kits, kitName, glm::vec2(0, 270 - 72 * i), glm::vec2(1100, 64));
        TuningSlot* slot = row->AddComponent<TuningSlot>();
        slot->kit = order[i];
        slot->tuningPanel = panel;
        Transform* r = &row->transform();
        slot->kitName = SceneWidgets::MakeText(r, "kitName", L("carKit_" + kitName), glm::vec2(-350, 0), glm::vec2(380, 60), 26);
        // Buying goes straight to the row's own slot, which knows its kit, so this handler holds
        // the slot and not the panel.
        const Ref<TuningSlot> slotHandle(slot);
        Button* buy = SceneWidgets::MakeButton(r, "buyButton", "", glm::vec2(120, 0), glm::vec2(260, 56), [slotHandle] {
            if (TuningSlot* s = slotHandle.get()) s->Buy();
        });
        slot->buyButton = buy->gameObject();
        // The button was made with an empty label; its Text child is kept so that the label can be
        // written later. The true includes inactive children in the search.
        slot->buyButtonText = buy->gameObject()->GetComponentInChildren<Text>(true);
        // Takes exactly the buy button's place and size, so the two are alternatives for one spot.
        // The label starts hidden.
        GameObject* fitted = SceneWidgets::MakeText(r, "fittedLabel", L("tuning_fitted"), glm::vec2(120, 0), glm::vec2(260, 56), 24)
                                 ->gameObject();
        fitted->SetActive(false);
        slot->fittedLabel = fitted;
        // Rows 0 to 2 are the wheel kits and get a fit button; 3 to 5 go to steerWheelKit, 6 and 7
        // to otherKit. Because the wheel kits come first, the row number passed to SelectWheelKits
        // is also the slot's index in wheelKits: DriftKit is row 2 and wheelKits[2].
        if (i < 3) {
            slot->addButton = SceneWidgets::MakeButton(r, "addButton", L("tuning_fit"), glm::vec2(400, 0), glm::vec2(220, 56),
                                                       Call(handle, [i](TuningPanel& p) { p.SelectWheelKits(i); }))
                                  ->gameObject();
            slot->addButton->SetActive(false);
            panel->wheelKits.push_back(slot);
        } else {
            (i < 6 ? panel->steerWheelKit : panel->otherKit).push_back(slot);
        }
        // Centred at 250 and 500 wide, this text lies across the places of the buy and fit
        // buttons, so it is meant to stand instead of them and starts hidden.
        GameObject* no = SceneWidgets::MakeText(r, "notAddablePanel", L("tuning_notAddable"), glm::vec2(250, 0),
                                                glm::vec2(500, 56), 22)
                             ->gameObject();
        no->SetActive(false);
        slot->notAddablePanel = no;
    }

    // Suspension: a slider per axle.
    Transform* sus = &panel->panels[1]->transform();
    // Makes one labelled slider at height y. The outer lambda may capture by reference since it is
    // used only inside this function; the listener outlives it and so copies the handle.
    auto slider = [&](const std::string& name, const std::string& label, float y) {
        SceneWidgets::MakeText(sus, name + "Label", L(label), glm::vec2(-400, y), glm::vec2(300, 50), 26);
        Slider* s = GameObject::Create(name, sus)->AddComponent<Slider>();
        s->anchoredPosition = glm::vec2(100, y);
        s->sizeDelta = glm::vec2(600, 40);
        // The limits come from CarTuning, so the sliders offer just the range that the tuning
        // itself defines. They are set before the listener is attached, so setting them can't
        // reach the panel while its slider pointers are still unset.
        s->minValue = CarTuning::kMinSetting;
        s->maxValue = CarTuning::kMaxSetting;
        // The value is dropped: both sliders report to one handler, which has to read the sliders
        // itself.
        s->onValueChanged.AddListener([handle](float) {
            if (TuningPanel* p = handle.get()) p->OnSuspensionChanged();
        });
        return s;
    };
    panel->frontSuspension = slider("frontSuspension", "tuning_front", 150);
    panel->rearSuspension = slider("rearSuspension", "tuning_rear", 50);
    panel->suspensionPriceTxt = SceneWidgets::MakeText(sus, "suspensionPriceTxt", "", glm::vec2(0, -80), glm::vec2(500, 50), 30);
    panel->suspensionRestoreBttn = SceneWidgets::MakeButton(sus, "suspensionRestoreBttn", L("tuning_restore"), glm::vec2(-160, -180),
                                                            glm::vec2(260, 60), Call(handle, [](TuningPanel& p) { p.RestoreSuspension(); }));
    panel->suspensionBuyBttn = SceneWidgets::MakeButton(sus, "suspensionBuyBttn", L("tuning_buy"), glm::vec2(160, -180),
                                                        glm::vec2(260, 60), Call(handle, [](TuningPanel& p) { p.BuySuspensions(); }));

    // Headlight colour: a palette.
    Transform* light = &panel->panels[2]->transform();
    GameObject* pickerObject = SceneWidgets::MakePanel(light, "headLightPicker", glm::vec2(0, 120), glm::vec2(1000, 100));
    TuningLightPicker* picker = pickerObject->AddComponent<TuningLightPicker>();
    // Palette, swatches and marks are filled from one array in one order, so index i means the
    // same colour in the three of them.
    picker->palette.assign(kLightColours.begin(), kLightColours.end());
    const Ref<TuningLightPicker> pickerHandle(picker);
    for (int i = 0; i < static_cast<int>(kLightColours.size()); ++i) {
        // Swatches are centred from -420 to -420 + 120 * 7 = 420. With a half width of 45 the
        // outer edges reach 465, inside the picker's 500; a ninth colour would need a tighter
        // step.
        Button* swatch = SceneWidgets::MakeButton(&pickerObject->transform(), "lightColour" + std::to_string(i), "",
                                                  glm::vec2(-420 + 120 * i, 0), glm::vec2(90, 90), [pickerHandle, i] {
                                                      if (TuningLightPicker* p = pickerHandle.get()) p->Choose(i);
                                                  });
        // The fill is 10 smaller than the button, which leaves a rim of 5 around it. It is no
        // raycast target, so the pointer reaches the button below it.
        Image* fill = GameObject::Create("swatch", &swatch->transform())->AddComponent<Image>();
        fill->sizeDelta = glm::vec2(80, 80);
        fill->raycastTarget = false;
        fill->color = kLightColours[static_cast<size_t>(i)];
        // A bar just under the swatch that marks the chosen colour: centred at -55 and 10 high, it
        // starts 5 below the button's lower edge at -45. It stays hidden until it is switched on
        // through the picker's marks.
        Image* mark = GameObject::Create("chosen", &swatch->transform())->AddComponent<Image>();
        mark->sizeDelta = glm::vec2(90, 10);
        mark->anchoredPosition = glm::vec2(0, -55);
        mark->raycastTarget = false;
        mark->color = Color(1, 1, 1, 1);
        mark->gameObject()->SetActive(false);
        picker->marks.emplace_back(mark);
    }
    // The picker hands over the colour itself, not its index, so the panel needs no knowledge of
    // the palette.
    picker->onColorChanged.AddListener([handle](::Color c) {
        if (TuningPanel* p = handle.get()) p->UpdateLightColor(c);
    });
    panel->headLightPicker = picker;
    panel->lightPriceTxt = SceneWidgets::MakeText(light, "lightPriceTxt", "", glm::vec2(0, -30), glm::vec2(500, 50), 30);
    panel->lightRestoreBttn = SceneWidgets::MakeButton(light, "lightRestoreBttn", L("tuning_restore"), glm::vec2(-160, -180),
                                                       glm::vec2(260, 60), Call(handle, [](TuningPanel& p) { p.RestoreLight(); }));
    panel->lightBuyBttn = SceneWidgets::MakeButton(light, "lightBuyBttn", L("tuning_buy"), glm::vec2(160, -180), glm::vec2(260, 60),
                                                   Call(handle, [](TuningPanel& p) { p.BuyLight(); }));

    // Number plate: the text and the design.
    Transform* plate = &panel->panels[3]->transform();
    SceneWidgets::MakeText(plate, "plateLabel", L("tuning_plateText"), glm::vec2(-380, 150), glm::vec2(300, 50), 26);
    InputField* field = GameObject::Create("plateField", plate)->AddComponent<InputField>();
    field->anchoredPosition = glm::vec2(80, 150);
    field->sizeDelta = glm::vec2(400, 60);
    // Bound to the value change, not to the end of the edit, so the panel gets the text while it
    // is being typed.
    field->onValueChanged.AddListener([handle](std::string s) {
        if (TuningPanel* p = handle.get()) p->UpdatePlateNumber(s);
    });
    panel->plateField = field;
    // Both arrows use one method with a signed step, -1 here and 1 for the other.
    SceneWidgets::MakeButton(plate, "prevPlateType", "<", glm::vec2(-150, 50), glm::vec2(80, 60),
                             Call(handle, [](TuningPanel& p) { p.NextPlateType(-1); }));
    panel->plateTypeTxt = SceneWidgets::MakeText(plate, "plateTypeTxt", "", glm::vec2(0, 50), glm::vec2(200, 60), 28);
    SceneWidgets::MakeButton(plate, "nextPlateType", ">", glm::vec2(150, 50), glm::vec2(80, 60),
                             Call(handle, [](TuningPanel& p) { p.NextPlateType(1); }));
    SceneWidgets::MakeText(plate, "plateHint", L("tuning_plateHint"), glm::vec2(0, -20), glm::vec2(900, 40), 20);
    panel->platePriceTxt = SceneWidgets::MakeText(plate, "platePriceTxt", "", glm::vec2(0, -80), glm::vec2(500, 50), 30);
    panel->plateRestoreBttn = SceneWidgets::MakeButton(plate, "plateRestoreBttn", L("tuning_restore"), glm::vec2(-160, -180),
                                                       glm::vec2(260, 60), Call(handle, [](TuningPanel& p) { p.RestorePlate(); }));
    panel->plateBuyBttn = SceneWidgets::MakeButton(plate, "plateBuyBttn", L("tuning_buy"), glm::vec2(160, -180), glm::vec2(260, 60),
                                                   Call(handle, [](TuningPanel& p) { p.BuyPlate(); }));

    // Wheel models: one button per rim model.
    Transform* wheels = &panel->panels[4]->transform();
    const CarCreator* creator = CarsData::Shipped().carCreator;
    // A missing creator gives 0 rims, so the loop doesn't run and the creator is not dereferenced
    // in it.
    const std::size_t rims = creator ? creator->carWheelPrefab.rimModels.size() : 0;
    for (std::size_t i = 0; i < rims; ++i) {
        const int index = static_cast<int>(i);
        // Six models to a row: model 7 is column 1 of row 1, at x = -450 + 180 = -270 and y = 150
        // - 80 = 70. Three rows, 18 models, fit above the price text at -80; a fourth row would be
        // centred at -90, on top of it.
        SceneWidgets::MakeButton(wheels, "wheelModel" + std::to_string(i), L("tuning_rim_" + creator->carWheelPrefab.rimModels[i]),
                                 glm::vec2(-450 + 180 * static_cast<float>(i % 6), 150 - 80 * static_cast<float>(i / 6)),
                                 glm::vec2(170, 60), Call(handle, [index](TuningPanel& p) { p.UpdateWheelModel(index); }));
    }
    panel->wheelPriceTxt = SceneWidgets::MakeText(wheels, "wheelPriceTxt", "", glm::vec2(0, -80), glm::vec2(500, 50), 30);
    panel->wheelRestoreBttn = SceneWidgets::MakeButton(wheels, "wheelRestoreBttn", L("tuning_restore"), glm::vec2(-160, -180),
                                                       glm::vec2(260, 60), Call(handle, [](TuningPanel& p) { p.RestoreWheel(); }));
    panel->wheelBuyBttn = SceneWidgets::MakeButton(wheels, "wheelBuyBttn", L("tuning_buy"), glm::vec2(160, -180), glm::vec2(260, 60),
                                                   Call(handle, [](TuningPanel& p) { p.BuyWheelModel(); }));

    frame.AddClose(L("tuning_close"), glm::vec2(540, -385), glm::vec2(240, 56));
    frame.root->SetActive(false);
}
