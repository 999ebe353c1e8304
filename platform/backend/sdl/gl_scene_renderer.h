#pragma once
// Draws the scene's Renderers with OpenGL 3.3 from Camera::main(): each shape in its material's
// "_Color" (alpha below 1 is see-through; a body's "_DirtyStrength" greys it with dirt) plus "_EmissionColor" (and the lamps' "_EmissiveColor"),
// lit by the first directional Light (its colour, intensity and rotation) and RenderSettings'
// ambient light, under a sky whose colour follows RenderSettings (the fog colour when fog is on,
// else a blue dimmed by skyExposure), with exponential fog. Shapes wholly outside the view are
// skipped, and the opaque ones go in one instanced call per kind of shape. A round shape less than
// kCoarseBelowPixels across its radius on screen is drawn from a mesh with half the steps, whose
// outline is then within a fifth of a pixel of the fine one's. Needs a current GL context.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/color.h"

class Camera;
class Renderer;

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
    // Radius on screen, in pixels, below which a round shape is drawn coarse.
    static constexpr float kCoarseBelowPixels = 8.0f;
    ShapeRange shapes_[5], coarseShapes_[5];  // the coarse ones are the fine ones for boxes and planes
    float shapeRadius_[5] = {};  // of the sphere about the origin holding each unit shape
    // Closed convex shapes whose every triangle winds counter-clockwise seen from outside: seen
    // from outside, their back faces are always hidden, so they may be left to the culling.
    bool closedShape_[5] = {};
    struct DrawItem {
        const Renderer* renderer;
        glm::mat4 model;
        float distance;
        bool oneSided;  // back faces culled: opaque, closed, not mirrored, the eye well outside
        bool coarse;    // small enough on screen for the coarse mesh
    };
    std::vector<DrawItem> opaque_, clear_;  // kept between frames for their room
    // What the shader reads per shape drawn.
    struct Instance {
        glm::mat4 model;
        glm::mat3 normal;
        glm::vec4 color;
        glm::vec3 emission;
    };
    std::vector<Instance> instances_;
    unsigned instanceVbo_ = 0;
    void pointInstances(size_t first);
    int uViewProj_ = -1, uSunDir_ = -1, uSunColor_ = -1,
        uAmbient_ = -1, uFogColor_ = -1, uFogDensity_ = -1, uCamPos_ = -1;
    int drawn_ = 0;
    bool warnedNoCamera_ = false;
};
