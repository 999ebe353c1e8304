#pragma once
// A frame read back from the window, and PNG files of it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/color.h"

struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // top row first, 4 bytes a pixel

    bool empty() const { return width <= 0 || height <= 0; }
    // x from the left, y from the top; black outside.
    Color Pixel(int x, int y) const;
};

// The current frame of the bound GL framebuffer (call before swapping buffers).
ScreenImage ReadFramebuffer(int width, int height);

// Writes atomically (a temporary file, then a rename). Returns false with a reason in `error`.
bool WritePng(const ScreenImage& image, const std::filesystem::path& file, std::string* error = nullptr);
// Reads a PNG back (tests); an empty image when it cannot.
ScreenImage ReadPng(const std::filesystem::path& file);
