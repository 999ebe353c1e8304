/*
 * Sets up the town's litter from one JSON design: templates for loose pieces, areas to spawn them
 * in, dirt piles, a bin and a notice on the head-up display. BuildTownTrash loads the design and
 * passes its values to a TrashManager, then connects other systems through static callbacks. The
 * inventory and the office call those callbacks, which forward to the trash components. The
 * interface must already exist when this runs, or the notice is left out.
 */
#include "game/scenes/town_trash.h"

#include <algorithm>
#include <optional>

#include "game/business/big_trash.h"
#include "game/business/office.h"
#include "game/business/trash_box.h"
#include "game/business/trash_manager.h"
#include "game/business/trash_obj.h"
#include "game/frame/tq_helper.h"
#include "game/player/player_inventory.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/town_layout.h"
#include "game/ui/ui_manager.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"

namespace {

// Scales the object it is given, so callers pass a child and keep the root unscaled for colliders
// and attachment points.
Renderer* Shape(GameObject* go, Renderer::Shape shape, glm::vec3 scale, const Color& colour) {
    go->transform().setLocalScale(scale);
    Renderer* r = go->AddComponent<Renderer>();
    r->shape = shape;
    r->material().setColor(colour);
    return r;
}

// The piece is captured by value because the template function can run long after BuildTownTrash
// has returned and its design is gone; a reference would dangle.
void RegisterPiece(const TrashDesign::Piece& piece) {
    Templates::Register(piece.name, [piece](GameObject& root) {
        Shape(GameObject::Create("Look", &root.transform()), Renderer::Shape::Box, piece.size,
              TQHelper::GetColorByHex(piece.color));
        BoxCollider* box = root.AddComponent<BoxCollider>();
        box->size = piece.size;
        Rigidbody* body = root.AddComponent<Rigidbody>();
        body->setMass(0.5f);
        TrashObj* trash = root.AddComponent<TrashObj>();
        AudioSource* sound = root.AddComponent<AudioSource>();
        sound->clip = "trash_pick";
        // Without this the pick-up sound would play whenever a piece appears.
        sound->playOnAwake = false;
        trash->clip = sound;
        GameObject* left = GameObject::Create("LeftHandIK", &root.transform());
        // The hand points sit on the two side faces, half the width from the middle: a piece 0.4
        // wide gets them at x = -0.2 and 0.2. They follow the size in the data.
        left->transform().setLocalPosition({-piece.size.x / 2, 0, 0});
        GameObject* right = GameObject::Create("RightHandIK", &root.transform());
        right->transform().setLocalPosition({piece.size.x / 2, 0, 0});
        trash->leftHandIK = left;
        trash->rightHandIK = right;
    });
}

// The body, lid, throwing point and sound are children or components of one unscaled root. Its
// solid box is 1.0 high, a little more than the 0.9 body, so that it takes in the closed lid,
// whose top is at about 0.945.
TrashBox* BuildBin(const TownLayout::Point& at, Transform* parent) {
    GameObject* root = GameObject::Create("TrashBox", parent);
    root->transform().SetPositionAndRotation(at.position, Transform::FromEuler(glm::vec3(0, at.rotationY, 0)));
    GameObject* body = GameObject::Create("Body", &root->transform());
    body->transform().setLocalPosition({0, 0.45f, 0});
    Shape(body, Renderer::Shape::Box, {0.7f, 0.9f, 0.7f}, Color(0.2f, 0.45f, 0.2f));
    BoxCollider* solid = root->AddComponent<BoxCollider>();
    solid->center = {0, 0.5f, 0};
    solid->size = {0.7f, 1.0f, 0.7f};
    TrashBox* bin = root->AddComponent<TrashBox>();

    // An empty pivot on the back edge at z = -0.35, with the lid pushed forward by the same 0.35
    // to lie centred over the bin. Turning the pivot swings the lid about that edge; turning the
    // lid itself would spin it about its middle.
    GameObject* hinge = GameObject::Create("Cover", &root->transform());
    hinge->transform().setLocalPosition({0, 0.92f, -0.35f});
    GameObject* lid = GameObject::Create("Lid", &hinge->transform());
    lid->transform().setLocalPosition({0, 0, 0.35f});
    Shape(lid, Renderer::Shape::Box, {0.74f, 0.05f, 0.74f}, Color(0.15f, 0.35f, 0.15f));
    bin->cover = hinge;
    // glm takes w first, so this is the identity rotation: lid flat. The open pose of -100 degrees
    // about x lifts the front edge and tips the lid 10 degrees past upright.
    bin->closeRot = glm::quat(1, 0, 0, 0);
    bin->openRot = Transform::FromEuler(glm::vec3(-100, 0, 0));

    GameObject* mouth = GameObject::Create("Point", &root->transform());
    mouth->transform().setLocalPosition({0, 0.6f, 0});
    bin->point = mouth;
    AudioSource* sound = root->AddComponent<AudioSource>();
    sound->clip = "trash_throw";
    sound->playOnAwake = false;
    bin->clip = sound;
    return bin;
}

void BuildDirtPile(const TrashDesign::Pile& pile, Transform* parent) {
    GameObject* root = GameObject::Create("DirtPile", parent);
    root->transform().setPosition(pile.position);
    // A radius below 0.1, zero or negative included, becomes 0.1, so the shape and the collider
    // always have a real size. All other measures follow from it: with r = 1 the box is 2 by 0.5
    // by 2, and its centre at 0.25 puts its underside on the ground.
    const float r = std::max(pile.radius, 0.1f);
    GameObject* look = GameObject::Create("Look", &root->transform());
    look->transform().setLocalPosition({0, r * 0.2f, 0});
    Shape(look, Renderer::Shape::Sphere, {2 * r, 0.5f * r, 2 * r}, Color(0.3f, 0.22f, 0.12f));
    BoxCollider* box = root->AddComponent<BoxCollider>();
    box->center = {0, r * 0.25f, 0};
    box->size = {2 * r, 0.5f * r, 2 * r};
    box->isTrigger = true;  // walked through, but the look finds it
    BigTrash* trash = root->AddComponent<BigTrash>();
    AudioSource* sound = GameObject::Create("Sound", &root->transform())->AddComponent<AudioSource>();
    sound->clip = "dirt_pile_clear";
    sound->playOnAwake = false;
    trash->clip = sound;
    GameObject* dust = GameObject::Create("Dust", &root->transform());
    dust->transform().setLocalPosition({0, r * 0.5f, 0});
    Shape(dust, Renderer::Shape::Sphere, glm::vec3(2.4f * r), Color(0.55f, 0.48f, 0.38f, 0.35f));
    // The dust cloud is prepared here but stays hidden; BigTrash receives it as its
    // particleSystem.
    dust->SetActive(false);
    trash->particleSystem = dust;
}

}  // namespace

// Does not fail outwards: the caller gets a design in every case, and problems go to the log. An
// unreadable file gives the default design with its spawn areas emptied. After a parse error the
// design is reset, since reading may have stopped halfway and left a mixture of old and new
// values.
TrashDesign TrashDesign::LoadShipped() {
    TrashDesign design;
    const auto file = Application::contentPath() / "business" / "trash.json";
    const std::optional<std::string> text = Files::ReadAll(file);
    std::string error;
    if (!text) {
        Log::Error("Trash: cannot read " + file.string() + "; no trash is spawned");
        design.spawnBoxes.clear();
    } else if (!FromJsonText(*text, design, &error)) {
        Log::Error("Trash: " + file.string() + " is not valid (" + error + "); no trash is spawned");
        design = TrashDesign{};
    }
    return design;
}

// Fills in the functions through which the inventory handles trash. Each one ignores a null
// receiver, that is, a null piece or a null bin. They are assigned, so calling this again replaces
// them and does not stack them up.
void LinkTrashSeams() {
    InventorySeams::SetupCarry = [](TrashObj* trash, Transform* hand) {
        if (trash) trash->SetupCarry(hand);
    };
    InventorySeams::ReleaseTrash = [](TrashObj* trash) {
        if (trash) trash->Release();
    };
    InventorySeams::ThrowTrash = [](TrashBox* box, TrashObj* trash) {
        if (box) box->ThrowTrash(trash, false);
    };
}

TrashManager* BuildTownTrash(const TownLayout& layout) {
    const TrashDesign design = TrashDesign::LoadShipped();
    GameObject* group = GameObject::Create("Trash");
    TrashManager* manager = GameObject::Create("TrashManager", &group->transform())->AddComponent<TrashManager>();
    manager->minMax = design.minMax;
    for (const TrashDesign::Box& b : design.spawnBoxes) manager->points.push_back({b.centre, b.width, b.depth});
    // Each piece is registered and its name listed in the same step, so the manager does not hold
    // a name without a template.
    for (const TrashDesign::Piece& piece : design.pieces) {
        RegisterPiece(piece);
        manager->trashPrefabs.push_back(piece.name);
    }
    manager->trashParents = GameObject::Create("TrashParent", &group->transform());
    for (const TrashDesign::Pile& pile : design.dirtPiles) BuildDirtPile(pile, &group->transform());
    if (const TownLayout::Point* at = layout.FindPoint("trashBox"))
        BuildBin(*at, &group->transform());
    else
        Log::Warning("Town: the layout has no trashBox point; trash cannot be thrown away");

    // The notice that the office is dirty, on the head-up display.
    if (GameObject* ui = GameObject::Find("UI"))
        if (UI_Manager* manager_ = ui->GetComponent<UI_Manager>())
            if (GameObject* hud = UIQuery::Find("GameCanvas/GamePanel")) {
                // Reached when the UI object, its UI_Manager and the game panel are all found.
                // Otherwise trashPanel and clearText are not set here.
                GameObject* notice = SceneWidgets::MakePanel(&hud->transform(), "clearPanel", glm::vec2(-760, 380), glm::vec2(340, 50));
                Image* back = notice->AddComponent<Image>();
                back->color = Color(0.45f, 0.25f, 0.1f, 0.8f);
                // Keeps the background from catching clicks or touches meant for what lies behind
                // it.
                back->raycastTarget = false;
                Text* text = SceneWidgets::MakeText(&notice->transform(), "clearText", "", glm::vec2(0), glm::vec2(340, 50), 24);
                notice->SetActive(false);
                // UI_Manager and TrashManager share this one panel and text, so a change made by
                // either shows up for both.
                manager_->miniPanels.clearPanel = notice;
                manager_->miniPanels.clearText = text;
                manager->trashPanel = notice;
                manager->clearText = text;
            }

    LinkTrashSeams();
    // The callbacks below are static and can outlive the town, so they hold a Ref and test it on
    // each call. With the manager gone they do nothing, where a raw pointer would be left
    // dangling.
    Ref<TrashManager> held(manager);
    OfficeSeams::trashDailyUpdate = [held] {
        if (TrashManager* m = held.get()) m->DailyUpdate();
    };
    OfficeSeams::trashUpdateLanguage = [held](const std::string& dirty, const std::string& soDirty) {
        if (TrashManager* m = held.get()) m->UpdateLanguage(dirty, soDirty);
    };
    return manager;
}
