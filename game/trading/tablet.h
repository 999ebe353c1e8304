#pragma once
// The tablet in hand: its screen of pages (home, car sale site, taxes, feedback, web pages) and
// its camera. Taking it out (its object shown) switches to the tablet's controls and shows the
// cursor and the screen; the escape key goes back a page, then puts it away.

#include "platform/core/component.h"
#include "platform/core/ref.h"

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

private:
    void ShowScreen(bool shown);
};
