/*
 * Builds the paint booth and the car wash at their layout points, and the panels the player works
 * them with. Both bays come from the BuildBay template, after which each builder adds its scenery,
 * sound, prices and skills from the service data. The panels are built separately under the
 * canvas: their widgets are stored in the panel's fields, and their buttons call back into the
 * panel through a checked handle. A bay is left out when its anchor is not found, and a panel is
 * left hidden once it is complete.
 */
#include "game/scenes/town_paint_wash.h"

#include <string>

#include "game/business/color_slot.h"
#include "game/business/paint_area.h"
#include "game/business/paint_panel.h"
#include "game/business/wash_area.h"
#include "game/business/wash_panel.h"
#include "game/frame/skill_data.h"
#include "game/frame/tq_helper.h"
#include "game/scenes/scene_parts.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/service_bay_parts.h"
#include "game/scenes/town_layout.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/color_picker.h"
#include "platform/widgets/image.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace {

using SceneParts::Child;
using SceneParts::Look;
// The wash and the paint shop hum while they work.
AudioSource* Sound(GameObject* parent, const std::string& name, const std::string& clip) {
    return SceneParts::Sound(parent, name, clip, true);
}

// An unknown id is not fatal: it is logged and null is returned, which the builders store in the
// area as it is. The second parameter only words the warning.
Skill* SkillNamed(const std::string& id, const char* what) {
    Skill* skill = SkillData::Shipped().GetSkill(id);
    if (!skill) Log::Warning(std::string("ServiceAreas: the ") + what + " skill \"" + id + "\" is not in the skill tree; it counts as locked");
    return skill;
}

// What a booth and a wash share: the root at the anchor, the bay's car trigger, the place of the
// car, the master beside the entrance and the camera that shows the car.
template <class Area>
Area* BuildBay(const TownLayout::Point& anchor, const std::string& name, const std::string& masterName, Color floor,
               Color masterColour) {
    // Area must offer carParent and employee and suit the ServiceBayParts helpers. All positions
    // below are relative to the root, which stands at the anchor.
    Area* area = ServiceBayParts::MakeArea<Area>(name, anchor);
    GameObject* root = area->gameObject();
    // Half of the 3.0 height lifts the trigger onto the ground; its 3.4 by 6.0 footprint is the
    // same as the drawn floor's, so a change to one belongs in the other.
    ServiceBayParts::AddCarTrigger(*area, {0, 1.5f, 0}, {3.4f, 3.0f, 6.0f});
    // A slab 0.01 thick centred at 0.005 has its underside level with the anchor and shows just
    // above the ground.
    Look(Child(root, "BayFloor", {0, 0.005f, 0}), Renderer::Shape::Box, {3.4f, 0.01f, 6.0f}, floor);
    area->carParent = Child(root, "CarParent", {0, 0.5f, 0});  // where a car rests on its wheels
    // At x -2.4 the master stands 0.7 outside the trigger's half width of 1.7, and at z 3.8 he is
    // 0.8 beyond its end at 3.0, out of the car's way.
    area->employee =
        ServiceBayParts::AddAttendant(*area, masterName, masterName + "Body", {-2.4f, 0, 3.8f}, 0, masterColour);
    ServiceBayParts::AddShowCarCam(*area, {4.5f, 3.0f, -5.0f});
    return area;
}

std::string L(const std::string& key) { return Localization::Get(key); }

// A colour button: a swatch under the button, so a click on the swatch reaches it.
ColorSlot* MakeColorSlot(Transform* parent, const std::string& name, glm::vec2 at, glm::vec2 size, PaintPanel* panel) {
    Button* button = SceneWidgets::Add<Button>(parent, name, at, size);
    // The button, its swatch and the slot share one object, so colouring the swatch colours the
    // button itself.
    Image* swatch = button->gameObject()->AddComponent<Image>();
    ColorSlot* slot = button->gameObject()->AddComponent<ColorSlot>();
    slot->colorBody = swatch;
    slot->paintPanel = panel;
    // The click goes through a Ref that is asked again each time, so a slot that no longer exists
    // is skipped.
    const Ref<ColorSlot> handle(slot);
    button->onClick.AddListener([handle] {
        if (ColorSlot* s = handle.get()) s->Click();
    });
    return slot;
}

}  // namespace

PaintArea* BuildPaintBay(const TownLayout& layout, const ServiceAreasData& data) {
    const TownLayout::Point* anchor = ServiceBayParts::FindAnchor(layout, data.paintBay, "ServiceAreas", "the paint booth");
    // Without an anchor there is no bay, and the caller gets null.
    if (!anchor) return nullptr;
    PaintArea* area = BuildBay<PaintArea>(*anchor, "PaintArea", "PaintMaster", Color(0.45f, 0.45f, 0.5f),
                                          Color(0.75f, 0.2f, 0.2f));
    // The booth's frame and the spray gun's cloud, shown for a moment per job.
    GameObject* root = area->gameObject();
    // The walls stand at 1.9 to either side and are 0.08 thick, so their inner faces at 1.86 stay
    // clear of the floor's edge at 1.7.
    for (float side : {-1.0f, 1.0f})
        Look(Child(root, side < 0 ? "BoothWallL" : "BoothWallR", {side * 1.9f, 1.5f, 0}), Renderer::Shape::Box,
             {0.08f, 3.0f, 6.0f}, Color(0.85f, 0.85f, 0.88f));
    GameObject* spray = Child(root, "PaintParticle", {1.2f, 1.2f, 0});
    Look(spray, Renderer::Shape::Sphere, glm::vec3(0.6f), Color(1, 1, 1, 0.5f));
    // The cloud is built hidden and handed to the area, which decides when it shows.
    spray->SetActive(false);
    area->paintParticle = spray;
    area->workSound = Sound(root, "workSound", data.paint.workSound);

    const ServiceAreasData::Paint& p = data.paint;
    area->priceLowByOnePart = p.priceLowByOnePart;
    // The chained assignment sets the high price and the price in force together, so the booth
    // starts out at the high rate. The whole-car and polish prices below follow the same pattern.
    area->priceHighByOnePart = area->priceByOnePart = p.priceHighByOnePart;
    area->priceLowAllCar = p.priceLowAllCar;
    area->priceHighAllCar = area->priceAllCar = p.priceHighAllCar;
    area->priceLowPolish = p.priceLowPolish;
    area->priceHighPolish = area->pricePolish = p.priceHighPolish;
    area->priceSkill = SkillNamed(p.priceSkill, "paint price");
    for (const std::string& hex : p.colors) {
        const Color c = TQHelper::GetColorByHex(hex);
        // An alpha of zero is taken as the sign of an unreadable text, so a colour that comes back
        // fully transparent is dropped as well. One bad entry does not stop the others from being
        // added.
        if (c.a <= 0)
            Log::Warning("ServiceAreas: the paint colour \"" + hex + "\" is not a hex colour; it is left out");
        else
            area->colors.push_back(c);
    }
    return area;
}

WashArea* BuildWashBay(const TownLayout& layout, const ServiceAreasData& data) {
    const TownLayout::Point* anchor = ServiceBayParts::FindAnchor(layout, data.washBay, "ServiceAreas", "the car wash");
    if (!anchor) return nullptr;
    WashArea* area = BuildBay<WashArea>(*anchor, "WashArea", "WashMaster", Color(0.3f, 0.4f, 0.5f),
                                        Color(0.1f, 0.5f, 0.7f));
    GameObject* root = area->gameObject();
    // The gantry with its two brushes either side of the car.
    Look(Child(root, "GantryTop", {0, 3.0f, 0}), Renderer::Shape::Box, {4.0f, 0.2f, 0.6f}, Color(0.2f, 0.45f, 0.8f));
    // Pass 0 builds the left side and pass 1 the right. A brush 0.6 wide centred at 1.45 spans
    // 1.15 to 1.75, which leaves room before the leg's inner face at 1.875.
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        Look(Child(root, "GantryLeg" + std::to_string(i + 1), {side * 1.95f, 1.5f, 0}), Renderer::Shape::Box,
             {0.15f, 3.0f, 0.6f}, Color(0.2f, 0.45f, 0.8f));
        GameObject* brush = Child(root, "rotateObject" + std::to_string(i + 1), {side * 1.45f, 1.1f, 0});
        Look(brush, Renderer::Shape::Cylinder, {0.6f, 2.0f, 0.6f}, Color(0.15f, 0.3f, 0.9f));
        // The number in the object's name matches the field: rotateObject1 is the left brush,
        // rotateObject2 the right.
        Animator* anim = brush->AddComponent<Animator>();
        (i == 0 ? area->rotateObject1 : area->rotateObject2) = anim;
    }
    GameObject* foam = Child(root, "FoamParticle", {0, 1.6f, 0});
    Look(foam, Renderer::Shape::Box, {2.6f, 1.6f, 5.0f}, Color(0.95f, 0.95f, 1.0f, 0.35f));
    // The foam is a see-through block around the car's place, hidden until the wash shows it.
    foam->SetActive(false);
    area->foamParticle = foam;
    area->workSound = Sound(root, "workSound", data.wash.workSound);

    const ServiceAreasData::Wash& w = data.wash;
    area->washLowTime = w.washLowTime;
    // As with the booth's prices, the value in force starts at the high one, here for the time and
    // below for the price.
    area->washHighTime = area->washMaxTime = w.washHighTime;
    area->washLowPrice = w.washLowPrice;
    area->washHighPrice = area->washPrice = w.washHighPrice;
    // Speed and price hang on separate skills, and either may be null when its id is not in the
    // tree.
    area->speedSkill = SkillNamed(w.speedSkill, "wash speed");
    area->priceSkill = SkillNamed(w.priceSkill, "wash price");
    return area;
}

void BuildPaintPanel(Transform* canvas) {
    const auto frame = ServiceBayParts::MakeFrame<PaintPanel>(canvas, "PaintPanel", {1400, 860});
    PaintPanel* panel = frame.panel;
    const Ref<PaintPanel> handle = frame.handle;
    // Turns a member function of the panel into a click handler. The handle is asked at each
    // click, not when the button is made, so a click does nothing once it gives null.
    auto on = [handle](void (PaintPanel::*fn)()) {
        return [handle, fn] {
            if (PaintPanel* p = handle.get()) (p->*fn)();
        };
    };
    Transform* t = frame.t;
    SceneWidgets::MakeText(t, "paintTitle", L("paint_title"), {0, 380}, {1000, 60}, 36);
    // The three arrays run in parallel, and their index is also the page number given to
    // SelectPanel. A new or moved tab must change all three, as well as the panels[0] to panels[2]
    // uses below.
    const char* tabKeys[] = {"paint_tabColor", "paint_tabParts", "paint_tabPolish"};
    const char* tabButtons[] = {"colorTabBttn", "partsTabBttn", "polishTabBttn"};
    const char* tabNames[] = {"colorTab", "partsTab", "polishTab"};
    for (int i = 0; i < 3; ++i) {
        // The tab buttons stand at x -400, 0 and 400.
        SceneWidgets::MakeButton(t, tabButtons[i], L(tabKeys[i]), {-400.0f + 400.0f * static_cast<float>(i), 310}, {360, 56},
                                 [handle, i] {
                                     // Tabs need their index passed along, which the handler made
                                     // by "on" cannot do, so they get a lambda of their own.
                                     if (PaintPanel* p = handle.get()) p->SelectPanel(i);
                                 });
        GameObject* tab = SceneWidgets::MakePanel(t, tabNames[i], {0, -40}, {1360, 620});
        // All three pages lie in the same place, so they start hidden and are meant to be shown
        // one at a time.
        tab->SetActive(false);
        panel->panels.push_back(tab);
    }

    // Tab 0: the whole car in a new colour.
    Transform* c = &panel->panels[0]->transform();
    SceneWidgets::MakeText(c, "currentColorLabel", L("paint_currentColor"), {-560, 250}, {220, 36}, 22);
    // The current and the factory colour are full colour slots too, so clicking them goes through
    // the same Click as the palette.
    panel->defColorSlot = MakeColorSlot(c, "defColorSlot", {-560, 200}, {120, 56}, panel);
    SceneWidgets::MakeText(c, "factoryColorLabel", L("paint_factoryColor"), {-320, 250}, {220, 36}, 22);
    panel->factorySlot = MakeColorSlot(c, "factorySlot", {-320, 200}, {120, 56}, panel);
    // A grid of 4 by 4, filled row by row: slot 6 is in column 2 of row 1, at x -360 and y 10. The
    // number of slots is fixed here and does not follow the number of colours in the data.
    for (int i = 0; i < 16; ++i) {
        const float x = -600.0f + 120.0f * static_cast<float>(i % 4), y = 90.0f - 80.0f * static_cast<float>(i / 4);
        panel->colorSlots.push_back(MakeColorSlot(c, "ColorSlot" + std::to_string(i), {x, y}, {100, 64}, panel));
    }
    ColorPicker* picker = SceneWidgets::Add<ColorPicker>(c, "colorPicker", {240, 60}, {440, 400});
    panel->colorPicker = picker;
    panel->paintAllCarPriceText = SceneWidgets::MakeText(c, "paintAllCarPriceText", "", {-420, -250}, {500, 50}, 30);
    panel->paintCarRestoreBttn = SceneWidgets::MakeButton(c, "paintCarRestoreBttn", L("paint_restoreBttn"), {120, -230},
                                                          {300, 60}, on(&PaintPanel::RestorePaint));
    panel->paintCarBttn =
        SceneWidgets::MakeButton(c, "paintCarBttn", L("paint_paintBttn"), {450, -230}, {300, 60}, on(&PaintPanel::ClickPaint));

    // Tab 1: the parts whose paint is damaged.
    Transform* d = &panel->panels[1]->transform();
    // A fixed stock of 14 rows, 36 apart, runs from 260 down to -208. They are made once, empty
    // and hidden, and kept in the panel's list in top-to-bottom order.
    for (int i = 0; i < 14; ++i) {
        const float y = 260.0f - 36.0f * static_cast<float>(i);
        GameObject* row = SceneWidgets::MakePanel(d, "partRow" + std::to_string(i), {-200, y}, {600, 32});
        // The mark is made before the text, so it is the row's first child and the text the
        // second; keep that order if the row gets more children.
        GameObject* mark = GameObject::Create("mark", &row->transform());
        Image* dot = mark->AddComponent<Image>();
        dot->sizeDelta = {16, 16};
        // The row's left edge is at -300. A dot 16 wide centred at -290 ends at -282, just before
        // the text begins at -280.
        dot->anchoredPosition = {-290, 0};
        dot->color = Color(0.85f, 0.55f, 0.2f);
        dot->raycastTarget = false;
        SceneWidgets::MakeText(&row->transform(), "Text", "", {0, 0}, {560, 32}, 22);
        row->SetActive(false);
        panel->parts.push_back(row);
    }
    panel->noPaintablePartsObj =
        SceneWidgets::MakeText(d, "noPaintablePartsObj", L("paint_noParts"), {-200, 100}, {600, 60}, 26)->gameObject();
    panel->paintPartsPriceText = SceneWidgets::MakeText(d, "paintPartsPriceText", "", {380, 60}, {420, 50}, 30);
    panel->paintPartsBttn = SceneWidgets::MakeButton(d, "paintPartsBttn", L("paint_partsBttn"), {380, -20}, {340, 60},
                                                     on(&PaintPanel::ClickPaintParts));

    // Tab 2: the polish.
    Transform* q = &panel->panels[2]->transform();
    SceneWidgets::MakeText(q, "smoothesLabel", L("paint_smoothness"), {-300, 160}, {300, 40}, 24);
    SceneWidgets::MakeText(q, "metallicLabel", L("paint_metallic"), {-300, 60}, {300, 40}, 24);
    // The name decides both the height and the field: "smoothesSlider" gets 160 and its own field,
    // anything else gets 60 and metallicSlider. A third name in this list would replace the
    // metallic slider.
    for (const char* name : {"smoothesSlider", "metallicSlider"}) {
        Slider* s = SceneWidgets::Add<Slider>(q, name, {150, std::string(name) == "smoothesSlider" ? 160.0f : 60.0f}, {500, 40});
        // Both sliders call the same method and the new value is not passed on, so the panel has
        // to read the sliders itself.
        s->onValueChanged.AddListener([handle](float) {
            if (PaintPanel* p = handle.get()) p->UpdateMetallicSliders();
        });
        (std::string(name) == "smoothesSlider" ? panel->smoothesSlider : panel->metallicSlider) = s;
    }
    panel->polishCarPriceText = SceneWidgets::MakeText(q, "polishCarPriceText", "", {-300, -80}, {420, 50}, 30);
    panel->polishRestoreBttn = SceneWidgets::MakeButton(q, "polishRestoreBttn", L("paint_polishRestoreBttn"), {120, -80},
                                                        {300, 60}, on(&PaintPanel::RestorePolish));
    panel->polishBttn =
        SceneWidgets::MakeButton(q, "polishBttn", L("paint_polishBttn"), {450, -80}, {300, 60}, on(&PaintPanel::ClickPolish));

    // The hint hangs from the frame, not from a page, so changing tabs does not hide it.
    panel->informationSlots = {
        SceneWidgets::MakeText(t, "priceSkillHint", L("paint_priceSkillHint"), {-250, -390}, {800, 40}, 20)->gameObject()};
    frame.AddClose(L("paint_close"), {480, -390}, {280, 60});
    // The panel is hidden last, when its children are in place and its fields are filled.
    frame.root->SetActive(false);
}

void BuildWashPanel(Transform* canvas) {
    const auto frame = ServiceBayParts::MakeFrame<WashPanel>(canvas, "WashPanel", {900, 600});
    WashPanel* panel = frame.panel;
    const Ref<WashPanel> handle = frame.handle;
    Transform* t = frame.t;
    SceneWidgets::MakeText(t, "washTitle", L("wash_title"), {0, 240}, {800, 60}, 36);
    panel->carisDirty = SceneWidgets::MakeText(t, "carisDirty", L("wash_carIsDirty"), {0, 160}, {800, 50}, 26)->gameObject();
    // It lies exactly where carisDirty is, so the two must not be shown together; this one starts
    // hidden.
    panel->carClearing = SceneWidgets::MakeText(t, "carClearing", L("wash_carClearing"), {0, 160}, {800, 50}, 26)->gameObject();
    panel->carClearing->SetActive(false);
    panel->washPriceText = SceneWidgets::MakeText(t, "washPriceText", "", {0, 70}, {600, 50}, 30);
    // The progress bar: a frame with a fill that grows upwards.
    GameObject* barFrame = SceneWidgets::MakePanel(t, "barFrame", {330, 0}, {60, 300});
    Image* frameLook = barFrame->AddComponent<Image>();
    frameLook->color = Color(0.2f, 0.22f, 0.26f, 1);
    frameLook->raycastTarget = false;
    Image* fill = SceneWidgets::Add<Image>(&barFrame->transform(), "bar", {0, 0}, {60, 300});
    fill->color = Color(0.25f, 0.65f, 0.95f, 1);
    fill->raycastTarget = false;
    // A y scale of 0 makes the fill start empty: 0.5 would make it 150 high, and 1 fills the
    // frame's 300.
    fill->transform().setLocalScale({1, 0, 1});
    panel->bar = fill->gameObject();
    // In spite of its name the button starts the wash. The field takes the button's object, so the
    // panel can show or hide it as a whole.
    panel->repairButton = SceneWidgets::MakeButton(t, "repairButton", L("wash_washBttn"), {0, -40}, {360, 64}, [handle] {
                              if (WashPanel* p = handle.get()) p->ClickWash();
                          })->gameObject();
    // Same place and size as the wash button, but hidden, so it can take the button's place while
    // the text inside shows the progress. Showing both would stack them.
    GameObject* progress = SceneWidgets::MakePanel(t, "totalRepairButton", {0, -40}, {360, 64});
    panel->totalWashText = SceneWidgets::MakeText(&progress->transform(), "totalWashText", "", {0, 0}, {360, 64}, 30);
    progress->SetActive(false);
    panel->totalRepairButton = progress;
    // The speed hint comes first and the price hint second; code that uses the list by index
    // depends on this order.
    panel->informationSlots = {
        SceneWidgets::MakeText(t, "speedSkillHint", L("wash_speedSkillHint"), {-100, -140}, {660, 40}, 20)->gameObject(),
        SceneWidgets::MakeText(t, "priceSkillHint", L("wash_priceSkillHint"), {-100, -185}, {660, 40}, 20)->gameObject(),
    };
    frame.AddClose(L("wash_close"), {300, -250}, {240, 60});
    frame.root->SetActive(false);
}
