#include "platform/render/material.h"

#include <algorithm>
#include <cmath>

Material::Material() : Material(std::string()) {}

Material::Material(std::string materialName) : name(std::move(materialName)) {}

void Material::SetColor(const std::string& prop, Color value) {
    if (prop == "_Color") {
        color_ = value;
        updateShown();
        return;
    }
    colors_[prop] = value;
    if (prop == "_EmissionColor" || prop == "_EmissiveColor") {
        const Color e = GetColor("_EmissionColor"), lamp = GetColor("_EmissiveColor");
        glow_ = {e.r + lamp.r, e.g + lamp.g, e.b + lamp.b};
    }
}

Color Material::GetColor(const std::string& prop) const {
    if (prop == "_Color") return color_;
    auto it = colors_.find(prop);
    return it == colors_.end() ? Color::black() : it->second;
}

void Material::SetFloat(const std::string& prop, float value) {
    floats_[prop] = value;
    if (prop == "_DirtyStrength") {
        dirt_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
        updateShown();
    } else if (prop == "_Worn_Level") {
        worn_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
        updateShown();
    }
}

void Material::updateShown() {
    auto mix = [](float from, float to, float t) { return from + (to - from) * t; };
    const float w = worn_ * kWornCover, d = dirt_ * kDirtCover;
    const Color faded{mix(color_.r, kWornColor.r, w), mix(color_.g, kWornColor.g, w), mix(color_.b, kWornColor.b, w), 1};
    shown_ = {mix(faded.r, kDirtColor.r, d), mix(faded.g, kDirtColor.g, d), mix(faded.b, kDirtColor.b, d), color_.a};
}

float Material::GetFloat(const std::string& prop) const {
    auto it = floats_.find(prop);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetTexture(const std::string& prop, std::string texture) { textures_[prop] = std::move(texture); }

std::string Material::GetTexture(const std::string& prop) const {
    auto it = textures_.find(prop);
    return it == textures_.end() ? std::string() : it->second;
}

bool Material::HasProperty(const std::string& prop) const {
    return prop == "_Color" || prop == "_EmissionColor" || colors_.count(prop) || floats_.count(prop) || textures_.count(prop);
}

void Material::EnableKeyword(std::string keyword) { keywords_.insert(std::move(keyword)); }

void Material::DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }

bool Material::IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }
