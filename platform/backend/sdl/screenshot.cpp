/*
 * Moves RGBA pictures between the GL framebuffer, memory and PNG files. A ScreenImage holds its
 * rows top first without padding, and ReadFramebuffer, WritePng and ReadPng share that layout. A
 * read that fails gives an image whose empty() is true, and WritePng refuses such an image with a
 * message instead of leaving a file.
 */
#include "platform/backend/sdl/screenshot.h"

#include <cstring>
#include <system_error>

#include <epoxy/gl.h>
#include <stb_image.h>
#include <stb_image_write.h>

Color ScreenImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::black();
    // In an image 100 pixels wide, (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

ScreenImage ReadFramebuffer(int width, int height) {
    ScreenImage image;
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height));
    // Rows must arrive without padding to match `row`; an alignment of 8 would pad odd widths and
    // run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL's rows start at the bottom; images start at the top.
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.rgba[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(height - 1 - y) * row], row);
    // The window has no use for alpha; a PNG with holes in it would be wrong.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool WritePng(const ScreenImage& image, const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (image.empty()) return fail("there is no image");
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Next to the target, so that the rename stays within one file system.
    const std::filesystem::path temp = file.string() + ".tmp";
    if (!stbi_write_png(temp.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        std::filesystem::remove(temp, ec);
        return fail("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // The message is built before the cleanup, which overwrites `ec`.
        const std::string why = "cannot replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return fail(why);
    }
    return true;
}

ScreenImage ReadPng(const std::filesystem::path& file) {
    ScreenImage image;
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!data) return image;
    image.width = w;
    image.height = h;
    image.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return image;
}
