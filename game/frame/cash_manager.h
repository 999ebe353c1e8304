#pragma once
// The player's money. Every part of the game checks, adds and removes money here, and the money
// texts on screen (CashDisplayer) are refreshed from here.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/cash.h"
#include "game/frame/save_id.h"
#include "platform/core/ref.h"

class CashDisplayer;

class CashManager {
public:
    CashManager() = delete;

    // The current money asset; GameManager sets it when it loads the game. Shared, so that money
    // stays valid when the object that brought it is gone.
    static inline std::shared_ptr<Cash> cash;
    // Enabled displayers, each once.
    static inline std::vector<Ref<CashDisplayer>> displayers;

    // Adds v (a payment is negative). Money never falls below 0; an amount that is not a finite
    // number is refused (logged), and a sum past the largest float stays at the largest float.
    // The cash sound is raised for gains and payments alike. Without a current asset nothing happens.
    static void AddCash(float v);
    // True when v can be paid: always with the "infinite" flag, else when v <= the money.
    // False without a current asset.
    static bool CheckCash(float v);
    // Sets the money when a game is loaded; a negative or non-finite amount becomes 0 (logged).
    static void InitCash(float v);
    // The money as text in the decimal money form ("7,500 $"), "?" without a current asset.
    static std::string GetCash();

    // Adds an amount paid or taken in to the day's stored sum (DailySpend or DailyEarning). An
    // amount that is not a finite number of 0 or more is refused (logged, false); a stored sum that
    // is not a number starts again from 0, and a sum past the largest float stays there.
    static bool AddDailyTotal(SaveID id, float amount);

    static void AddCashDisplayer(CashDisplayer* displayer);
    static void RemoveCashDisplayer(CashDisplayer* displayer);

    // The money as the save's whole number: the fraction dropped, clamped into the int range.
    // Empty without a current asset (the save keeps what it had).
    static std::optional<int> CashForSave();
    // A float as a whole number with the fraction dropped, clamped into the int range; NaN is 0.
    static int ToWhole(float v);

    // Tests: no asset, no displayers.
    static void Reset();

private:
    static void UpdateDisplayers();
};
