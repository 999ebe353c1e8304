/*
 * Builds the scene that the walking player's tests share and gives them short helpers to place
 * things, feed input and read the interface. SetUp clears the input and settings state, then
 * creates the input manager, the interface and the ground; the player comes only when a test calls
 * SpawnPlayer. From then on a test feeds events, runs frames and reads the cached component
 * pointers. TestInteractable is the target that the player's ray can find, and its public fields
 * let a test change its behaviour between frames.
 */
#pragma once
// A small town scene, headless: the game's input manager over the shipped actions, the interface
// manager with a cross-hair and an interaction prompt, a ground plane and the walking player from
// its template. Input is fed as the window feeds it, before each frame.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/frame/settings_helper.h"
#include "game/player/first_person_audio.h"
#include "game/player/first_person_look.h"
#include "game/player/first_person_movement.h"
#include "game/player/ground_check.h"
#include "game/player/i_interactable.h"
#include "game/player/input_displayer.h"
#include "game/player/input_manager.h"
#include "game/player/input_reader.h"
#include "game/player/player_interact.h"
#include "game/player/player_settings.h"
#include "game/player/player_template.h"
#include "game/ui/ui_manager.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/templates.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/physics/character_body.h"
#include "platform/physics/collider.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "support/engine_fixture.h"

// A usable thing with a fixed verb that counts its uses.
class TestInteractable : public Component, public IInteractable {
public:
    InteractID id = InteractID::Talk;
    bool usable = true;
    int uses = 0;
    int* useCounter = nullptr;  // outlives the object
    bool destroyOnNextUpdate = false;

    InteractID Interact_ID() const override { return id; }
    bool IsInteractable() const override { return usable; }
    void IsInteractable(bool value) override { usable = value; }
    void OnInteract() override {
        ++uses;
        // The outside counter can still be read after the component has been destroyed, when uses
        // no longer can.
        if (useCounter) ++*useCounter;
    }

protected:
    void Update() override {
        // Destruction takes effect at the end of the frame, so a ray cast in the same frame can
        // still find this object and leave it as the current target.
        if (destroyOnNextUpdate) Destroy(gameObject());
    }
};

class PlayerSceneTest : public EngineTest {
protected:
    using Kind = InputEvent::Kind;

    void SetUp() override {
        EngineTest::SetUp();
        // These hold static state that would otherwise carry over from an earlier test, such as a
        // key still held down or a replaced seam.
        RawInput::Reset();
        InputReader::Shared().ResetState();
        SettingsHelper::Reset();
        InputSeams::Reset();
        ASSERT_TRUE(Localization::Load());
        // BuildInterface dereferences the actions to look up Player/Interact, so a failed load has
        // to stop the setup here.
        ASSERT_NE(InputReader::Actions(), nullptr);

        GameObject::Create("InputManager")->AddComponent<InputManager>();
        BuildInterface();
        // The box is 1 high and centred at -0.5, which puts its upper face at height 0, where the
        // player's feet are expected.
        ground = Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
    }

    void TearDown() override {
        // The scene goes first, while the seams and texts its objects may use are still in place.
        // The static state is cleared after that.
        EngineTest::TearDown();
        InputSeams::Reset();
        RawInput::Reset();
        Localization::Reset();
    }

    // The player at the origin facing +z, settled on the ground.
    void SpawnPlayer(const FootstepLibraries& steps = FootstepLibraries::Shipped()) {
        // The template is registered anew on each spawn, so the footstep libraries passed in are
        // the ones this player gets. Registering has to come before Instantiate, which finds the
        // template by name.
        PlayerTemplate::Register(PlayerSettings::Shipped(), steps);
        player = Templates::Instantiate(PlayerTemplate::kName, {0, 0.02f, 0});
        ASSERT_NE(player, nullptr);
        body = player->GetComponent<CharacterBody>();
        movement = player->GetComponent<FirstPersonMovement>();
        interact = player->GetComponent<PlayerInteract>();
        look = player->GetComponentInChildren<FirstPersonLook>();
        probe = player->GetComponentInChildren<GroundCheck>();
        audio = player->GetComponentInChildren<FirstPersonAudio>();
        // The player starts 2 centimetres above the ground. These frames let it drop and come to
        // rest, so tests do not begin in mid-air.
        Frames(30);
    }

    void BuildInterface() {
        GameObject* ui = GameObject::Create("UI");
        uiManager = ui->AddComponent<UI_Manager>();
        crossHair = GameObject::Create("CrossHair", &ui->transform());
        crossHair->AddComponent<Image>();
        prompt = GameObject::Create("InteractPrompt", &ui->transform());
        auto* displayer = prompt->AddComponent<InputDisplayer>();
        // The displayer needs the action to know which key to show for the prompt.
        displayer->m_Action = InputReader::Actions()->FindAction("Player/Interact");
        GameObject* cap = GameObject::Create("KeyCap", &prompt->transform());
        displayer->keyText = cap->AddComponent<Text>();
        displayer->keyboardKeyPanel = cap;
        GameObject* icon = GameObject::Create("PadIcon", &prompt->transform());
        displayer->gamePadIcon = icon->AddComponent<Image>();
        GameObject* verb = GameObject::Create("Verb", &prompt->transform());
        verbText = verb->AddComponent<Text>();
        // The prompt starts hidden, so a test that finds it shown knows that something in the game
        // turned it on.
        prompt->SetActive(false);
        // The manager gets the same objects that the fixture keeps, so PromptShown and CrossScale
        // read exactly what the game code changes.
        uiManager->miniPanels.crossHair = crossHair;
        uiManager->miniPanels.displayer = displayer;
    }

    // Places a box by its centre, not by a corner or its base. The size goes to the collider and
    // the transform's scale stays as it is.
    static GameObject* Box(const std::string& name, glm::vec3 centre, glm::vec3 size, int layer = 0,
                           bool trigger = false) {
        GameObject* g = GameObject::Create(name);
        g->layer = layer;
        g->transform().setPosition(centre);
        auto* c = g->AddComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return g;
    }

    // A thin panel at eye height, `ahead` metres in front of the player's feet along +z.
    static TestInteractable* Thing(const std::string& name, float ahead, float sideways = 0, int layer = 0,
                                   bool trigger = false) {
        // The panel reaches from 1.1 to 2.1 metres in height around a level line of sight. Its
        // centre is at `ahead`, so the near face is 0.1 closer: 2.9 for a panel at 3.
        GameObject* g = Box(name, {sideways, 1.6f, ahead}, {1, 1, 0.2f}, layer, trigger);
        return g->AddComponent<TestInteractable>();
    }

    static void Feed(Kind kind, const std::string& control = "", float x = 0, float y = 0) {
        RawInput::Feed(InputEvent{kind, control, x, y});
    }
    static void Frame() { Engine::Get().Frame(); }
    static void Seconds(double s) { Engine::Get().RunSeconds(s); }

    // Reads the prompt's own switch and does not look at its parents, so hiding the whole
    // interface would not show up here.
    bool PromptShown() const { return prompt->activeSelf(); }
    float CrossScale() const { return crossHair->transform().localScale().x; }
    glm::vec3 Feet() const { return player->transform().position(); }

    GameObject* ground = nullptr;
    UI_Manager* uiManager = nullptr;
    GameObject* crossHair = nullptr;
    GameObject* prompt = nullptr;
    Text* verbText = nullptr;

    // Null until SpawnPlayer has run. The fixture does not delete these, and they must not be used
    // once the player has been destroyed.
    GameObject* player = nullptr;
    CharacterBody* body = nullptr;
    FirstPersonMovement* movement = nullptr;
    PlayerInteract* interact = nullptr;
    FirstPersonLook* look = nullptr;
    GroundCheck* probe = nullptr;
    FirstPersonAudio* audio = nullptr;
};
