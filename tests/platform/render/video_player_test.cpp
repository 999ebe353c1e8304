// Pictures decoded only within their bounds, and a short clip of pictures played from data with
// its end notice into the picture the window draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/render/frame_capture.h"
#include "platform/render/image_decode.h"
#include "platform/render/video_player.h"
#include "platform/widgets/raw_image.h"
#include "support/engine_fixture.h"

namespace {

// A w x h PNG whose every pixel is `grey` (0..255), as bytes.
std::string Png(int w, int h, uint8_t grey) {
    FrameImage image;
    image.width = w;
    image.height = h;
    // This fills the alpha bytes with grey too, so the loop below sets every fourth byte, from
    // index 3 on, back to opaque.
    image.rgba.assign(static_cast<size_t>(w) * h * 4, grey);
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    // WritePngFile writes to a path, so the bytes take a trip through a temporary file. Calls in
    // one process share that name, which works because each call removes its file before it
    // returns.
    const auto file = std::filesystem::temp_directory_path() / ("torvane_png_" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(WritePngFile(image, file));
    std::string bytes = Files::ReadAll(file).value_or("");
    std::filesystem::remove(file);
    return bytes;
}

// The same PNG with its header claiming another size: the pixels are never reached.
std::string ClaimSize(std::string png, uint32_t w, uint32_t h) {
    // In a PNG the 8-byte signature and the first chunk's length and type come first, so the width
    // sits at byte 16 and the height at byte 20, high byte first. For example, 3000 is 0x0BB8 and
    // is written as 00 00 0B B8. The chunk's checksum is not updated, so the cases using this
    // count on the size being reported all the same.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>((w >> (24 - 8 * i)) & 0xff);
        png[20 + i] = static_cast<char>((h >> (24 - 8 * i)) & 0xff);
    }
    return png;
}

TEST(ImageDecodeTest, OnlyPicturesWithinTheBoundsAreDecoded) {
    // The limits are 4096 bytes and 64 x 64 pixels. The padded case passes the byte limit by its
    // 5000 added zeros alone, and 65 x 2 is one pixel too wide while its height is well within
    // bounds.
    const ImageLimits limits{4096, 64, 64};
    const std::string small = Png(4, 3, 200);
    struct Case {
        const char* what;
        std::string bytes;
        bool decoded;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a small picture", small, true, ""},
        {"nothing", "", false, "empty"},
        {"not a picture", "hello, this is text", false, "not a picture"},
        {"too many bytes", small + std::string(5000, '\0'), false, "bytes"},
        {"a header claiming 3000 x 3000", ClaimSize(small, 3000, 3000), false, "3000 x 3000"},
        {"a header claiming 65 x 2", ClaimSize(small, 65, 2), false, "65 x 2"},
    };
    for (const Case& c : cases) {
        const DecodedImage d = DecodeImage(c.bytes, limits);
        EXPECT_EQ(d.image != nullptr, c.decoded) << c.what;
        // Finding an empty string succeeds at position 0, so the good case puts no demand on the
        // error text, while the others must name their reason.
        EXPECT_NE(d.error.find(c.reason), std::string::npos) << c.what << ": " << d.error;
    }
    const DecodedImage d = DecodeImage(small, limits);
    // The image has to exist before it is followed below, so a failure ends the test here.
    ASSERT_TRUE(d.image);
    EXPECT_EQ(d.image->width(), 4);
    EXPECT_EQ(d.image->height(), 3);
    EXPECT_TRUE(d.image->committed());
    // (3, 2) is the far corner of a 4 x 3 picture. A grey of 200 reads as 200 / 255, about 0.784,
    // and the tolerance allows for rounding.
    EXPECT_NEAR(d.image->GetPixel(3, 2).r, 200 / 255.0f, 1e-3);
}

// Each test gets a folder of its own with three 8 x 6 pictures, in greys 40, 120 and 200. The
// engine is set up before the folder is filled and taken down before it is deleted.
class VideoPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("torvane_clip_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "frames");
        for (int i = 0; i < 3; ++i) Files::WriteAll(folder / "frames" / (std::to_string(i) + ".png"), Png(8, 6, 40 + 80 * i));
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    // Writes over the same clip.json each time, so a clip must be loaded before the next one is
    // described. Frame paths in the text are relative to this folder.
    std::filesystem::path Clip(const std::string& json) {
        Files::WriteAll(folder / "clip.json", json);
        return folder / "clip.json";
    }
    std::filesystem::path folder;
};

TEST_F(VideoPlayerTest, AClipPlaysItsFramesInTimeAndTellsItsEndOnce) {
    std::string error;
    auto clip = VideoClip::Load(Clip(R"({"frameRate": 2, "frames": ["frames/0.png", "frames/1.png", "frames/2.png"]})"), &error);
    ASSERT_TRUE(clip) << error;
    // Three frames at 2 a second last 3 / 2 = 1.5 seconds.
    EXPECT_DOUBLE_EQ(clip->length(), 1.5);
    VideoPlayer* player = GameObject::Create("Video")->AddComponent<VideoPlayer>();
    int ends = 0;
    player->loopPointReached = [&](VideoPlayer&) { ++ends; };
    RawImage* screen = GameObject::Create("Screen")->AddComponent<RawImage>();
    player->targetImage = screen;
    player->clip = clip;
    Frames(1);
    EXPECT_EQ(screen->texture, nullptr) << "nothing before it is started";

    player->Play();
    Frames(1);
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(screen->texture, clip->frames[0]);
    // The fixture runs 60 engine frames to the second, so at 2 pictures a second each one stays
    // for 30 of them.
    Frames(30);  // half a second on
    EXPECT_EQ(player->frame(), 1);
    EXPECT_EQ(screen->texture, clip->frames[1]);
    player->Pause();
    // A full second passes while paused. If the clip's time ran on, it would be past frame 1 by
    // now.
    Frames(60);
    EXPECT_EQ(player->frame(), 1) << "a paused clip keeps its frame";
    player->Play();
    // Two seconds are more than what is left of the 1.5, so the clip must reach its end and stop
    // there by itself.
    Frames(120);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 2) << "it stops on its last frame";
    EXPECT_EQ(ends, 1);
    // A finished clip keeps getting frames, and must not report its end again on them.
    Frames(60);
    EXPECT_EQ(ends, 1);

    player->isLooping = true;
    player->Stop();
    EXPECT_EQ(screen->texture, nullptr) << "a stopped clip shows nothing";
    player->Play();
    // 200 engine frames are about 3.3 seconds. Starting over from 0, the 1.5-second clip passes
    // its end at 1.5 and 3.0, which adds 2 to the 1 counted before. Stop itself must not count as
    // an end.
    Frames(200);  // past the end twice
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(ends, 3);
}

TEST_F(VideoPlayerTest, ABadClipIsRefusedWithItsReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each entry breaks one rule: at least one frame, a frame rate above zero (the length is
    // frames divided by rate), paths that stay inside the clip's folder, files that can be read,
    // and an object at the top of the JSON.
    const std::vector<Case> cases = {
        {R"({"frameRate": 2, "frames": []})", "no frames"},
        {R"({"frameRate": 0, "frames": ["frames/0.png"]})", "frame rate"},
        {R"({"frameRate": 2, "frames": ["../elsewhere.png"]})", "outside"},
        {R"({"frameRate": 2, "frames": ["frames/9.png"]})", "cannot read"},
        {R"([1, 2])", "not a clip"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(VideoClip::Load(Clip(c.json), &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << ": " << error;
    }
    std::string error;
    // The same kind of clip is valid under the default limits. Here 4 x 4 is too small for the 8 x
    // 6 frame, and the error must give the size that was found.
    EXPECT_FALSE(VideoClip::Load(Clip(R"({"frameRate": 2, "frames": ["frames/0.png"]})"), &error, ImageLimits{1 << 20, 4, 4}))
        << "a frame larger than the bounds";
    EXPECT_NE(error.find("8 x 6"), std::string::npos) << error;
}

}  // namespace
