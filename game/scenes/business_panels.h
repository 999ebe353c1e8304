#pragma once
// The interface of the bank, the taxes, the house and the homeless man: the tax reminder on the
// head-up display, the house purchase and homeless panels, and the bank's page of the office
// computer.

class GameObject;
class Transform;

struct BusinessPanels {
    static constexpr int kBankPage = 3;  // the office computer's page

    // The small "taxes due" notice; hidden until the tax manager shows it.
    static GameObject* BuildTaxReminder(Transform* hud);
    static void BuildHouseAndStaffPanels(Transform* main);
    // The bank's loan page; hidden (the computer's opener shows it).
    static GameObject* BuildBankPage(Transform* screen);
};
