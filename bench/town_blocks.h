#pragma once
// The static part of a town-sized world for benchmarks: a 1 km ground and 300 buildings in blocks
// between streets every 40 m.

#include <string>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

inline void BuildTownBlocks() {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().setPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {1000, 1, 1000};
    int n = 0;
    for (int i = -8; i <= 8 && n < 300; ++i)
        for (int j = -8; j <= 8 && n < 300; ++j) {
            GameObject* b = GameObject::Create("Building" + std::to_string(n++));
            const float h = 6.0f + static_cast<float>((i * 7 + j * 13) & 7) * 2;
            b->transform().setPosition({i * 40.0f + 20, h / 2, j * 40.0f + 20});
            b->AddComponent<BoxCollider>()->size = {24, h, 24};
        }
}
