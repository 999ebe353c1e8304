#pragma once
// The tablet camera's photo: a square block of the drawn frame, shown until it is saved to the
// photos folder or discarded. Headless there is no frame to take, and the message says so.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/frame_capture.h"

class AudioSource;
class GameObject;
class Image;
class Slider;
class Text;

class NewPhotoCapturer : public Component {
public:
    static constexpr int kPhotoSize = 500;

    Ref<GameObject> livePanel, photoPanel;
    Ref<Image> photoSlot;
    Ref<Text> messageText;
    Ref<Slider> slider;  // shows the zoom
    Ref<GameObject> flasEffect;  // flashes once the frame is taken, so it is never in the photo
    Ref<AudioSource> sound;  // the shutter
    static constexpr float kFlashSeconds = 0.1f;
    FrameImage photo;  // empty until a photo is taken
    bool takeSS = false;  // waiting for the frame
    std::string lastSaved;  // the file of the last saved photo

    void Capture();
    void OpenLivePanel();
    // Writes the photo under a new name; false (and said) when there is none or it failed.
    bool SavePhoto();
    void RemovePhoto();

protected:
    void OnDisable() override;

private:
    void Say(const std::string& text);
};
