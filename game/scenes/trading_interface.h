#pragma once
// The trading and office pages of the town's interface: the sale talk, the car view and the
// office computer's upgrade and sign pages, built under the interface's main canvas. Also
// registers the templates they place (the chat bubble).

class Transform;

struct TradingInterface {
    static constexpr const char* kDialogueBubble = "DialogueBubble";
    static constexpr const char* kOfficeScreen = "OfficeScreen";
};

void BuildTradingInterface(Transform* mainCanvas);
