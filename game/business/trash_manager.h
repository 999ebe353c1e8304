#pragma once
// The day's trash on the dealership grounds: a few pieces spawned in the spawn boxes each day, the
// notice that the office is dirty while any is left, and the experience for a clean office.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class GameObject;
class Text;
class Transform;

class TrashManager : public Component {
public:
    // A spawn box: its centre, and its width (x) and depth (z).
    struct SpawnBox {
        glm::vec3 centre{0.0f};
        float width = 0, depth = 0;
    };

    bool hasTutorial = false;  // a tutorial manager is assigned: no analytics for a clean office
    Ref<Text> clearText;
    Ref<GameObject> trashPanel;  // taken from the interface's mini panels at start when not given
    std::vector<SpawnBox> points;
    std::vector<std::string> trashPrefabs;  // template names
    glm::vec2 minMax{3, 6};                 // the day's count: [x, y) in whole numbers
    Ref<GameObject> trashParents;
    std::string dirty = "Office is filthy";
    std::string soDirty = "Office is so dirty";

    // The day's trash, then the notice.
    void DailyUpdate();
    void UpdateLanguage(const std::string& dirtyText, const std::string& soDirtyText);
    // After a throw or a fall: the notice, and the clean-office experience when the last piece went.
    void TrashControl();
    void UpdateText();

    // Pieces in the scene, not counting those on their way out.
    static int CountTrash();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Trash was seen since the office was last clean: the experience is granted once per clean-up,
    // not on every count that finds none.
    bool hadTrash_ = false;
};
