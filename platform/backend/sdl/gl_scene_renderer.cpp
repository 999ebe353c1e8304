#include "platform/backend/sdl/gl_scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/backend/sdl/shape_mesh.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
// One shape's own values, per instance.
layout(location = 2) in mat4 iModel;
layout(location = 6) in mat3 iNormal;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec3 iEmission;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
flat out vec4 vColor;
flat out vec3 vEmission;
void main() {
    vec4 world = iModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = iNormal * aNormal;
    vColor = iColor;
    vEmission = iEmission;
    gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
flat in vec4 vColor;
flat in vec3 vEmission;
uniform vec3 uSunDir;    // the way the light travels
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;  // 0: no fog
uniform vec3 uCamPos;
out vec4 outColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCamPos - vWorld);
    // A plane seen from below is lit as its underside.
    if (dot(n, toEye) < 0.0) n = -n;
    float diffuse = max(dot(n, -uSunDir), 0.0);
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    float rim = edge * edge * edge * 0.15;
    // Ambient light comes more from the sky than from the ground, so shaded sides keep their shape.
    vec3 ambient = uAmbient * mix(0.7, 1.3, n.y * 0.5 + 0.5);
    vec3 lit = vColor.rgb * (ambient + uSunColor * diffuse + rim * uAmbient) + vEmission;
    float d = length(uCamPos - vWorld) * uFogDensity;
    float fog = clamp(exp(-d * d), 0.0, 1.0);
    outColor = vec4(mix(uFogColor, lit, fog), vColor.a);
}
)";

unsigned compile(GLenum kind, const char* source, std::string* error) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        if (error) *error = std::string("shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

glm::vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

// Every triangle counter-clockwise when seen from the side its normals point to.
bool WindsOutward(const ShapeMesh& mesh) {
    auto at = [&](uint32_t i) { return glm::vec3(mesh.vertices[i * 6], mesh.vertices[i * 6 + 1], mesh.vertices[i * 6 + 2]); };
    auto normal = [&](uint32_t i) {
        return glm::vec3(mesh.vertices[i * 6 + 3], mesh.vertices[i * 6 + 4], mesh.vertices[i * 6 + 5]);
    };
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        const glm::vec3 face = glm::cross(at(b) - at(a), at(c) - at(a));
        if (glm::length(face) < 1e-9f) continue;  // a sliver at a pole shows nothing either way
        if (glm::dot(face, normal(a) + normal(b) + normal(c)) <= 0) return false;
    }
    return true;
}

// Drawn only when its object is active and not on its way out.
bool shown(const Component& c) {
    const GameObject* go = c.gameObject();
    return !c.isDestroying() && !go->isDestroying() && go->activeInHierarchy();
}

// The six planes of a view volume, from its view-projection matrix; a sphere wholly on the outer
// side of one is out of sight.
class Frustum {
public:
    explicit Frustum(const glm::mat4& m) {
        const glm::mat4 t = glm::transpose(m);
        for (int i = 0; i < 3; ++i) {
            planes_[2 * i] = t[3] + t[i];
            planes_[2 * i + 1] = t[3] - t[i];
        }
        for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
    }
    bool MayShow(glm::vec3 centre, float radius) const {
        for (const glm::vec4& p : planes_)
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        return true;
    }

private:
    glm::vec4 planes_[6];
};
}  // namespace

GlSceneRenderer::~GlSceneRenderer() {
    if (program_) glDeleteProgram(program_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool GlSceneRenderer::Init(std::string* error) {
    const unsigned vs = compile(GL_VERTEX_SHADER, kVertex, error);
    const unsigned fs = vs ? compile(GL_FRAGMENT_SHADER, kFragment, error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        if (error) *error = std::string("shader link: ") + log;
        return false;
    }
    uViewProj_ = glGetUniformLocation(program_, "uViewProj");
    uSunDir_ = glGetUniformLocation(program_, "uSunDir");
    uSunColor_ = glGetUniformLocation(program_, "uSunColor");
    uAmbient_ = glGetUniformLocation(program_, "uAmbient");
    uFogColor_ = glGetUniformLocation(program_, "uFogColor");
    uFogDensity_ = glGetUniformLocation(program_, "uFogDensity");
    uCamPos_ = glGetUniformLocation(program_, "uCamPos");

    // Every shape in one buffer; a draw picks its index range.
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    auto add = [&](const ShapeMesh& mesh) {
        const uint32_t base = static_cast<uint32_t>(vertices.size() / 6);
        const ShapeRange range{static_cast<int>(indices.size()), static_cast<int>(mesh.indices.size())};
        vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        for (uint32_t i : mesh.indices) indices.push_back(base + i);
        return range;
    };
    for (int s = 0; s < 5; ++s) {
        const Renderer::Shape kind = static_cast<Renderer::Shape>(s);
        const ShapeMesh mesh = BuildShapeMesh(kind);
        shapes_[s] = add(mesh);
        shapeRadius_[s] = 0;
        for (size_t v = 0; v + 2 < mesh.vertices.size(); v += 6)
            shapeRadius_[s] = std::max(shapeRadius_[s], glm::length(glm::vec3(mesh.vertices[v], mesh.vertices[v + 1], mesh.vertices[v + 2])));
        const ShapeMesh coarse = BuildShapeMesh(kind, ShapeDetail::Coarse);
        coarseShapes_[s] = coarse.indices == mesh.indices ? shapes_[s] : add(coarse);
        closedShape_[s] = kind != Renderer::Shape::Plane && WindsOutward(mesh) && WindsOutward(coarse);
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &ebo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glGenBuffers(1, &instanceVbo_);
    for (unsigned a = 2; a <= 10; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return true;
}

void GlSceneRenderer::pointInstances(size_t first) {
    // The instance buffer is bound; attributes 2-10 read from `first` on.
    const size_t base = first * sizeof(Instance);
    const auto at = [&](size_t offset) { return reinterpret_cast<void*>(base + offset); };
    const GLsizei stride = sizeof(Instance);
    for (unsigned col = 0; col < 4; ++col)
        glVertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, model) + col * sizeof(glm::vec4)));
    for (unsigned col = 0; col < 3; ++col)
        glVertexAttribPointer(6 + col, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, normal) + col * sizeof(glm::vec3)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
    glVertexAttribPointer(10, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, emission)));
}

Color GlSceneRenderer::SkyColor() {
    if (RenderSettings::fog) return RenderSettings::fogColor;
    const float e = std::clamp(RenderSettings::skyExposure, 0.0f, 1.5f);
    const Color night{0.02f, 0.03f, 0.07f, 1}, day{0.47f, 0.66f, 0.88f, 1};
    auto mix = [&](float a, float b) { return std::clamp(a + (b - a) * e, 0.0f, 1.0f); };
    return {mix(night.r, day.r), mix(night.g, day.g), mix(night.b, day.b), 1};
}

void GlSceneRenderer::Draw(glm::ivec2 fb) {
    drawn_ = 0;
    const Color sky = SkyColor();
    glViewport(0, 0, fb.x, fb.y);
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Camera* camera = Camera::main();
    if (!camera) {
        if (!warnedNoCamera_) Log::Info("Window: the scene has no camera; only the sky and the widgets are drawn");
        warnedNoCamera_ = true;
        return;
    }
    warnedNoCamera_ = false;

    const float aspect = fb.y > 0 ? static_cast<float>(fb.x) / static_cast<float>(fb.y) : 1.0f;
    const glm::mat4 viewProj = camera->projectionMatrix(aspect) * camera->worldToCameraMatrix();
    const glm::vec3 eye = camera->transform().position();
    // Pixels per unit of size at clip depth 1: a shape's radius on screen is this times its world
    // radius over its clip w (the same for a perspective and an orthographic view).
    const float pixelsPerUnit = std::abs(camera->projectionMatrix(aspect)[1][1]) * 0.5f * static_cast<float>(fb.y);

    glm::vec3 sunDir(0, -1, 0), sunColor(0);
    Light* sun = nullptr;
    Light::All().ForEach([&](Light* light) {
        if (!sun && shown(*light) && light->type == Light::Type::Directional && light->enabled()) sun = light;
    });
    if (sun) {
        sunDir = glm::normalize(sun->transform().forward());
        sunColor = rgb(sun->color) * std::max(0.0f, sun->intensity);
    }

    // Opaque shapes first, then see-through ones from far to near; shapes wholly outside the
    // view are left out.
    const Frustum frustum(viewProj);
    // How far from the eye the near plane's corners can cut, with room to spare.
    const float nearReach = 2.0f * std::max(camera->nearClipPlane, 0.01f) + 0.05f;
    opaque_.clear();
    clear_.clear();
    Renderer::All().ForEach([&](Renderer* r) {
        if (!shown(*r) || !r->enabled()) return;
        const glm::mat4& model = r->transform().localToWorldMatrix();
        const glm::mat3 linear(model);
        if (std::abs(glm::determinant(linear)) < 1e-12f) return;  // scaled to nothing: hidden
        const glm::vec3 centre(model[3]);
        // The Frobenius norm bounds how far the transform can move a point, sheared or not.
        const float stretch =
            std::sqrt(glm::dot(linear[0], linear[0]) + glm::dot(linear[1], linear[1]) + glm::dot(linear[2], linear[2]));
        if (!frustum.MayShow(centre, shapeRadius_[static_cast<int>(r->shape)] * stretch)) return;
        const float distance = glm::length(centre - eye);
        const bool opaque = r->material().color().a >= 0.999f;
        // Beyond the shape's bounds by more than the near plane's reach, the eye cannot be inside
        // it or see into it through a clipped front; a mirrored transform would turn its faces.
        const float radius = shapeRadius_[static_cast<int>(r->shape)] * stretch;
        const bool oneSided = opaque && closedShape_[static_cast<int>(r->shape)] && glm::determinant(linear) > 0 &&
                              distance > radius + nearReach;
        // A round shape's outline is at most half the unit size out from its axis, stretched by
        // at most its longest axis.
        bool coarse = false;
        if (r->shape == Renderer::Shape::Sphere || r->shape == Renderer::Shape::Cylinder ||
            r->shape == Renderer::Shape::Capsule) {
            const float w = (viewProj * glm::vec4(centre, 1.0f)).w;
            const float longest = std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
            coarse = w > radius && 0.5f * longest * pixelsPerUnit < kCoarseBelowPixels * w;
        }
        (opaque ? opaque_ : clear_).push_back({r, model, distance, oneSided, coarse});
    });
    // Stable sorts: shapes at the same distance (a rim centred in its tyre) keep the order they were
    // made in, so which of two touching faces wins never hangs on what else is in the list.
    std::stable_sort(clear_.begin(), clear_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glUseProgram(program_);
    glBindVertexArray(vao_);
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(uSunDir_, 1, glm::value_ptr(sunDir));
    glUniform3fv(uSunColor_, 1, glm::value_ptr(sunColor));
    const glm::vec3 ambient = rgb(RenderSettings::ambientLight);
    glUniform3fv(uAmbient_, 1, glm::value_ptr(ambient));
    const glm::vec3 fogColor = rgb(sky);
    glUniform3fv(uFogColor_, 1, glm::value_ptr(fogColor));
    glUniform1f(uFogDensity_, RenderSettings::fog ? std::max(0.0f, RenderSettings::fogDensity) : 0.0f);
    glUniform3fv(uCamPos_, 1, glm::value_ptr(eye));

    // Opaque shapes are drawn one call per kind of shape, near ones first so that what they hide
    // is never shaded; see-through ones one by one, in order.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.renderer->shape != b.renderer->shape ? a.renderer->shape < b.renderer->shape : a.distance < b.distance;
    });
    instances_.clear();
    for (const std::vector<DrawItem>* list : {&opaque_, &clear_})
        for (const DrawItem& item : *list) {
            const Material& m = item.renderer->material();
            const Color c = m.shownColor();
            Instance in;
            in.model = item.model;
            in.normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
            in.color = {c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f)};
            in.emission = m.glow();
            instances_.push_back(in);
        }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
                 GL_STREAM_DRAW);
    auto draw = [&](Renderer::Shape shape, bool coarse, size_t first, size_t count) {
        pointInstances(first);
        const ShapeRange& range = (coarse ? coarseShapes_ : shapes_)[static_cast<int>(shape)];
        glDrawElementsInstanced(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<uintptr_t>(range.firstIndex) * sizeof(uint32_t)),
                                static_cast<GLsizei>(count));
        drawn_ += static_cast<int>(count);
    };
    glDisable(GL_BLEND);
    // Runs of one kind, one sidedness and one detail, in the sorted order: the culled ones cost
    // half the triangles, and the order of what is drawn stays as it was.
    glCullFace(GL_BACK);
    for (size_t i = 0; i < opaque_.size();) {
        size_t j = i;
        while (j < opaque_.size() && opaque_[j].renderer->shape == opaque_[i].renderer->shape &&
               opaque_[j].oneSided == opaque_[i].oneSided && opaque_[j].coarse == opaque_[i].coarse)
            ++j;
        if (opaque_[i].oneSided)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        draw(opaque_[i].renderer->shape, opaque_[i].coarse, i, j - i);
        i = j;
    }
    glDisable(GL_CULL_FACE);
    if (!clear_.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (size_t i = 0; i < clear_.size(); ++i)
            draw(clear_[i].renderer->shape, clear_[i].coarse, opaque_.size() + i, 1);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
}
