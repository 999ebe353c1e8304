/*
 * Hands out centred squares of the drawn frame. Requests wait in a queue until ServePending, which
 * reads one frame through the installed reader, crops it for each request and calls back. The
 * reader and the queue are shared by the whole process and have no lock, so installing, requesting
 * and serving belong on one thread. The PNG functions stand apart from the queue and work on whole
 * files in memory.
 */
#include "platform/render/frame_capture.h"

#include <algorithm>
#include <utility>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/core/files.h"

namespace {

// A static inside a function is made on first use, so callers don't depend on the order in which
// globals are initialised.
FrameCapture::Reader& TheReader() {
    static FrameCapture::Reader reader;
    return reader;
}

struct Request {
    int size = 0;
    FrameCapture::Callback onDone;
};

std::vector<Request>& Pending() {
    static std::vector<Request> list;
    return list;
}

// Write callback for stb; `context` is the caller's string, and appending keeps the bytes right
// however many pieces arrive.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

void FrameCapture::SetReader(Reader reader) { TheReader() = std::move(reader); }
bool FrameCapture::available() { return static_cast<bool>(TheReader()); }
bool FrameCapture::pending() { return !Pending().empty(); }

void FrameCapture::RequestCentred(int size, Callback onDone) {
    if (!onDone) return;
    if (!available()) {
        // Runs inside the call, so a caller must be ready for its callback before RequestCentred
        // returns.
        onDone(FrameImage{}, kNoWindow);
        return;
    }
    Pending().push_back({size, std::move(onDone)});
}

void FrameCapture::ServePending() {
    if (Pending().empty()) return;
    // Taken out before any callback runs: one that asks for another picture then joins a fresh
    // queue for a later call, instead of growing the list being walked.
    std::vector<Request> requests = std::move(Pending());
    Pending().clear();
    // Read once, so all requests of this round show the same frame.
    const FrameImage frame = available() ? TheReader()() : FrameImage{};
    for (Request& r : requests) {
        if (frame.empty()) {
            r.onDone(FrameImage{}, available() ? "the screen has no pixels" : kNoWindow);
            continue;
        }
        FrameImage block = CropCentred(frame, r.size);
        if (block.empty()) r.onDone(FrameImage{}, "the screen has no pixels");
        else r.onDone(block, "");
    }
}

FrameImage FrameCapture::CropCentred(const FrameImage& frame, int size) {
    if (frame.empty() || size < 1) return {};
    const int s = std::min({size, frame.width, frame.height});
    const int left = (frame.width - s) / 2;
    const int bottom = (frame.height - s) / 2;
    // An odd spare row goes above the square: for a 100 x 51 frame and size 20, left is 40, bottom
    // 15 and top 16.
    const int top = frame.height - bottom - s;  // rows are stored top first
    FrameImage out;
    out.width = s;
    out.height = s;
    out.rgba.resize(static_cast<size_t>(s) * s * 4);
    for (int y = 0; y < s; ++y) {
        // Four bytes a pixel: in that example the first row starts at byte (16 * 100 + 40) * 4 =
        // 6560.
        const auto* from = frame.rgba.data() + (static_cast<size_t>(top + y) * frame.width + left) * 4;
        std::copy(from, from + static_cast<size_t>(s) * 4, out.rgba.data() + static_cast<size_t>(y) * s * 4);
    }
    return out;
}

void FrameCapture::Reset() {
    TheReader() = nullptr;
    // Waiting requests are dropped without a call to their callbacks.
    Pending().clear();
}

bool WritePngFile(const FrameImage& image, const std::filesystem::path& file, std::string* error) {
    if (image.empty()) {
        if (error) *error = "the picture is empty";
        return false;
    }
    // Encoded in memory first, so a failed encoding leaves the target file untouched.
    std::string bytes;
    if (!stbi_write_png_to_func(&AppendBytes, &bytes, image.width, image.height, 4, image.rgba.data(),
                                image.width * 4)) {
        if (error) *error = "the picture could not be encoded";
        return false;
    }
    if (!Files::WriteAll(file, bytes)) {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::pair<int, int> PngFileSize(const std::filesystem::path& file) {
    const auto bytes = Files::ReadAll(file);
    if (!bytes) return {0, 0};
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()), static_cast<int>(bytes->size()), &w,
                               &h, &channels))
        return {0, 0};
    return {w, h};
}
