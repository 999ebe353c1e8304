/*
 * Loads clips from a JSON description and plays them by turning elapsed time into a frame index.
 * Load decodes all the frames up front and gives up at the first problem. Play latches the chosen
 * clip, Update advances the time and hands the current frame to the target image, and the frame
 * getters work from the latched clip, so assigning another one takes effect at the next Play.
 */
#include "platform/render/video_player.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/widgets/raw_image.h"

std::shared_ptr<const VideoClip> VideoClip::Load(const std::filesystem::path& file, std::string* error,
                                                 const ImageLimits& limits) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<const VideoClip> {
        if (error) *error = why;
        return nullptr;
    };
    const auto text = Files::ReadAll(file);
    if (!text) return fail("cannot read " + file.string());
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next check.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array())
        return fail(file.string() + " is not a clip (an object with a list of frames)");
    auto clip = std::make_shared<VideoClip>();
    clip->name = file.stem().string();
    // A missing rate counts as 10 frames a second; one that is present must be a finite number
    // within the range.
    const nlohmann::json& rate = doc.value("frameRate", nlohmann::json(10));
    if (!rate.is_number() || !std::isfinite(rate.get<double>()) || rate.get<double>() <= 0 || rate.get<double>() > 120)
        return fail(file.string() + ": the frame rate must be above 0 and at most 120");
    clip->frameRate = rate.get<float>();
    for (const nlohmann::json& name : doc["frames"]) {
        if (!name.is_string()) return fail(file.string() + ": a frame is not a file name");
        // Normalising exposes hidden climbs: "a/../../x.png" becomes "../x.png" and is refused,
        // while "a/../x.png" becomes "x.png".
        const std::filesystem::path frame = std::filesystem::path(name.get<std::string>());
        // Frames stay beside the clip: no absolute paths, no climbing out of its folder.
        if (frame.is_absolute() || frame.lexically_normal().string().starts_with(".."))
            return fail(file.string() + ": frame " + frame.string() + " is outside the clip's folder");
        DecodedImage decoded = LoadImageFile(file.parent_path() / frame, limits);
        if (!decoded.image) return fail(decoded.error);
        clip->frames.push_back(std::move(decoded.image));
    }
    if (clip->frames.empty()) return fail(file.string() + " has no frames");
    return clip;
}

void VideoPlayer::Play() {
    if (!clip) return;
    if (startedClip_ != clip || !started_) {
        startedClip_ = clip;
        time_ = 0;
    }
    started_ = true;
    playing_ = true;
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
    playing_ = false;
    started_ = false;
    time_ = 0;
    if (targetImage) targetImage->texture = nullptr;
}

int VideoPlayer::frame() const {
    if (!startedClip_ || startedClip_->frames.empty()) return 0;
    const int last = static_cast<int>(startedClip_->frames.size()) - 1;
    // At 8 frames a second, 0.3 s gives 2.4, so frame 2. A 16-frame clip held at its end of 2 s
    // gives 16, which the clamp below turns into 15.
    const int at = static_cast<int>(std::floor(time_ * startedClip_->frameRate));
    return at < 0 ? 0 : at > last ? last : at;
}

std::shared_ptr<const PixelImage> VideoPlayer::currentFrame() const {
    if (!started_ || !startedClip_ || startedClip_->frames.empty()) return nullptr;
    return startedClip_->frames[static_cast<size_t>(frame())];
}

void VideoPlayer::Update() {
    if (playing_ && startedClip_) {
        const double length = startedClip_->length();
        time_ += Time::unscaledDeltaTime();
        if (time_ >= length) {
            if (isLooping) {
                // The overshoot is kept so that the loop stays in time: 2.1 s into a 2 s clip goes
                // on from 0.1. A zero length is kept away from fmod, which would give NaN.
                time_ = length > 0 ? std::fmod(time_, length) : 0;
            } else {
                time_ = length;  // held on the last frame
                playing_ = false;
            }
            // Called once time and playing state are settled, so a Stop or Play made by the
            // callback holds and shows in the frame set below.
            if (loopPointReached) loopPointReached(*this);
        }
    }
    if (targetImage) targetImage->texture = currentFrame();
}
