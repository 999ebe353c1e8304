#pragma once
// Draws the scene's Renderers with OpenGL 3.3 from Camera::main(): each shape in its material's
// "_Color" (alpha below 1 is see-through) plus "_EmissionColor" (and the lamps' "_EmissiveColor"),
// lit by the first directional Light (its colour, intensity and rotation) and RenderSettings'
// ambient light, under a sky whose colour follows RenderSettings (the fog colour when fog is on,
// else a blue dimmed by skyExposure), with exponential fog. Needs a current GL context.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/color.h"

class Camera;

class GlSceneRenderer {
public:
    GlSceneRenderer() = default;
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;
    ~GlSceneRenderer();

    bool Init(std::string* error);
    // Clears and draws into the bound framebuffer of that size.
    void Draw(glm::ivec2 framebuffer);
    int drawnLastFrame() const { return drawn_; }

    // The sky colour the scene is cleared to now.
    static Color SkyColor();

private:
    struct ShapeRange {
        int firstIndex = 0;
        int indexCount = 0;
    };
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0;
    ShapeRange shapes_[5];
    int uViewProj_ = -1, uModel_ = -1, uNormal_ = -1, uColor_ = -1, uEmission_ = -1, uSunDir_ = -1, uSunColor_ = -1,
        uAmbient_ = -1, uFogColor_ = -1, uFogDensity_ = -1, uCamPos_ = -1;
    int drawn_ = 0;
    bool warnedNoCamera_ = false;
};
