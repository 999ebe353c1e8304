/*
 * Turns a decoration design into world objects and builds the panel for choosing among them.
 * LoadShipped supplies the design, and BuildTownDecoration walks it from areas to rooms, parts and
 * market items, creating models and cameras and storing them in the DecorationArea and Furniture
 * components. BuildDecorationPanel works apart from that: it gets neither design nor manager,
 * makes fixed numbers of buttons, and passes clicks on to DecorationPanel, mostly as an index.
 * Cameras, market models and the panel start inactive, while the first variant of a model part is
 * visible from the start.
 */
#include "game/scenes/town_decoration.h"

#include "game/business/my_house.h"

#include <algorithm>
#include <optional>

#include "game/business/decoration_area.h"
#include "game/business/decoration_manager.h"
#include "game/business/decoration_panel.h"
#include "game/business/furniture.h"
#include "game/frame/cash_displayer.h"
#include "game/frame/tq_helper.h"
#include "game/scenes/scene_widgets.h"
#include "platform/camera/camera.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

namespace {

constexpr float kCameraDepth = 6;  // above the player's view while shown
// The panel has this many buttons whatever the design holds; more entries there add no slots. Six
// icon buttons, 160 wide and 180 apart, run from -530 to 530 in a row 1100 wide, so a seventh
// would stick out.
constexpr int kRoomSlots = 4, kPartSlots = 6, kVariantSlots = 6, kItemSlots = 6;
// Added to the position without regard to any rotation: a thing at (10, 0, 3) gets its camera at
// (10, 2.5, -1.5).
const glm::vec3 kCloseUp(0, 2.5f, -4.5f);  // a part's or item's camera, from the thing it shows

// The match is exact, so "sphere" in lower case gives a box, as does any unknown name.
Renderer::Shape ShapeOf(const std::string& shape) {
    if (shape == "Cylinder") return Renderer::Shape::Cylinder;
    if (shape == "Sphere") return Renderer::Shape::Sphere;
    if (shape == "Capsule") return Renderer::Shape::Capsule;
    return Renderer::Shape::Box;
}

GameObject* MakeCamera(const std::string& name, Transform* parent, glm::vec3 from, glm::vec3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().setPosition(from);
    // The position has to be set first, since the direction to look in depends on where the camera
    // stands.
    go->transform().LookAt(at);
    // Tagged like the player's own view, and deeper: while shown it is the one drawn.
    go->tag = "MainCamera";
    go->AddComponent<Camera>()->depth = kCameraDepth;
    // These cameras share one depth, so two active at once would have no order between them; each
    // is built switched off.
    go->SetActive(false);
    return go;
}

// The root stands at the model's foot and the scaled shape is a child raised by half its height.
// With a shape one unit high and size.y 1.6, the child sits at 0.8 and spans 0 to 1.6. Keeping the
// scale on the child leaves the root unscaled.
GameObject* MakeModel(const std::string& name, Transform* parent, glm::vec3 at, const std::string& shape, glm::vec3 size,
                      const std::string& colour) {
    GameObject* root = GameObject::Create(name, parent);
    root->transform().setPosition(at);
    GameObject* look = GameObject::Create("Look", &root->transform());
    look->transform().setLocalPosition({0, size.y / 2, 0});
    look->transform().setLocalScale(size);
    Renderer* r = look->AddComponent<Renderer>();
    r->shape = ShapeOf(shape);
    r->material().setColor(TQHelper::GetColorByHex(colour));
    return root;
}

Furniture* BuildPart(const DecorationDesign::Part& design, Transform* parent) {
    GameObject* root = GameObject::Create("Furniture_" + design.id, parent);
    root->transform().setPosition(design.position);
    Furniture* part = root->AddComponent<Furniture>();
    part->partID = design.id;
    // front() on an empty list is undefined behaviour, hence the check. Otherwise the part shows
    // the icon of its first variant, the one that starts unlocked.
    part->furnitureIcon = design.variants.empty() ? "" : design.variants.front().icon;
    // Any type other than exactly "Texture" counts as a model, a misspelt one included.
    part->type = design.type == "Texture" ? Furniture::PartType::Texture : Furniture::PartType::Model;
    part->cam = MakeCamera("Cam", &root->transform(), design.position + kCloseUp, design.position);
    for (const std::string& name : design.renderers) {
        // Targets are looked up by name now, so they must already exist when the decoration is
        // built. One that is not found is skipped with a warning and the others are still added.
        GameObject* target = GameObject::Find(name);
        Renderer* r = target ? target->GetComponent<Renderer>() : nullptr;
        if (!r) {
            Log::Warning("Decoration: " + design.id + " names " + name + ", which has no renderer");
            continue;
        }
        part->textureRenderers.push_back({r, design.matID});
    }
    for (size_t i = 0; i < design.variants.size(); ++i) {
        const DecorationDesign::Variant& v = design.variants[i];
        Furniture::MarketList entry;
        entry.itemIcon = v.icon;
        entry.price = v.price;
        // The first variant is the owned one whatever its price: three variants start as unlocked,
        // locked, locked.
        entry.unLock = i == 0;
        entry.material.setColor(TQHelper::GetColorByHex(v.color));
        // A texture part gets no models; its entries carry just the material, and model stays
        // unset.
        if (part->type == Furniture::PartType::Model) {
            GameObject* model = MakeModel("Variant" + std::to_string(i), &root->transform(), design.position, v.shape, v.size, v.color);
            // All variants stand on the same spot, so only the first may be active or they would
            // overlap.
            model->SetActive(i == 0);
            entry.model = model;
        }
        // Nothing is skipped in this loop, so an index into marketList is also the index in the
        // design and the number in the model's name.
        part->marketList.push_back(std::move(entry));
    }
    return part;
}

DecorationArea* BuildArea(const DecorationDesign::Area& design, Transform* parent) {
    // The suffix matters: BuildTownDecoration picks out the house by the full name
    // "HouseDecoration", made here from "House".
    GameObject* root = GameObject::Create(design.name + "Decoration", parent);
    DecorationArea* area = root->AddComponent<DecorationArea>();
    area->isLock = design.locked;
    area->mainCam = MakeCamera("MainCam", &root->transform(), design.view.from, design.view.at);
    for (const DecorationDesign::Room& r : design.rooms) {
        DecorationArea::Room room;
        room.roomID = r.id;
        room.roomName = r.id;
        room.cam = MakeCamera("RoomCam_" + r.id, &root->transform(), r.view.from, r.view.at);
        // A room has no object of its own; its parts hang directly below the area's root, beside
        // the market items.
        for (const DecorationDesign::Part& p : r.parts) room.parts.emplace_back(BuildPart(p, &root->transform()));
        area->rooms.push_back(std::move(room));
    }
    for (const DecorationDesign::Item& i : design.market) {
        DecorationArea::MarketItem item;
        item.itemname = i.name;
        item.icon = i.icon;
        item.price = i.price;
        item.obj = MakeModel("MarketItem_" + i.name, &root->transform(), i.position, i.shape, i.size, i.color);
        // Market items all start hidden, unlike a part's first variant.
        item.obj->SetActive(false);
        item.cam = MakeCamera("ItemCam_" + i.name, &root->transform(), i.position + kCloseUp, i.position);
        area->marketsItems.push_back(std::move(item));
    }
    return area;
}

// A button whose first child is an image (the icon) and second a label.
Button* IconButton(Transform* parent, const std::string& name, glm::vec2 at, std::function<void()> onClick) {
    Button* b = SceneWidgets::MakeButton(parent, name, "", at, glm::vec2(160, 110), std::move(onClick));
    Transform* t = &b->transform();
    // The maker's label is child 0; the icon goes first and the label after it.
    GameObject* icon = GameObject::Create("Icon", t);
    Image* image = icon->AddComponent<Image>();
    image->sizeDelta = glm::vec2(80, 60);
    image->anchoredPosition = glm::vec2(0, 15);
    // The icon lies over the button and must not take the pointer from it.
    image->raycastTarget = false;
    if (Transform* label = t->Find("Text")) {
        // Detaching the label and attaching it again puts it at the end of the children, which
        // changes the order from label, icon to icon, label.
        label->SetParent(nullptr, false);
        label->SetParent(t, false);
        if (Text* text = label->gameObject()->GetComponent<Text>()) {
            // The label covers -53 to -17 and the icon -15 to 45, so both fit without touching in
            // a button that reaches from -55 to 55.
            text->anchoredPosition = glm::vec2(0, -35);
            text->sizeDelta = glm::vec2(160, 36);
            text->fontSize = 20;
        }
    }
    return b;
}

}  // namespace

DecorationDesign DecorationDesign::LoadShipped() {
    DecorationDesign design;
    const auto file = Application::contentPath() / "business" / "decoration.json";
    const std::optional<std::string> text = Files::ReadAll(file);
    std::string error;
    if (!text) {
        Log::Error("Decoration: cannot read " + file.string() + "; nothing can be decorated");
    } else if (!FromJsonText(*text, design, &error)) {
        Log::Error("Decoration: " + file.string() + " is not valid (" + error + "); nothing can be decorated");
        // Parsing may have filled part of the design before it failed; the reset makes sure the
        // caller gets an empty one, not half of the areas.
        design = DecorationDesign{};
    }
    return design;
}

DecorationManager* BuildTownDecoration(const DecorationDesign& design) {
    GameObject* root = GameObject::Create("DecorationManager");
    DecorationManager* manager = root->AddComponent<DecorationManager>();
    for (const DecorationDesign::Area& area : design.areas) manager->areas.emplace_back(BuildArea(area, &root->transform()));
    // The house's area opens for decorating once the house is bought.
    for (const Ref<DecorationArea>& area : manager->areas) {
        if (!area || area->gameObject()->name() != "HouseDecoration") continue;
        // The handler outlives this call, so it captures its own Ref to the area and does nothing
        // once that yields null. If no area has the name, the seam is left as it was; if several
        // do, the last one wins.
        HouseSeams::lockDecorationArea = [house = area](bool locked) {
            if (DecorationArea* a = house.get()) a->isLock = locked;
        };
    }
    return manager;
}

// Each button is created under the panel's object, given a handler made by call or callWith, and
// stored in the matching panel field if the panel has to reach it later.
void BuildDecorationPanel(Transform* canvas) {
    GameObject* root = GameObject::Create("DecorationPanel", canvas);
    DecorationPanel* panel = root->AddComponent<DecorationPanel>();
    const Ref<DecorationPanel> handle(panel);
    Transform* t = &root->transform();
    auto L = [](const std::string& key) { return Localization::Get(key); };
    // Wraps a panel method as a click handler. The panel is looked up through the handle at the
    // time of the click, so a click after it is gone does nothing.
    auto call = [handle](void (DecorationPanel::*fn)()) {
        return [handle, fn] {
            if (DecorationPanel* p = handle.get()) (p->*fn)();
        };
    };
    // The index is copied into the handler, so each button keeps its own number after the loop
    // variable has moved on.
    auto callWith = [handle](void (DecorationPanel::*fn)(int), int i) {
        return [handle, fn, i] {
            if (DecorationPanel* p = handle.get()) (p->*fn)(i);
        };
    };

    // A band over the head-up display's corners, with the title, the cash and the way back on it.
    GameObject* band = SceneWidgets::MakePanel(t, "decorationBand", glm::vec2(0, 460), glm::vec2(1920, 160));
    Image* bandLook = band->AddComponent<Image>();
    bandLook->color = Color(0.1f, 0.1f, 0.12f, 1.0f);
    SceneWidgets::MakeText(t, "decorationTitle", L("decoration_title"), glm::vec2(0, 490), glm::vec2(600, 60), 36);
    Text* cash = SceneWidgets::MakeText(t, "decorationCash", "", glm::vec2(520, 490), glm::vec2(300, 60), 30);
    cash->gameObject()->AddComponent<CashDisplayer>()->text = cash;
    // A name's place in this list is the index its button passes to SelectManager.
    const char* areaKeys[] = {"decoration_areaOffice", "decoration_areaHouse"};
    for (int i = 0; i < 2; ++i) {
        Button* b = SceneWidgets::MakeButton(t, "managerBttn" + std::to_string(i), L(areaKeys[i]), glm::vec2(-820, 320 - 80 * i),
                                             glm::vec2(240, 64), callWith(&DecorationPanel::SelectManager, i));
        b->gameObject()->AddComponent<CanvasGroup>();
        panel->managerBttns.emplace_back(b->gameObject());
    }
    // The slots step down by 80 from 140 to -100, between the area buttons at 320 and 240 and the
    // market button at -200. A fifth, at -180, would overlap the market button.
    for (int i = 0; i < kRoomSlots; ++i)
        panel->rooms.emplace_back(SceneWidgets::MakeButton(t, "roomBttn" + std::to_string(i), "", glm::vec2(-820, 140 - 80 * i),
                                                           glm::vec2(240, 64), callWith(&DecorationPanel::SelectedRoom, i)));
    GameObject* parts = SceneWidgets::MakePanel(t, "furnitureMainPanel", glm::vec2(0, -400), glm::vec2(1100, 130));
    for (int i = 0; i < kPartSlots; ++i)
        panel->furnitures.emplace_back(IconButton(&parts->transform(), "furnitureBttn" + std::to_string(i),
                                                  glm::vec2(-450 + 180 * i, 0), callWith(&DecorationPanel::SelectedMainFurniture, i)));
    parts->SetActive(false);
    panel->furnitureMainPanel = parts;

    GameObject* variants = SceneWidgets::MakePanel(t, "furniturePanel", glm::vec2(0, -260), glm::vec2(1100, 130));
    for (int i = 0; i < kVariantSlots; ++i)
        panel->furnituresTypes.emplace_back(IconButton(&variants->transform(), "furnitureTypeBttn" + std::to_string(i),
                                                       glm::vec2(-450 + 180 * i, 0), callWith(&DecorationPanel::SelectFurniture, i)));
    variants->SetActive(false);
    panel->furniturePanel = variants;
    // The button is a child of the panel, not of the variants row, so hiding the row does not hide
    // it and it needs its own switch.
    Button* buy = SceneWidgets::MakeButton(t, "buyButton", "", glm::vec2(760, -260), glm::vec2(240, 64), call(&DecorationPanel::Click_Buy));
    buy->gameObject()->SetActive(false);
    panel->buyButton = buy;

    Button* market = SceneWidgets::MakeButton(t, "marketBttn", L("decoration_market"), glm::vec2(-820, -200), glm::vec2(240, 64),
                                              call(&DecorationPanel::SelectMarket));
    panel->marketBttn = market->gameObject();
    // This has the same place and size as furnitureMainPanel, so the two rows would cover each
    // other if both were active.
    GameObject* marketPanel = SceneWidgets::MakePanel(t, "marketPanel", glm::vec2(0, -400), glm::vec2(1100, 130));
    for (int i = 0; i < kItemSlots; ++i)
        panel->marketItemSlots.emplace_back(IconButton(&marketPanel->transform(), "marketItemSlot" + std::to_string(i),
                                                       glm::vec2(-450 + 180 * i, 0), callWith(&DecorationPanel::SelectMarketItem, i)));
    marketPanel->SetActive(false);
    panel->marketPanel = marketPanel;
    // Each row names a handler and, as a pointer to member, the panel field that receives the
    // button. All three buttons share one position, so they are meant to be shown one at a time;
    // use and not-use call the same method.
    struct {
        const char* name;
        const char* key;
        void (DecorationPanel::*fn)();
        Ref<Button> DecorationPanel::*field;
    } marketButtons[] = {{"marketBuyBttn", "", &DecorationPanel::Click_BuyMarketItem, &DecorationPanel::marketBuyBttn},
                         {"marketUseBttn", "decoration_use", &DecorationPanel::Click_UseMarketItem, &DecorationPanel::marketUseBttn},
                         {"marketNotUseBttn", "decoration_notUse", &DecorationPanel::Click_UseMarketItem,
                          &DecorationPanel::marketNotUseBttn}};
    for (const auto& m : marketButtons) {
        // An empty key gives a blank caption without a localisation lookup.
        Button* b = SceneWidgets::MakeButton(t, m.name, *m.key ? L(m.key) : "", glm::vec2(760, -400), glm::vec2(240, 64), call(m.fn));
        b->gameObject()->SetActive(false);
        panel->*m.field = b;
    }

    // Lies over the variants row, which has the same centre; both start hidden.
    GameObject* sign = SceneWidgets::MakePanel(t, "signPanel", glm::vec2(0, -260), glm::vec2(900, 80));
    SceneWidgets::MakeText(&sign->transform(), "signHint", L("decoration_signHint"), glm::vec2(0), glm::vec2(900, 60), 24);
    sign->SetActive(false);
    panel->signPanel = sign;

    SceneWidgets::MakeButton(t, "backBttn", L("decoration_back"), glm::vec2(820, 490), glm::vec2(200, 60), call(&DecorationPanel::Back));
    // The children switched off above keep their own state, so activating the root later does not
    // bring them up with it.
    root->SetActive(false);
}
