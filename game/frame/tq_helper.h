#pragma once
// The game's toolbox: rich-text markup, number and money texts, random picks, list cleaning and a
// few interface chores.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "platform/core/color.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

class GameObject;
class Transform;

class TQHelper {
public:
    TQHelper() = delete;

    // Rich text of the interface.
    static std::string Bold(std::string_view s);
    static std::string Italic(std::string_view s);
    // colour: a name ("green", "orange") or a "#" code.
    static std::string Color(std::string_view s, std::string_view colour);
    static std::string Size(std::string_view s, int size);

    // Nearest whole number with "," between groups of three digits: -1234.5 -> "-1,235".
    static std::string GetFormat(float value);
    // The same followed by a blank and the money sign of the interface language ("$" by default).
    // The two forms know different sign tables: only the whole-number form has the rarer languages.
    static std::string GetFormatWithDollar(float value);
    static std::string GetFormatWithDollar(int value);

    static std::string GetLocalize(const std::string& key);
    // Car parts and tuning kits by their enum member's name: "carPart_" + name in lower case,
    // "carKit_" + name as it stands.
    static std::string GetLocalizeCarPart(std::string_view partName);
    static std::string GetLocalizeCarKit(std::string_view kitName);

    // An entry at a random index; an empty list gives T{} (and a warning).
    template <class T>
    static T GetRandomItemToList(const std::vector<T>& list) {
        if (list.empty()) {
            Log::Warning("TQHelper: random pick from an empty list");
            return T{};
        }
        return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
    }
    // Removes the entry at a random index; an empty list is left alone.
    template <class T>
    static void RemoveRandomItemToList(std::vector<T>& list) {
        if (list.empty()) return;
        list.erase(list.begin() + Random::Range(0, static_cast<int>(list.size())));
    }
    // Removes every empty entry (null pointer, emptied Ref), keeping the others in order.
    template <class T>
    static void RemoveNullToList(std::vector<T>& list) {
        std::erase_if(list, [](const T& item) { return !static_cast<bool>(item); });
    }

    // From the whole part of v.x up to, not including, the whole part of v.y.
    static int GetRandomIntByVector2(glm::vec2 v);
    // From v.x to v.y, both included.
    static float GetRandomFloatByVector2(glm::vec2 v);
    static bool GetBoolByRandom01(float probability);
    // Euler angles x, y, z drawn in that order, each a whole number of degrees from 0 to 179.
    // The argument is not used.
    static glm::quat RandomQuaternion(glm::quat q);

    // The bar's scale becomes (ratio, 1, 1).
    static void SetUIBar(Transform* bar, float ratio);
    static void SetActiveList(const std::vector<GameObject*>& objects, bool value);
    // hex without the "#": RGB, RGBA, RRGGBB or RRGGBBAA; anything else gives transparent black.
    static ::Color GetColorByHex(std::string_view hex);
    // Upper-case RRGGBB.
    static std::string GetHexByColor(const ::Color& c);
};
