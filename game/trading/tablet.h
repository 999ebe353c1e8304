#pragma once
// The tablet in hand: its screen of pages (home, car sale site, taxes, feedback, web pages) and
// its camera. Taking it out (its object shown) switches to the tablet's controls and shows the
// cursor and the screen; the escape key goes back a page, then puts it away.
//
// Held, the tablet stays in front of the view (its object takes the main camera's pose after
// every frame's movement) at `defPos`; in camera mode it moves aside to `photoPos`. A pointing
// hand follows the mouse over its screen: shown exactly while the ray from the camera through
// the mouse meets the screen within kHandReach, it moves towards that point at `handSpeed` once
// more than `handMinDis` away, and its animator's "Click" follows the left mouse button.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

class Animator;
class Camera;
class GameObject;
class NewPhotoCapturer;
class PanelOpener;

class Tablet : public Component {
public:
    Ref<GameObject> tabletPanel;  // the screen
    Ref<PanelOpener> opener;      // its pages
    Ref<NewPhotoCapturer> photoCapturer;
    Ref<GameObject> tabletInfoPanel;  // shown when not in camera mode
    bool isSetup = false;
    bool isCameraOpen = false, cameraLiveMode = false, cameraPhotoMode = false;
    // The photo camera's zoom: the wheel moves its field of view by zoomSpeed degrees a notch
    // (up widens), within zoomMinMax; it goes back to kDefaultFieldOfView when the camera closes.
    static constexpr float kDefaultFieldOfView = 60;
    glm::vec2 zoomMinMax{20, 60};
    float zoomSpeed = 5;
    Ref<Camera> photoCam;  // the main camera when unset

    static constexpr float kHandReach = 0.6f;
    static constexpr float kMoveSeconds = 0.3f;  // between the two held positions
    Ref<Camera> cam;                // the main camera when unset
    Ref<GameObject> tabletModel;    // what moves between the held positions
    Ref<GameObject> defPos, photoPos;  // local points of the held positions
    Ref<GameObject> handPos;        // the pointing hand
    Ref<Animator> handAnim;
    int tabletLayer = 0;            // mask of the screen's collider
    float handSpeed = 1, handMinDis = 0.2f;

    void Setup();
    void OpenCamera();
    void CameraLiveMode();
    void CameraPhotoMode();
    void CloseCamera();
    void Capture();
    void SavePhoto();
    void RemovePhoto();
    void SetClose();
    void Hide();  // put away
    void Back();  // the escape key while held

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void MoveTo(const Ref<GameObject>& point, bool atOnce);
    void UpdateHand();
    Camera* View();
    Tween move_;
    void ShowScreen(bool shown);
    void HoldZoom(bool cameraOpen);  // the walking view's own zoom waits while the photo camera zooms
    void ResetZoom();
};
