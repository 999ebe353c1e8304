#pragma once
// The tablet in hand: its screen of pages (home, car sale site, taxes, feedback, web pages) and
// its camera. Taking it out (its object shown) switches to the tablet's controls and shows the
// cursor and the screen; the escape key goes back a page, then puts it away.

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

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

private:
    void ShowScreen(bool shown);
    void HoldZoom(bool cameraOpen);  // the walking view's own zoom waits while the photo camera zooms
    void ResetZoom();
};
