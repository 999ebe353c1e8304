#pragma once
// The repair bay's panel: the car's damage map, one row per damaged part, the price by the
// skills and the repair button; while the repair runs, the progress in percent and a bar per
// part. Closing it (also by going back) leaves the bay as it is and returns to play.

#include <vector>

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class Car;
class RepairArea;
class Text;

class RepairPanel : public UI_PanelBase {
public:
    Ref<GameObject> carDamagePanel;  // where the shared damage map sits
    Ref<Car> car;
    Ref<RepairArea> repairArea;
    Ref<GameObject> repairButton;       // before payment
    Ref<GameObject> totalRepairButton;  // while repairing
    std::vector<Ref<GameObject>> partSlots;  // child 0 a fill image, child 1 a text
    Ref<Text> totalRepairText, repairPriceText;
    std::vector<Ref<GameObject>> informationSlots;  // [0] speed skill locked, [1] price skill locked

    RepairPanel() { id = State::Repair; }

    void Init(RepairArea* area);
    void Init(const std::any& argument) override;
    void Click_Repair();
    void Back() override { Close(); }
    void Close() override;

protected:
    void Update() override;

private:
    void ShowButtons(bool repairing);
};
