#pragma once
// Short clips played from data: a clip is an image sequence at a frame rate, described by a small
// JSON file ({"frameRate": 8, "frames": ["a/0.png", ...]}, the frames relative to the file). The
// player steps through it on the unscaled clock, so a clip runs on while the game stands still,
// and tells `loopPointReached` each time it reaches the end (a looping clip starts over, any other
// stops on its last frame). The current frame goes to `targetImage` every frame (nothing after a
// stop), which the window draws in its place in the widget tree; headless the player keeps the
// same state.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/image_decode.h"
#include "platform/render/immediate_gui.h"

class RawImage;

struct VideoClip {
    std::string name;
    float frameRate = 10;
    std::vector<std::shared_ptr<const PixelImage>> frames;

    double length() const { return frames.empty() || frameRate <= 0 ? 0 : frames.size() / static_cast<double>(frameRate); }
    // Null with the reason in `error` for a missing or bad file, no frames, or a frame refused by
    // `limits`.
    static std::shared_ptr<const VideoClip> Load(const std::filesystem::path& file, std::string* error = nullptr,
                                                 const ImageLimits& limits = {});
};

class VideoPlayer : public Component {
public:
    std::shared_ptr<const VideoClip> clip;
    bool isLooping = false;
    RawImage* targetImage = nullptr;
    std::function<void(VideoPlayer&)> loopPointReached;

    // From the start after a stop or a new clip, else on from where it was paused.
    void Play();
    void Pause();
    void Stop();  // back to the start; nothing is shown until the next Play
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return started_ && !playing_; }
    double time() const { return time_; }
    int frame() const;
    std::shared_ptr<const PixelImage> currentFrame() const;

protected:
    void Update() override;

private:
    std::shared_ptr<const VideoClip> startedClip_;
    double time_ = 0;
    bool playing_ = false, started_ = false;
};
