#pragma once
// A full-screen panel with a title and a text: what a service area's master says when the bay
// is busy, empty or the car needs nothing. Opened through UIEvents.OpenInfoPanel.

#include <string>
#include <utility>

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class Text;

struct InfoPanel_Info {
    std::string title;
    std::string desc;
    InfoPanel_Info() = default;
    InfoPanel_Info(std::string title, std::string desc) : title(std::move(title)), desc(std::move(desc)) {}
};

class InfoPanel : public UI_PanelBase {
public:
    using Info = InfoPanel_Info;

    Ref<Text> infoTitle, infoDesc;

    InfoPanel() { id = State::Info; }

    void Init(const Info& info);
    // The interface manager's road: the argument is a const Info* valid during the call.
    void Init(const std::any& argument) override;
    void Back() override { Close(); }
    void Close() override;
};
