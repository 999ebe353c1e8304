#include "platform/backend/sdl/gl_scene_renderer.h"

#include <algorithm>
#include <cmath>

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
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormal;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = uNormal * aNormal;
    gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uEmission;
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
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.15;
    // Ambient light comes more from the sky than from the ground, so shaded sides keep their shape.
    vec3 ambient = uAmbient * mix(0.7, 1.3, n.y * 0.5 + 0.5);
    vec3 lit = uColor.rgb * (ambient + uSunColor * diffuse + rim * uAmbient) + uEmission;
    float d = length(uCamPos - vWorld) * uFogDensity;
    float fog = clamp(exp(-d * d), 0.0, 1.0);
    outColor = vec4(mix(uFogColor, lit, fog), uColor.a);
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

struct DrawItem {
    const Renderer* renderer;
    glm::mat4 model;
    float distance;
};
}  // namespace

GlSceneRenderer::~GlSceneRenderer() {
    if (program_) glDeleteProgram(program_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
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
    uModel_ = glGetUniformLocation(program_, "uModel");
    uNormal_ = glGetUniformLocation(program_, "uNormal");
    uColor_ = glGetUniformLocation(program_, "uColor");
    uEmission_ = glGetUniformLocation(program_, "uEmission");
    uSunDir_ = glGetUniformLocation(program_, "uSunDir");
    uSunColor_ = glGetUniformLocation(program_, "uSunColor");
    uAmbient_ = glGetUniformLocation(program_, "uAmbient");
    uFogColor_ = glGetUniformLocation(program_, "uFogColor");
    uFogDensity_ = glGetUniformLocation(program_, "uFogDensity");
    uCamPos_ = glGetUniformLocation(program_, "uCamPos");

    // Every shape in one buffer; a draw picks its index range.
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    for (int s = 0; s < 5; ++s) {
        const ShapeMesh mesh = BuildShapeMesh(static_cast<Renderer::Shape>(s));
        const uint32_t base = static_cast<uint32_t>(vertices.size() / 6);
        shapes_[s].firstIndex = static_cast<int>(indices.size());
        shapes_[s].indexCount = static_cast<int>(mesh.indices.size());
        vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        for (uint32_t i : mesh.indices) indices.push_back(base + i);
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
    glBindVertexArray(0);
    return true;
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

    glm::vec3 sunDir(0, -1, 0), sunColor(0);
    for (Light* light : FindObjectsOfType<Light>()) {
        if (light->type != Light::Type::Directional || !light->enabled()) continue;
        sunDir = glm::normalize(light->transform().forward());
        sunColor = rgb(light->color) * std::max(0.0f, light->intensity);
        break;
    }

    // Opaque shapes first, then see-through ones from far to near.
    std::vector<DrawItem> opaque, clear;
    for (Renderer* r : FindObjectsOfType<Renderer>()) {
        if (!r->enabled()) continue;
        const glm::mat4 model = r->transform().localToWorldMatrix();
        if (std::abs(glm::determinant(glm::mat3(model))) < 1e-12f) continue;  // scaled to nothing: hidden
        const DrawItem item{r, model, glm::length(glm::vec3(model[3]) - eye)};
        (r->material().color().a < 0.999f ? clear : opaque).push_back(item);
    }
    std::sort(clear.begin(), clear.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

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

    auto draw = [&](const DrawItem& item) {
        const Material& m = item.renderer->material();
        const Color c = m.color();
        // Lamps write the emissive colour under the name the vehicle package uses; both glow.
        Color e = m.GetColor("_EmissionColor");
        if (m.HasProperty("_EmissiveColor")) {
            const Color lamp = m.GetColor("_EmissiveColor");
            e = Color(e.r + lamp.r, e.g + lamp.g, e.b + lamp.b, 1);
        }
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(uNormal_, 1, GL_FALSE, glm::value_ptr(normal));
        glUniform4f(uColor_, c.r, c.g, c.b, std::clamp(c.a, 0.0f, 1.0f));
        glUniform3f(uEmission_, e.r, e.g, e.b);
        const ShapeRange& range = shapes_[static_cast<int>(item.renderer->shape)];
        glDrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(range.firstIndex) * sizeof(uint32_t)));
        ++drawn_;
    };
    glDisable(GL_BLEND);
    for (const DrawItem& item : opaque) draw(item);
    if (!clear.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const DrawItem& item : clear) draw(item);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
}
