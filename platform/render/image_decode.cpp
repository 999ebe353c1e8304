/*
 * Turns encoded picture bytes into a PixelImage by way of stb, with checks ordered from cheap to
 * costly. A refusal returns early with a null image and a reason, so callers test the image.
 * Loading from a file adds a size check before the read, then takes the same path and puts the
 * file name before the reason.
 */
#include "platform/render/image_decode.h"

#include <stb_image.h>

#include <climits>

#include "platform/core/files.h"

DecodedImage DecodeImage(std::string_view bytes, const ImageLimits& limits) {
    DecodedImage out;
    if (bytes.empty()) {
        out.error = "the picture is empty";
        return out;
    }
    // stb takes the length as an int, so INT_MAX holds even when a caller raises maxBytes; the
    // cast below relies on it.
    if (bytes.size() > limits.maxBytes || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        out.error = "the picture is " + std::to_string(bytes.size()) + " bytes, more than " +
                    std::to_string(limits.maxBytes);
        return out;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        out.error = "not a picture this game reads";
        return out;
    }
    // At the default limits the decoded pixels take at most 1024 * 1024 * 4 = 4,194,304 bytes.
    if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight) {
        out.error = "the picture is " + std::to_string(w) + " x " + std::to_string(h) + ", larger than " +
                    std::to_string(limits.maxWidth) + " x " + std::to_string(limits.maxHeight);
        return out;
    }
    // The last argument asks for four channels whatever the file has, so the loop can step by 4;
    // `channels` still reports the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        out.error = std::string("the picture could not be decoded: ") + stbi_failure_reason();
        return out;
    }
    auto image = std::make_shared<PixelImage>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows lie end to end: in a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3)
            // * 4 = 92. A byte of 255 becomes 1.0.
            const stbi_uc* p = pixels + (static_cast<std::size_t>(y) * w + x) * 4;
            image->SetPixel(x, y, Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f));
        }
    stbi_image_free(pixels);
    image->Apply();
    out.image = std::move(image);
    return out;
}

DecodedImage LoadImageFile(const std::filesystem::path& file, const ImageLimits& limits) {
    // With an error code, a missing file gives a reason instead of an exception.
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return {nullptr, "cannot read " + file.string()};
    // Checked before reading, so an oversized file isn't pulled into memory. DecodeImage checks
    // the bytes again, which covers a file that grew in between.
    if (size > limits.maxBytes) return {nullptr, file.string() + " is larger than " + std::to_string(limits.maxBytes) + " bytes"};
    const auto bytes = Files::ReadAll(file);
    if (!bytes) return {nullptr, "cannot read " + file.string()};
    DecodedImage decoded = DecodeImage(*bytes, limits);
    if (!decoded.image) decoded.error = file.string() + ": " + decoded.error;
    return decoded;
}
