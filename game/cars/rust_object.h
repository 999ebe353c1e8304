#pragma once
// A rusted wreck that the player beats apart with the hammer. Each blow throws out one piece of
// scrap metal until the wreck's drawn total (20 to 24) is reached; then it sinks into the ground
// and goes. Its panels (RustPartObject) dent by a fifth per blow and fall off when fully dented.
//
// Our bodies have no blend shapes: the wreck keeps one dent weight (0..100) per panel itself and
// shows it by flattening the panel.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"

class RustObject : public Component {
public:
    static constexpr glm::ivec2 kTotalRange{20, 24};  // whole numbers, both ends included
    static constexpr float kDentPerBlow = 20;
    static constexpr float kSinkDelay = 1, kSinkDepth = 2, kSinkSeconds = 5;

    int totalMetalpart = 0;
    int currentMetalPart = 0;
    bool isDone = false;
    std::string doneEffect;               // template played when the wreck is finished; optional
    std::vector<std::string> metalParts;  // scrap piece templates
    std::vector<float> blendWeights;      // one dent weight per panel, 0..100

    // A blow on the wreck's body.
    void TakeDamage(glm::vec3 point) { SpawnMetalPart(point); }
    // A blow on panel `shape`; true while the panel is not yet fully dented.
    bool TakeDamageToPart(int shape, glm::vec3 point);
    void SpawnMetalPart(glm::vec3 point);
    // Pieces still to come (0 once done).
    int Remaining() const { return isDone ? 0 : totalMetalpart - currentMetalPart; }

protected:
    void Awake() override;

private:
    void Done();
};
