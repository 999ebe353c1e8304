#pragma once
// Which full-screen panel is current, and whether the game runs or is paused. Apart from the
// interface manager so that panels name their own state without it.

// 13 is not used.
enum class UI_Manager_State : int {
    None = 0,
    Game = 1,
    CarBuying = 2,
    CarSelling = 3,
    DriveCar = 4,
    Tablet = 5,
    Sleep = 6,
    Travel = 7,
    Repair = 8,
    Info = 9,
    CarInfo = 10,
    Pause = 11,
    CirclePanel = 12,
    Wash = 14,
    Paint = 15,
    Decoration = 16,
    Dev = 17,
    Tuning = 18,
    GasStation = 19,
    Skill = 20,
    BuyHouse = 21,
    BlackJack = 22,
    BlackMarket = 23,
    Auction = 24,
    DragRaceData = 25,
    TopSpeedPanel = 26,
    DragRacePanel = 27,
    Homeless = 28,
};

enum class UI_Manager_MainState : int { None = 0, Game = 1, Pause = 2 };
