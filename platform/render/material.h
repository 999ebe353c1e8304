#pragma once
// Surface description for the window's renderer: named colour, float and texture properties and
// shader keywords. "_Color" starts white and "_EmissionColor" black. A car body's "_DirtyStrength"
// (0 clean .. 1 filthy) shades its colour toward road grime, as the body shader does; a prop's
// "_Worn_Level" (0 new .. 1 worn out) fades it toward weathered grey-brown under that grime.

#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/color.h"

class Material {
public:
    Material();
    explicit Material(std::string materialName);
    Material(const Material& other);
    Material& operator=(const Material& other);
    Material(Material&&) noexcept = default;
    Material& operator=(Material&&) noexcept = default;
    ~Material();

    std::string name;
    std::string shader = "Standard";

    void SetColor(const std::string& prop, Color value);
    Color GetColor(const std::string& prop) const;  // black when unset
    void SetFloat(const std::string& prop, float value);
    float GetFloat(const std::string& prop) const;  // 0 when unset
    void SetTexture(const std::string& prop, std::string texture);
    std::string GetTexture(const std::string& prop) const;  // "" when unset
    bool HasProperty(const std::string& prop) const;        // of any kind

    void EnableKeyword(std::string keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;

    // "_Color"
    Color color() const { return color_; }
    void setColor(Color value) { SetColor("_Color", value); }

    // For the renderer.
    const std::map<std::string, float>& floats() const;
    const std::map<std::string, std::string>& textures() const;
    const std::set<std::string>& keywords() const;
    // What the surface gives off: "_EmissionColor" plus the lamps' "_EmissiveColor" (the vehicle
    // package's name for it), kept up to date as they are set so drawing looks up no names.
    glm::vec3 glow() const { return glow_; }
    // The colour as drawn: "_Color" with the dirt laid over it (kept up to date like glow()).
    Color shownColor() const { return shown_; }
    static constexpr Color kDirtColor{0.36f, 0.29f, 0.2f, 1};
    static constexpr float kDirtCover = 0.8f;  // how much of the paint full dirt hides
    static constexpr Color kWornColor{0.42f, 0.38f, 0.33f, 1};
    static constexpr float kWornCover = 0.5f;  // how much of the paint full wear fades

private:
    // Properties other than "_Color" (kept in color_ alone). A town has tens of thousands of
    // materials and most are never given one, so they live apart, made on the first one set: a
    // material stays small, and making or freeing a plain one touches no maps.
    struct Extras {
        std::map<std::string, Color> colors;
        std::map<std::string, float> floats;
        std::map<std::string, std::string> textures;
        std::set<std::string> keywords;
    };
    Extras& extras();
    std::unique_ptr<Extras> extras_;
    Color color_ = Color::white();
    glm::vec3 glow_{0.0f};
    float dirt_ = 0;
    float worn_ = 0;
    Color shown_ = Color::white();
    void updateShown();
};
