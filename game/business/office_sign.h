#pragma once
// The dealership's three-dimensional name on the office roof: one letter object per character,
// in a line centred on the pivot, coloured, glowing and lit at night.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/seam.h"
#include "platform/core/ref.h"

class GameObject;
class Light;
class Transform;

// The store's name container, which keeps the office's name for the leaderboard; it comes with the
// store statistics.
struct SignSeams {
    static inline Seam<void(const std::string& officeName)> nameContainer{"SignSeams::nameContainer"};

    static void Reset() { nameContainer.Reset(); }
};

class OfficeSign : public Component {
public:
    static constexpr float kNightGlow = 15;
    static constexpr const char* kEmissive = "_EmissiveColor";

    // A letter template and the character it shows (lower case; the dotless i stands for i).
    struct LetterPrefab {
        std::string name;
        std::string templateName;
    };

    std::vector<LetterPrefab> letterPrefabs;
    std::vector<Ref<GameObject>> currentLetter;  // the letters now built, in order
    Ref<GameObject> pivot;  // centre of the line
    bool isNight = false;
    std::vector<Ref<Light>> lights;
    Color currentColor = Color::white();

    void UpdateSign(const std::string& text, float space, float size, float sizeMultiplier, const Color& color);
    void OnDay();
    void OnNight();

    // The look-up name of one character: lower case, "i" as "ı"; empty for white space.
    static std::string LetterName(char32_t c);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLights(bool night);
    void ColourLetter(GameObject& letter) const;
};
