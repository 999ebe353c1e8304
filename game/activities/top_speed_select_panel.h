#pragma once
// The top-speed track's entry panel: the entry price and one button per track. Choosing a track
// the player can pay for takes the price once, saves the game and loads that track; while it
// loads the panel takes no second choice and cannot be closed.

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class TopSpeedPistEntryer;
class TopSpeedSceneData;
class Text;

class TopSpeedSelectPanel : public UI_PanelBase {
public:
    static constexpr float kEnterSeconds = 3;

    float entryPrice = 30;
    bool isOpening = false;
    Ref<TopSpeedSceneData> data;
    Ref<GameObject> blackPanel;
    Ref<Text> entryPriceText;

    TopSpeedSelectPanel() { id = State::TopSpeedPanel; }

    void Init(const std::any& argument) override;
    void Init(TopSpeedPistEntryer* gate);
    // 0: the first track, 1: the second; any other id does nothing.
    void SelectMap(int id);
    void Back() override;
    void Close() override;

private:
    Routine Entering(int scene);
};
