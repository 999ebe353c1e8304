/*
 * Runs the held tablet as a small state machine over isCameraOpen, cameraLiveMode and
 * cameraPhotoMode. OpenCamera enters live mode, a capture moves on to photo mode, and saving or
 * removing the photo returns to live. OnEnable and OnDisable set up and undo the held state, while
 * Update drives the hand, the zoom wheel and the shutter. The walking view's Zoom is held while
 * the camera is open, so the paths that close it reset the field of view and release that hold.
 */
#include "game/trading/tablet.h"

#include "game/frame/event_manager.h"
#include "game/player/input_manager.h"
#include "game/player/player_inventory.h"
#include "game/player/zoom.h"
#include "game/trading/new_photo_capturer.h"
#include "game/ui/panel_opener.h"
#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/widgets/slider.h"

namespace {

// The cursor event is raised even without an input manager, so the cursor still follows the mode.
void Mode(InputManager_InputType type, bool cursor) {
    if (InputManager* input = InputManager::Instance) input->EnableInput(type);
    EventManager::UIEvents.OpenCursor.Invoke(cursor);
}

void CloseInventoryItem() {
    if (PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke()) inventory->ClosingItem();
}

}  // namespace

// Runs its body once; later calls return at the flag. The screen is matched to whether the object
// is active now, so a tablet that starts put away shows no screen.
void Tablet::Setup() {
    if (isSetup) return;
    isSetup = true;
    if (tabletPanel && !opener) opener = tabletPanel->GetComponent<PanelOpener>();
    ShowScreen(gameObject()->activeInHierarchy());
}

void Tablet::ShowScreen(bool shown) {
    if (GameObject* screen = tabletPanel.get()) screen->SetActive(shown);
    if (GameObject* info = tabletInfoPanel.get()) info->SetActive(shown);
}

Camera* Tablet::View() {
    if (!cam) cam = Camera::main();
    return cam.get();
}

void Tablet::MoveTo(const Ref<GameObject>& point, bool atOnce) {
    GameObject* model = tabletModel.get();
    GameObject* at = point.get();
    if (!model || !at) return;
    // The running glide is stopped before either kind of move; otherwise it would keep writing
    // positions over the new one. When the model or the point is unset the method has already
    // returned, and a glide in progress goes on.
    move_.Kill();
    const glm::vec3 to = at->transform().localPosition();
    if (atOnce)
        model->transform().setLocalPosition(to);
    else
        move_ = Tweens::MoveLocal(model->transform(), to, kMoveSeconds);
}

void Tablet::LateUpdate() {
    // In front of the view wherever the player looks or walks.
    if (Camera* c = View()) transform().SetPositionAndRotation(c->transform().position(), c->transform().rotation());
}

void Tablet::UpdateHand() {
    if (Animator* a = handAnim.get()) a->SetBool("Click", Input::GetMouseButton(0));
    GameObject* hand = handPos.get();
    if (!hand) return;
    // Camera mode passes no view, which makes onScreen false and hides the hand through the same
    // path as a missed ray.
    Camera* c = isCameraOpen ? nullptr : View();
    RaycastHit hit;
    const glm::vec2 mouse(Input::mousePosition());
    const bool onScreen =
        c && Physics::Raycast(c->transform().position(), c->ScreenPointDirection(mouse), hit, kHandReach, tabletLayer) &&
        hit.collider;
    if (onScreen) {
        Transform& t = hand->transform();
        const glm::vec3 toPoint = hit.point - t.position();
        const float away = glm::length(toPoint);
        // The step is capped at the remaining distance so the hand can't overshoot. With handSpeed
        // 1 and a 0.02 s frame, a point 0.5 away draws the hand 0.02 closer, and it rests once
        // within handMinDis (0.2). That threshold also keeps the division away from a zero length.
        if (away > handMinDis) t.setPosition(t.position() + toPoint / away * std::min(handSpeed * Time::deltaTime(), away));
    }
    if (hand->activeSelf() != onScreen) hand->SetActive(onScreen);
}

void Tablet::OnEnable() {
    MoveTo(defPos, true);
    // Takes the view's pose at once instead of waiting for the next late update, so the tablet
    // doesn't first appear where it was last held.
    LateUpdate();
    Mode(InputManager_InputType::Tablet, true);
    if (NewPhotoCapturer* capture = photoCapturer.get()) capture->gameObject()->SetActive(false);
    ShowScreen(true);
}

// The walking Zoom and the wheel code in Update both concern the same camera, so one is switched
// off while the other works. This is also where photoCam gets its default; Update and ResetZoom
// use it as it stands and do nothing while it is unset.
void Tablet::HoldZoom(bool cameraOpen) {
    if (!photoCam) photoCam = Camera::main();
    if (Camera* cam = photoCam.get())
        if (Zoom* walkingZoom = cam->gameObject()->GetComponent<Zoom>()) walkingZoom->setEnabled(!cameraOpen);
}

void Tablet::ResetZoom() {
    if (Camera* cam = photoCam.get()) cam->fieldOfView = kDefaultFieldOfView;
}

void Tablet::Update() {
    UpdateHand();
    if (!isCameraOpen) return;
    Camera* cam = photoCam.get();
    const float notches = Input::mouseScrollDelta().y;
    if (cam && notches != 0) {
        // From 60 with a speed of 5, one notch down gives 55; one notch up would give 65 and is
        // clamped back to 60.
        cam->fieldOfView = std::clamp(cam->fieldOfView + notches * zoomSpeed, zoomMinMax.x, zoomMinMax.y);
        if (NewPhotoCapturer* capture = photoCapturer.get())
            if (Slider* s = capture->slider.get()) {
                // The range is written before the value, so the value is set against the limits in
                // force now.
                s->minValue = zoomMinMax.x;
                s->maxValue = zoomMinMax.y;
                s->setValue(cam->fieldOfView, false);
            }
    }
    // Capture leaves live mode, so the next click, meant for the photo's buttons, takes no second
    // picture.
    if (cameraLiveMode && Input::GetMouseButtonDown(0)) Capture();
}

void Tablet::OnDisable() {
    move_.Kill();
    if (GameObject* hand = handPos.get()) hand->SetActive(false);
    // Tested before the flags are cleared below, because it decides whether there is a zoom to
    // undo.
    if (isCameraOpen) {
        ResetZoom();
        HoldZoom(false);
    }
    isCameraOpen = cameraLiveMode = cameraPhotoMode = false;
    if (NewPhotoCapturer* capture = photoCapturer.get()) capture->gameObject()->SetActive(false);
    ShowScreen(false);
}

void Tablet::OpenCamera() {
    isCameraOpen = true;
    HoldZoom(true);
    MoveTo(photoPos, false);
    ShowScreen(false);
    if (GameObject* hand = handPos.get()) hand->SetActive(false);
    if (NewPhotoCapturer* capture = photoCapturer.get()) capture->gameObject()->SetActive(true);
    // Comes last because it opens the live panel on the capturer, whose object has just been
    // shown, and hands control back to the player for aiming.
    CameraLiveMode();
}

void Tablet::CameraLiveMode() {
    cameraLiveMode = true;
    cameraPhotoMode = false;
    if (NewPhotoCapturer* capture = photoCapturer.get()) capture->OpenLivePanel();
    Mode(InputManager_InputType::Player, false);  // the player aims by looking
}

void Tablet::CameraPhotoMode() {
    cameraLiveMode = false;
    cameraPhotoMode = true;
    // The cursor returns here so that the player can choose between keeping and dropping the
    // photo.
    Mode(InputManager_InputType::Tablet, true);
}

void Tablet::Capture() {
    if (!isCameraOpen || !cameraLiveMode) return;
    if (NewPhotoCapturer* capture = photoCapturer.get()) capture->Capture();
    CameraPhotoMode();
}

void Tablet::SavePhoto() {
    if (NewPhotoCapturer* capture = photoCapturer.get()) capture->SavePhoto();
    CameraLiveMode();
}

void Tablet::RemovePhoto() {
    if (NewPhotoCapturer* capture = photoCapturer.get()) capture->RemovePhoto();
    CameraLiveMode();
}

void Tablet::CloseCamera() {
    if (isCameraOpen) {
        ResetZoom();
        HoldZoom(false);
    }
    isCameraOpen = cameraLiveMode = cameraPhotoMode = false;
    ShowScreen(true);
    MoveTo(defPos, false);
    Mode(InputManager_InputType::Tablet, true);
    if (PanelOpener* pages = opener.get()) pages->OpenPanel(0);
    if (NewPhotoCapturer* capture = photoCapturer.get()) capture->gameObject()->SetActive(false);
}

// Undoes one step per call. From a taken photo the first press returns to live mode, the next
// closes the camera onto page 0, and with page 0 as the last page another puts the tablet away.
void Tablet::Back() {
    if (isCameraOpen) {
        if (cameraLiveMode) CloseCamera();
        else CameraLiveMode();
        return;
    }
    if (PanelOpener* pages = opener.get(); pages && pages->lastID != 0) {
        pages->OpenPanel(0);
        return;
    }
    SetClose();
}

void Tablet::SetClose() {
    if (isCameraOpen) {
        ResetZoom();
        HoldZoom(false);
    }
    // Cleared before the inventory is told, so an OnDisable that follows from it doesn't undo the
    // zoom a second time.
    isCameraOpen = false;
    CloseInventoryItem();
    Mode(InputManager_InputType::Player, false);
}

void Tablet::Hide() { SetClose(); }
