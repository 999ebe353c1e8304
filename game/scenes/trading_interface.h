#pragma once
// The trading and office pages of the town's interface: the sale talk, the car view and the
// office computer's upgrade and sign pages, built under the interface's main canvas. Also
// registers the templates they place (the chat bubble).

class Transform;

struct TradingInterface {
    static constexpr const char* kDialogueBubble = "DialogueBubble";
    static constexpr const char* kOfficeScreen = "OfficeScreen";
    // The office computer's pages, by their opener's ids.
    static constexpr int kHomePage = 0;
    static constexpr int kOfficePage = 1;
    static constexpr int kSignPage = 2;
};

void BuildTradingInterface(Transform* mainCanvas);
