/*
 * Looks for a usable target each frame in walking mode and keeps it between frames as a pair:
 * held_ to call it, heldOwner_ to notice its end. The ray sets the pair and opens the prompt; a
 * click, a miss, a mode change or disabling goes through CloseInteractPanel, which hides the
 * prompt and clears both together.
 */
#include "game/player/player_interact.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "game/player/input_displayer.h"
#include "game/player/input_manager.h"
#include "game/ui/ui_manager.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/screen.h"
#include "platform/widgets/text.h"

namespace {
// The ray from the camera through a screen pixel (origin bottom-left).
glm::vec3 ScreenPointDirection(const Camera& cam, glm::vec2 pixel) {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    if (w <= 0 || h <= 0) return cam.transform().forward();
    const float tanHalf = std::tan(glm::radians(cam.fieldOfView) * 0.5f);
    // Maps the pixel to -1..1 on both axes; x is also scaled by the aspect ratio, as the field of
    // view is taken as the vertical angle. The centre of a 1920 by 1080 screen, (960, 540), gives
    // (0, 0, 1), straight ahead.
    const glm::vec3 local((pixel.x / w * 2 - 1) * tanHalf * (w / h), (pixel.y / h * 2 - 1) * tanHalf, 1);
    return glm::normalize(cam.transform().rotation() * local);
}

bool Usable(const Component* c) { return c && !c->isDestroying() && !c->gameObject()->isDestroying(); }
}  // namespace

// The owner is tested before the raw pointer is given out, so a destroyed target yields nullptr.
// Held() looks at held_ alone and stays true then, which is how the callers know that a prompt
// still has to be closed.
IInteractable* PlayerInteract::triggerInteract() const { return Usable(heldOwner_.get()) ? held_ : nullptr; }

void PlayerInteract::OnEnable() {
    if (input) input->playerInput.playerInteract.Add(this, [this] { ClickInteract(); });
}

void PlayerInteract::OnDisable() {
    if (input) input->playerInput.playerInteract.Remove(this);
    // A prompt left on screen would outlive the player that showed it.
    if (Held()) CloseInteractPanel();
}

void PlayerInteract::Start() {
    cam = Camera::main();
    if (UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke()) {
        keyPanel = ui->miniPanels.displayer;
        // Cleared first, so that a prompt without a third child does not leave the scene's own
        // text in use.
        keyText = nullptr;
        if (InputDisplayer* prompt = keyPanel.get())
            if (Transform* third = prompt->transform().GetChild(2)) keyText = third->gameObject()->GetComponent<Text>();
        crossHair = ui->miniPanels.crossHair;
    }
}

bool PlayerInteract::HoldsTablet() const {
    PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
    // The inventory installs this function along with its Inventory hook when enabled and clears
    // both when disabled, so the pointer is tested before the call.
    return inventory && InputSeams::HoldsTablet(inventory);
}

void PlayerInteract::Update() {
    if (input && input->currentInput == InputManager_InputType::Player && !HoldsTablet())
        InteractRaycast();
    else if (Held())
        CloseInteractPanel();
}

void PlayerInteract::ClickInteract() {
    if (!Held()) return;
    // A target gone since the last ray, or turned unusable, is dropped without use.
    if (IInteractable* target = triggerInteract(); target && target->IsInteractable()) target->OnInteract();
    CloseInteractPanel();
}

void PlayerInteract::InteractRaycast() {
    Camera* c = cam.get();
    if (!c) {
        cam = Camera::main();
        c = cam.get();
    }
    if (c) {
        const glm::vec2 centre(static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2));
        RaycastHit hit;
        if (Physics::Raycast(c->transform().position(), ScreenPointDirection(*c, centre), hit, kInteractDistance,
                             interactLayer) &&
            hit.collider) {
            IInteractable* found = hit.collider->gameObject()->GetComponent<IInteractable>();
            if (found && found->IsInteractable()) {
                if (Held() && triggerInteract() != found) CloseInteractPanel();
                // Both halves must be set before OpenInteractPanel, which reads the target through
                // triggerInteract(). A target that is not a Component would leave heldOwner_ empty
                // and count as gone.
                heldOwner_ = dynamic_cast<Component*>(found);
                held_ = found;
                OpenInteractPanel();
                return;
            }
        }
    }
    // Reached on a miss, without a camera, and when the collider met has nothing usable on it.
    if (Held()) CloseInteractPanel();
}

void PlayerInteract::OpenInteractPanel() {
    IInteractable* target = triggerInteract();
    if (!target) return;
    if (GameObject* cross = crossHair.get()) cross->transform().setLocalScale(glm::vec3(bigCross));
    const std::string text = TQHelper::GetLocalize(IInteractable::PromptKey(target->Interact_ID()));
    if (InputDisplayer* prompt = keyPanel.get()) prompt->gameObject()->SetActive(true);
    if (Text* verb = keyText.get()) verb->text = text;
}

void PlayerInteract::CloseInteractPanel() {
    if (GameObject* cross = crossHair.get()) cross->transform().setLocalScale(glm::vec3(smallCross));
    if (InputDisplayer* prompt = keyPanel.get()) prompt->gameObject()->SetActive(false);
    heldOwner_.reset();
    held_ = nullptr;
}
