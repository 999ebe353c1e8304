/*
 * Day notices reach TimeControl once Start has registered the market, and on open days they become
 * Open or Close. Open plans a full set of cars and starts the inherited StartingSpawn, which ends
 * in OnReady; only there does isOpenToday become true. HidingActive needs both that flag and
 * isReady, so distance hiding stays off while cars are still being placed.
 */
#include "game/trading/car_trade_area.h"

#include <algorithm>

#include "game/cars/cars_data.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "game/frame/tq_helper.h"
#include "game/ui/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace {
void Milestone(const char* line) { Log::Info(TQHelper::Color(TQHelper::Bold(line), "green")); }
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void CarTradeArea::Start() {
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke())
        time->RegisterOnDay(this);
    else
        Log::Warning("CarTradeArea: no time manager; the market stays closed");
    if (!tradePanel)
        if (UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke()) tradePanel = ui->miniPanels.carTradeAreaPanel;
}

bool CarTradeArea::IsOpenDay(TimeManager_Day day) const {
    // With no openDays listed the market never opens.
    return std::find(openDays.begin(), openDays.end(), day) != openDays.end();
}

void CarTradeArea::TimeControl(const TimeManager_DayInfo& info) {
    using Type = TimeManager_DayInfo::InfoType;
    // The filter covers closing as well: a Night or Sleep notice is acted on only if the day it
    // carries is an open one.
    if (!IsOpenDay(info.day)) return;
    switch (info.infoType) {
        case Type::Day:
            Milestone("Start Spawning Car Market");
            isReady = false;
            Open();
            break;
        case Type::Night:
            Milestone("Closing Car Market");
            isReady = false;
            Close();
            break;
        case Type::Sleep:
            Milestone("Sleep Closing Car Market");
            isReady = false;
            // After a Night close this finds the lists already empty and just sets the same flags
            // and objects again.
            Close();
            break;
        default: break;  // after a load the market opens on the next morning
    }
}

void CarTradeArea::Open() {
    // Opened again without a close (the day announced twice): the earlier cars go back first.
    CloseCars();
    Show(tradePanel, true);
    Show(body, true);
    // Update may have hidden the parent before the last close, and it leaves it alone until the
    // market is ready, so it has to be shown here.
    Show(carParents, true);
    const int high = TQHelper::GetRandomIntByVector2(HighRatio);
    const int mid = TQHelper::GetRandomIntByVector2(MidRatio);
    // Low cars take the points left over: 10 points with high 2 and mid 3 give 5. If high is 6 and
    // mid 7, low is clamped to 0, and with all 10 points free the last three mid cars find none
    // and are not planned.
    const int low = std::max(0, static_cast<int>(spawnPoints.size()) - high - mid);
    const CarsData& catalogue = Catalogue();
    for (int i = 0; i < high; ++i) Plan(catalogue.GetRandomHighCar(), "car trade area : data null");
    for (int i = 0; i < mid; ++i) Plan(catalogue.GetRandomMidCar(), "car trade area : data null");
    for (int i = 0; i < low; ++i) Plan(catalogue.GetRandomLowCar(), "car trade area : data null");
    StartCoroutine(StartingSpawn());
}

void CarTradeArea::OnReady() {
    isOpenToday = true;
    Milestone("Done Spawning Car Market");
}

void CarTradeArea::Close() {
    CloseCars();
    isReady = false;
    isOpenToday = false;
    Show(tradePanel, false);
    Show(body, false);
}
