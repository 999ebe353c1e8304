// Photos of the drawn frame: the centred block, small screens, and no window at all.
#include "platform/render/frame_capture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

// A frame whose every pixel tells its own position: red = x % 256, green = y % 256 (y from the
// top), blue = x / 256.
FrameImage Numbered(int w, int h) {
    // The size is worked out in size_t, four bytes a pixel, with row 0 at the top. An image of
    // width or height 0 gets an empty buffer.
    FrameImage f{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &f.rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Red and blue together give x back as red + 256 * blue: x = 710 is stored as 198 and
            // 2, and 198 + 512 = 710. Green holds y modulo 256, so a top row of 290 reads as 34.
            p[0] = x % 256, p[1] = y % 256, p[2] = static_cast<uint8_t>(x / 256), p[3] = 255;
        }
    return f;
}

class FrameCaptureTest : public ::testing::Test {
protected:
    // FrameCapture is static state shared by the tests. A reader set by a test captures that
    // test's locals by reference, so it must not outlive the test, and the headless test needs to
    // start with no reader set.
    void TearDown() override { FrameCapture::Reset(); }
};

// The side is the smallest of width, height and the asked size, and the offsets are half of what
// is left over. For 300 x 200 asked at 500, the side is 200 and the left edge (300 - 200) / 2 =
// 50. For 501 x 500 the odd spare column rounds down to left = 0.
TEST_F(FrameCaptureTest, TheBlockIsCentredAndShrinksOnSmallScreens) {
    struct Case {
        int w, h, size, side, left, top;
    };
    // 1920 x 1080: lower-left pixel (710, 290) from the bottom, so the top row is 1080-290-500.
    for (const Case c : {Case{1920, 1080, 500, 500, 710, 290}, Case{300, 200, 500, 200, 50, 0},
                         Case{1, 1, 500, 1, 0, 0}, Case{501, 500, 500, 500, 0, 0}}) {
        const FrameImage block = FrameCapture::CropCentred(Numbered(c.w, c.h), c.size);
        // A wrong size ends the test here, before the first pixel of a block that may be empty is
        // read.
        ASSERT_EQ(block.width, c.side) << c.w << "x" << c.h;
        ASSERT_EQ(block.height, c.side);
        EXPECT_EQ(block.rgba[0] + 256 * block.rgba[2], c.left);
        EXPECT_EQ(block.rgba[1], c.top % 256);
    }
    // A frame with no area, or a block of size 0, gives an empty image instead of a block of some
    // smallest size.
    EXPECT_TRUE(FrameCapture::CropCentred(FrameImage{0, 0, {}}, 500).empty());
    EXPECT_TRUE(FrameCapture::CropCentred(FrameImage{640, 0, {}}, 500).empty());
    EXPECT_TRUE(FrameCapture::CropCentred(Numbered(4, 4), 0).empty());
}

// The callback has to run inside RequestCentred: the error is read right after the call, with no
// ServePending between, and "unset" would remain if nobody had answered.
TEST_F(FrameCaptureTest, HeadlessARequestIsAnsweredAtOnceWithNoPicture) {
    std::string error = "unset";
    FrameCapture::RequestCentred(500, [&](const FrameImage& image, const std::string& why) {
        EXPECT_TRUE(image.empty());
        error = why;
    });
    EXPECT_EQ(error, FrameCapture::kNoWindow);
    EXPECT_FALSE(FrameCapture::pending());
}

TEST_F(FrameCaptureTest, TheWindowServesRequestsFromTheFrameItDrew) {
    int reads = 0;
    FrameImage frame = Numbered(640, 480);
    // The reader returns whatever `frame` holds when it is called, so changing that variable later
    // changes what the next request is served.
    FrameCapture::SetReader([&] {
        ++reads;
        return frame;
    });
    int answers = 0;
    FrameCapture::RequestCentred(100, [&](const FrameImage& image, const std::string& why) {
        ++answers;
        EXPECT_EQ(why, "");
        EXPECT_EQ(image.width, 100);
    });
    EXPECT_EQ(answers, 0) << "answered after the next frame is drawn";
    FrameCapture::ServePending();
    // The second call finds the queue empty. It must neither answer again nor read the frame,
    // since reading back pixels with nobody waiting is wasted work.
    FrameCapture::ServePending();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(reads, 1);

    // An empty frame still answers the request, with an empty image and a reason, so the caller is
    // not left waiting.
    frame = FrameImage{0, 0, {}};  // a window shrunk to nothing
    std::string error;
    FrameCapture::RequestCentred(100, [&](const FrameImage& image, const std::string& why) {
        EXPECT_TRUE(image.empty());
        error = why;
    });
    FrameCapture::ServePending();
    EXPECT_FALSE(error.empty());
}

TEST_F(FrameCaptureTest, APngIsWrittenWholeOrNotAtAll) {
    // The process id keeps test runs side by side apart. The folder is removed and not made again
    // here, so WritePngFile has to create it.
    const auto dir = std::filesystem::temp_directory_path() / ("torvane_png_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const auto file = dir / "a.png";
    ASSERT_TRUE(WritePngFile(Numbered(20, 10), file));
    EXPECT_EQ(PngFileSize(file), (std::pair<int, int>{20, 10}));
    std::string why;
    EXPECT_FALSE(WritePngFile(FrameImage{}, dir / "b.png", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "b.png"));
    std::filesystem::remove_all(dir);
}

}  // namespace
