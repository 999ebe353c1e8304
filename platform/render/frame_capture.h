#pragma once
// Pictures of the drawn frame for the game (the tablet's camera). The window gives a reader of its
// last drawn frame and serves requests after drawing, before showing; headless there is no reader
// and a request is answered at once that there is no picture.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // top row first, 4 bytes a pixel

    bool empty() const { return width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4; }
};

class FrameCapture {
public:
    FrameCapture() = delete;
    using Reader = std::function<FrameImage()>;
    // `error` is empty when `image` holds the picture.
    using Callback = std::function<void(const FrameImage& image, const std::string& error)>;

    static constexpr const char* kNoWindow = "no picture without a window";

    static void SetReader(Reader reader);  // the window; nullptr when it closes
    static bool available();

    // A square of `size` pixels centred on the next drawn frame (smaller when the frame is); the
    // callback runs on the main thread once the frame is read, or at once when it cannot be.
    static void RequestCentred(int size, Callback onDone);
    static bool pending();
    // The window, after drawing a frame and before showing it.
    static void ServePending();

    // The centred square of `frame`: left (w - s) / 2 and bottom (h - s) / 2 with s = min(size, w,
    // h). Empty for an empty frame or a size below 1.
    static FrameImage CropCentred(const FrameImage& frame, int size);
    static void Reset();  // tests
};

// A PNG file of the image, written atomically. False with the reason in `error`.
bool WritePngFile(const FrameImage& image, const std::filesystem::path& file, std::string* error = nullptr);
// The PNG's size without decoding the pixels; {0, 0} when it is not a readable PNG.
std::pair<int, int> PngFileSize(const std::filesystem::path& file);
