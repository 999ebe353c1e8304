#pragma once
// Swaps objects and lights between day and night: street lamps on, shop signs glowing.

#include <vector>

#include "game/frame/i_time_control.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/renderer.h"

class CloseObjectAtNight : public Component, public ITimeControl {
public:
    // A material that glows at night.
    struct RendererEntry {
        Ref<Renderer> renderer;
        int matID = 0;  // index into the renderer's materials
        float nightWeight = 5;
        Color nightColor = Color::white();
    };

    std::vector<Ref<GameObject>> openDay;    // shown by day only
    std::vector<Ref<GameObject>> openNight;  // shown at night only
    std::vector<RendererEntry> renderers;

    bool CheckDay() const override { return true; }
    bool CheckNight() const override { return true; }
    bool CheckSleep() const override { return false; }
    bool InitMe() const override { return false; }
    void TimeControl(const TimeManager_DayInfo& info) override;

protected:
    void Start() override;

private:
    void Apply(bool night);
};
