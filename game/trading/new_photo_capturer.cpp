/*
 * Takes a photo through a frame request that is answered by a callback, and holds it in `photo`
 * until it is saved or discarded. Capture hides the live panel and the callback shows the photo
 * panel; SavePhoto and RemovePhoto lead back to the live one. takeSS is set only between request
 * and answer.
 */
#include "game/trading/new_photo_capturer.h"

#include "game/trading/photo_album.h"
#include "platform/core/game_object.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/widgets/text.h"

void NewPhotoCapturer::Say(const std::string& text) {
    if (Text* t = messageText.get()) t->text = text;
    // An empty text clears the label without leaving a line in the log.
    if (!text.empty()) Log::Info("Photos: " + text);
}

void NewPhotoCapturer::Capture() {
    // A second press while a frame is awaited is dropped; the callback clears the flag first, on
    // success and failure alike, or the camera would stay blocked.
    if (takeSS) return;
    takeSS = true;
    photo = FrameImage{};
    if (GameObject* live = livePanel.get()) live->SetActive(false);
    if (AudioSource* shutter = sound.get()) shutter->Play();
    // The answer may come after this component is gone, so the callback holds a Ref and checks it
    // instead of using `this`.
    Ref<NewPhotoCapturer> self(this);
    FrameCapture::RequestCentred(kPhotoSize, [self](const FrameImage& image, const std::string& error) {
        NewPhotoCapturer* me = self.get();
        if (!me) return;
        me->takeSS = false;
        // `photo` was emptied before the request, so after an error SavePhoto finds nothing to
        // save.
        if (!error.empty()) {
            me->Say(error);
            me->OpenLivePanel();
            return;
        }
        me->photo = image;
        me->Say("");
        if (GameObject* flash = me->flasEffect.get()) {
            flash->SetActive(true);
            me->Invoke([me] { if (GameObject* f = me->flasEffect.get()) f->SetActive(false); }, kFlashSeconds);
        }
        if (GameObject* shown = me->photoPanel.get()) shown->SetActive(true);
    });
}

void NewPhotoCapturer::OnDisable() {
    // Closing the tablet within the flash's 0.1 s would otherwise risk it being lit on reopening.
    if (GameObject* flash = flasEffect.get()) flash->SetActive(false);
}

void NewPhotoCapturer::OpenLivePanel() {
    if (GameObject* live = livePanel.get()) live->SetActive(true);
    if (GameObject* shown = photoPanel.get()) shown->SetActive(false);
}

bool NewPhotoCapturer::SavePhoto() {
    if (photo.empty()) {
        Say("There is no photo to save.");
        return false;
    }
    const auto file = PhotoAlbum::NextPhotoPath(PhotoAlbum::Folder());
    std::string why;
    // On failure the photo and its panel are kept, so the player can try again.
    if (!WritePngFile(photo, file, &why)) {
        Say("The photo was not saved: " + why);
        return false;
    }
    lastSaved = file.string();
    // Emptied so that a second save can't write the same picture under another number.
    photo = FrameImage{};
    Say("Photo saved.");
    OpenLivePanel();
    return true;
}

void NewPhotoCapturer::RemovePhoto() {
    photo = FrameImage{};
    OpenLivePanel();
}
