#pragma once
// Pictures from bytes (a PNG or JPEG file, or a download) into a PixelImage. Bytes from outside
// are bounded twice before any pixel is decoded: the byte count, then the width and height the
// header claims, so a small file that claims a huge picture never reaches the decoder.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/immediate_gui.h"

struct ImageLimits {
    std::size_t maxBytes = 2 << 20;
    int maxWidth = 1024;
    int maxHeight = 1024;
};

struct DecodedImage {
    std::shared_ptr<PixelImage> image;  // committed; null when refused
    std::string error;                  // why it was refused; empty when decoded
};

DecodedImage DecodeImage(std::string_view bytes, const ImageLimits& limits = {});
DecodedImage LoadImageFile(const std::filesystem::path& file, const ImageLimits& limits = {});
