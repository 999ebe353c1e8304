/*
 * Keeps a surface's named properties and works out ahead of time the colours that drawing needs.
 * "_Color" has its own field, while the other properties and the keywords share a block that is
 * made on first need and may be absent on a read. Setting the base colour, dirt or wear recomputes
 * the shown colour, and setting an emission colour recomputes the glow.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <cmath>

Material::Material() : Material(std::string()) {}

Material::Material(std::string materialName) : name(std::move(materialName)) {}

// Written out because the extras are held by a unique_ptr: the copy gets its own block, or none if
// the other has none. A new member must be added here too.
Material::Material(const Material& other)
    : name(other.name),
      shader(other.shader),
      extras_(other.extras_ ? std::make_unique<Extras>(*other.extras_) : nullptr),
      color_(other.color_),
      glow_(other.glow_),
      dirt_(other.dirt_),
      worn_(other.worn_),
      shown_(other.shown_) {}

Material& Material::operator=(const Material& other) {
    // The full copy is made first and then moved in, so a copy that throws leaves this material as
    // it was.
    if (this != &other) *this = Material(other);
    return *this;
}

Material::~Material() = default;

Material::Extras& Material::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

namespace {
// What a material with no properties of a kind shows (made on first use: materials may be read
// while other files' statics are made).
template <class T>
const T& none() {
    static const T empty;
    return empty;
}
}  // namespace

const std::map<std::string, float>& Material::floats() const {
    // A reference taken while there are no extras stays on the shared empty map and does not see
    // properties set later.
    return extras_ ? extras_->floats : none<std::map<std::string, float>>();
}
const std::map<std::string, std::string>& Material::textures() const {
    return extras_ ? extras_->textures : none<std::map<std::string, std::string>>();
}
const std::set<std::string>& Material::keywords() const {
    return extras_ ? extras_->keywords : none<std::set<std::string>>();
}

void Material::SetColor(const std::string& prop, Color value) {
    if (prop == "_Color") {
        color_ = value;
        updateShown();
        return;
    }
    extras().colors[prop] = value;
    if (prop == "_EmissionColor" || prop == "_EmissiveColor") {
        // Both are read back so that setting either keeps the other's share; the sum is not
        // clamped.
        const Color e = GetColor("_EmissionColor"), lamp = GetColor("_EmissiveColor");
        glow_ = {e.r + lamp.r, e.g + lamp.g, e.b + lamp.b};
    }
}

Color Material::GetColor(const std::string& prop) const {
    if (prop == "_Color") return color_;
    const auto& colors = extras_ ? extras_->colors : none<std::map<std::string, Color>>();
    auto it = colors.find(prop);
    return it == colors.end() ? Color::black() : it->second;
}

void Material::SetFloat(const std::string& prop, float value) {
    extras().floats[prop] = value;
    if (prop == "_DirtyStrength") {
        // Only the derived dirt is limited: a stored 3 still reads back as 3 but shades as 1. NaN
        // would pass through clamp and spoil the shown colour, hence the finite test.
        dirt_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
        updateShown();
    } else if (prop == "_Worn_Level") {
        worn_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
        updateShown();
    }
}

void Material::updateShown() {
    auto mix = [](float from, float to, float t) { return from + (to - from) * t; };
    // Wear goes on first and dirt covers the result. For white with both at 1, red fades to 1 +
    // (0.42 - 1) * 0.5 = 0.71, then goes to 0.71 + (0.36 - 0.71) * 0.8 = 0.43. Alpha is taken from
    // "_Color" unchanged.
    const float w = worn_ * kWornCover, d = dirt_ * kDirtCover;
    const Color faded{mix(color_.r, kWornColor.r, w), mix(color_.g, kWornColor.g, w), mix(color_.b, kWornColor.b, w), 1};
    shown_ = {mix(faded.r, kDirtColor.r, d), mix(faded.g, kDirtColor.g, d), mix(faded.b, kDirtColor.b, d), color_.a};
}

float Material::GetFloat(const std::string& prop) const {
    const auto& all = floats();
    auto it = all.find(prop);
    return it == all.end() ? 0.0f : it->second;
}

void Material::SetTexture(const std::string& prop, std::string texture) {
    extras().textures[prop] = std::move(texture);
}

std::string Material::GetTexture(const std::string& prop) const {
    const auto& all = textures();
    auto it = all.find(prop);
    return it == all.end() ? std::string() : it->second;
}

bool Material::HasProperty(const std::string& prop) const {
    if (prop == "_Color" || prop == "_EmissionColor") return true;
    return extras_ && (extras_->colors.count(prop) || extras_->floats.count(prop) || extras_->textures.count(prop));
}

void Material::EnableKeyword(std::string keyword) { extras().keywords.insert(std::move(keyword)); }

void Material::DisableKeyword(const std::string& keyword) {
    if (extras_) extras_->keywords.erase(keyword);
}

bool Material::IsKeywordEnabled(const std::string& keyword) const { return keywords().count(keyword) != 0; }
