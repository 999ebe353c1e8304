#pragma once
// The trading and office pages of the town's interface: the sale talk, the car view and the
// office computer's upgrade and sign pages, built under the interface's main canvas. Also
// registers the templates they place (the chat bubble).

#include <glm/vec2.hpp>

class CarDamagePanel;
class CarInformationPanel;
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
// The car information card and damage diagram the trading pages share.
CarInformationPanel* BuildCarInfoCard(Transform* parent, glm::vec2 at);
CarDamagePanel* BuildCarDamageDiagram(Transform* parent, glm::vec2 at);
// The talk with a private seller and the inspection report (car_buy_interface.cpp).
void BuildCarBuyInterface(Transform* mainCanvas);
