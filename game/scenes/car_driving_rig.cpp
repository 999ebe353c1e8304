#include "game/scenes/car_driving_rig.h"

#include "game/activities/drunk_mode.h"
#include "game/cars/car_manager.h"
#include "game/player/check_for_camera_blending.h"
#include "game/player/fps_cam.h"
#include "game/player/new_camera_follow_player.h"
#include "game/player/tps_cam_rotatable.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/camera_noise.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"

namespace {
constexpr float kBlendSeconds = 0.6f;  // a change of car camera eases over this

template <class T>
T* CarCamera(GameObject& parent, const char* name, bool outside, GameObject** viewObject = nullptr) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    T* cam = go->AddComponent<T>();
    cam->isOutCam = outside;
    GameObject* lens = go;
    if (viewObject) {  // the lens sits on a child the camera moves (the orbit's zoom)
        lens = GameObject::Create(std::string(name) + "Zoom", &go->transform());
        *viewObject = lens;
    }
    lens->AddComponent<VirtualCamera>();
    CameraNoise* noise = lens->AddComponent<CameraNoise>();
    noise->AmplitudeGain = 0;
    noise->FrequencyGain = 0;
    // Drunk, the car's views tilt and sway too; the driving cameras keep their own field of view.
    DrunkMode* drunk = lens->AddComponent<DrunkMode>();
    drunk->defAmplitude = 0;  // sober, the car's own shakes drive the noise
    drunk->defFrenquency = 0;
    go->SetActive(false);
    return cam;
}
}  // namespace

CarCam* MakeChaseCamera(GameObject& parent) { return CarCamera<NewCameraFollowPlayer>(parent, "ChaseCam", true); }
CarCam* MakeHoodCamera(GameObject& parent) { return CarCamera<FPS_Cam>(parent, "HoodCam", false); }

CarManager* BuildCarManager() {
    GameObject* root = GameObject::Create("CarManager");
    CarManager* manager = root->AddComponent<CarManager>();

    GameObject* view = GameObject::Create("CarView", &root->transform());
    view->tag = "MainCamera";
    view->AddComponent<Camera>()->depth = 1;
    view->AddComponent<CameraBrain>()->DefaultBlend = kBlendSeconds;
    view->AddComponent<CheckForCameraBlending>();  // tells listeners when a camera change blends
    view->SetActive(false);
    manager->view = view;

    manager->cams.emplace_back(CarCamera<NewCameraFollowPlayer>(*root, "ChaseCam", true));
    GameObject* zoom = nullptr;
    TPSCam_Rotatable* orbit = CarCamera<TPSCam_Rotatable>(*root, "OrbitCam", true, &zoom);
    orbit->zoomCam = zoom;
    manager->cams.emplace_back(orbit);
    manager->cams.emplace_back(CarCamera<FPS_Cam>(*root, "HoodCam", false));
    return manager;
}
