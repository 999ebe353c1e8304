#pragma once
// A bar table showing one of its props, drawn again each time the bar is refilled.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class BarTable : public Component {
public:
    std::vector<Ref<GameObject>> randomObjs;

    void UpdateTable();
};
