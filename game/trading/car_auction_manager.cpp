/*
 * Runs the car auction from set-up to hand-over. TimeControl prepares the lots on an open day,
 * NewClock starts the auction at openClock, and the RoomStart coroutine presents one room at a
 * time. While isCarStart is set, Update counts the seconds since the last bid, lets the computer
 * bid and closes the lot when the wait runs out; EndCarAuction then starts the next room or ends
 * the auction. Won cars stay in their rooms until HandOverWonCars, which must run before
 * ResetAuction clears them away.
 */
#include "game/trading/car_auction_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/cars/car.h"
#include "game/cars/car_setup_controller.h"
#include "game/cars/car_states/car_auction_state.h"
#include "game/cars/cars_data.h"
#include "game/frame/cash_manager.h"
#include "game/frame/data_container.h"
#include "game/frame/event_manager.h"
#include "game/frame/pool_manager.h"
#include "game/frame/time_manager.h"
#include "game/frame/tq_helper.h"
#include "game/player/player_inventory.h"
#include "game/trading/car_auction_panel.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/store_client.h"
#include "platform/tween/tween.h"
#include "platform/widgets/text.h"

namespace {

// Replaces the first occurrence alone; a text without it comes back unchanged.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    if (const std::size_t at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

void SetKinematic(Car* car, bool kinematic) {
    if (Rigidbody* body = car->GetComponent<Rigidbody>()) {
        body->setIsKinematic(kinematic);
        // A released body starts at rest, so no earlier motion carries the car off.
        if (!kinematic) {
            body->setVelocity(glm::vec3(0));
            body->setAngularVelocity(glm::vec3(0));
        }
    }
}

}  // namespace

// ---- arithmetic ----

std::string CarAuctionManager::ClockText(int hour) {
    // Hours after 12 are shown on the twelve-hour clock: 15 gives "03: 00 pm" and 12 stays "12: 00
    // pm".
    const int shown = hour > 12 ? hour - 12 : hour;
    char text[32];
    std::snprintf(text, sizeof text, "%02d: 00 %s", shown, hour > 11 ? "pm" : "am");
    return text;
}

std::string CarAuctionManager::RemainingText(float hours) {
    // Written as a negated comparison so that NaN becomes 0 as well as negative values.
    if (!(hours > 0)) hours = 0;
    const int whole = static_cast<int>(std::floor(hours));
    // The fraction of an hour becomes minutes, capped at 59 so that 60 is not shown: 2.5 hours
    // read "02:30".
    const int minutes = std::min(59, static_cast<int>((hours - static_cast<float>(whole)) * 60.0f));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", whole, minutes);
    return text;
}

// Seconds the computer lets pass before its next bid. With a wait of 10 it answers after 3.3 below
// midValue, after 6 below its limit, and after 15 beyond it, when the lot has normally closed. For
// a Mid lot the limit is midValue itself, so the middle step does not occur.
float CarAuctionManager::ComputerDelay(float price, const AuctionRoom& room, float wait) {
    if (price < room.midValue) return 0.3f * wait + 0.3f;
    if (price < room.aiLastBid) return 0.6f * wait;
    return wait + 5;  // past the lot's end: the computer is out
}

float CarAuctionManager::ComputerBid(float price, float step, float extra, float limit) {
    // The last raise is cut so that it lands on the limit: at a price of 7900 with a limit of
    // 8000, a step of 150 becomes 100. At or above the limit the result is 0, meaning no bid.
    const float bid = std::min(step + extra, limit - price);
    return bid > 0 ? bid : 0;
}

// ---- lifecycle ----

void CarAuctionManager::OnEnable() {
    EventManager::TimeEvents.NewClock.Add(this, [this](int hour) { NewClock(hour); });
    languageListener_ = Localization::AddLanguageChangedListener([this] { Localize(); });
}

void CarAuctionManager::OnDisable() {
    EventManager::TimeEvents.NewClock.Remove(this);
    Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
    // The town going away mid-auction: won cars are the player's already; let them go.
    HandOverWonCars();
    if (isSitting) ExitArea();
}

void CarAuctionManager::Start() {
    rareCarRatio = DataContainer::Shipped().auctionConfig.rareCarRatio;
    // Registration is what makes TimeControl receive the day's reports.
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke()) time->RegisterOnDay(this);
    // Shown only on an auction day that is already set up.
    Show(ticketSaler.get(), isOpenToday);
    Show(openUIPanel.get(), isOpenToday);
}

bool CarAuctionManager::IsOpenDay(Day day) const {
    return std::find(openDays.begin(), openDays.end(), day) != openDays.end();
}

void CarAuctionManager::TimeControl(const TimeManager_DayInfo& info) {
    RandomScope scope(random_);
    // On other days none of the cases below runs.
    if (!IsOpenDay(info.day)) return;
    switch (info.infoType) {
        case TimeManager_DayInfo::InfoType::Day:
            // The upper bound of a whole-number range is not drawn itself, so the + 1 lets
            // kLastHour come up.
            openClock = Random::Range(kFirstHour, kLastHour + 1);
            Setup();
            break;
        case TimeManager_DayInfo::InfoType::InitMe: {
            // A continued game: only a start hour still to come can be kept.
            const int first = std::max(kFirstHour, static_cast<int>(std::floor(info.clock)) + 1);
            // At 14.3 the earliest hour left is 15, or kFirstHour if that is later. Nothing is set
            // up when no hour is left or an auction is already prepared.
            if (first > kLastHour || isOpenToday) return;
            // Today's auction took place already: it is not held twice.
            if (Prefs::GetInt(kStartedDayKey, 0) == info.totalDay) return;
            openClock = Random::Range(first, kLastHour + 1);
            // The ticket may have been bought before the game was saved, so it is kept here,
            // unlike on a new day.
            Setup(/*keepTicket=*/true);
            break;
        }
        case TimeManager_DayInfo::InfoType::Sleep:
            isOpenToday = false;
            // Stops a room presentation that is still waiting, which would otherwise go on with
            // rooms that have been reset.
            StopAllCoroutines();
            roomRoutine_ = 0;
            Show(ticketSaler.get(), false);
            // Comes before ResetAuction, which drops the car references and win flags this needs.
            HandOverWonCars();
            ResetAuction();
            if (isSitting) {
                EventManager::UIEvents.ToGame.Invoke();
                ExitArea();
            }
            break;
        default: break;
    }
}

void CarAuctionManager::Localize() {
    // The start time is written only while an auction is set up, because openClock has no meaning
    // for the player otherwise.
    if (Text* t = openUIText.get(); t && isOpenToday)
        t->text = Replace(TQHelper::GetLocalize("ui_auction_startToClock"), "{0}", ClockText(openClock));
    if (Text* t = ticketPriceText.get()) t->text = TQHelper::GetFormatWithDollar(ticketPrice);
}

void CarAuctionManager::NewClock(int hour) {
    // Compares with >= so that the auction still starts if the exact hour is passed over; isStart
    // keeps later hours from starting it again.
    if (isOpenToday && !isStart && hour >= openClock) StartAuction();
}

// ---- set-up ----

void CarAuctionManager::Setup(bool keepTicket) {
    RandomScope scope(random_);
    // Clears whatever an earlier auction left. It also hides the opening sign, so the sign has to
    // be shown after it.
    ResetAuction();
    if (Text* t = ticketPriceText.get()) t->text = TQHelper::GetFormatWithDollar(ticketPrice);
    if (AudioSource* s = speakPeoplesSource.get()) {
        s->volume = 0.35f;
        Play(s);
    }
    if (AudioSource* s = jazzMusicSource.get()) {
        s->volume = 0.1f;
        Play(s);
    }
    Show(openUIPanel.get(), true);
    if (!keepTicket)
        if (PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke()) inventory->RemoveAuctionTicket();
    Show(ticketSaler.get(), true);

    newCustomerTime = 10;
    // The tmp lists hold those not yet in the hall and shrink as figures arrive; peoples and
    // groups stay complete for the next auction.
    tmpPeoples = peoples;
    inPeoples.clear();
    tmpGroups = groups;
    inGroup.clear();

    const CarsData& catalogue = carsData ? *carsData : CarsData::Shipped();
    // Levels are drawn without putting them back, so four rooms get two Mid cars, one Low and one
    // High in random order. Rooms beyond the fourth get no level and therefore no car.
    std::vector<Level> levels{Level::Mid, Level::Low, Level::High, Level::Mid};
    auctionCarsData.clear();
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        AuctionRoom* room = rooms[i].get();
        if (room) room->isRareCar = false;
        Level level = Level::None;
        if (!levels.empty()) {
            const std::size_t pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(levels.size())));
            level = levels[pick];
            levels.erase(levels.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        const CarData* carTemplate = nullptr;
        switch (level) {
            case Level::Low: carTemplate = catalogue.GetRandomLowCar(); break;
            case Level::Mid: carTemplate = catalogue.GetRandomMidCar(); break;
            case Level::High:
                // A rare car needs both the lucky draw and a filled list; otherwise the lot falls
                // back to an ordinary high-level car. The flag on the room turns on its effects in
                // RoomStart.
                if (TQHelper::GetBoolByRandom01(rareCarRatio) && !catalogue.auctionHighCars.empty()) {
                    if (room) room->isRareCar = true;
                    carTemplate = catalogue.GetAuctionHighCar();
                } else {
                    carTemplate = catalogue.GetRandomHighCar();
                }
                break;
            default: Log::Info("def!"); break;
        }
        // Called for a null template too, so that record i keeps belonging to room i.
        CreateCarData(carTemplate);
    }
    // Set before Localize, which writes the start time only when this is true.
    isOpenToday = true;
    Localize();
    CreateCarModels();
    isSetup = true;
    Log::Info("Auction: set up for " + ClockText(openClock));
}

void CarAuctionManager::CreateCarData(const CarData* carTemplate) {
    // A room without a template keeps an empty record and stays closed.
    auctionCarsData.push_back(carTemplate ? CarData::CreateAuctionData(*carTemplate) : CarData{});
}

void CarAuctionManager::CreateCarModels() {
    auctionCars.clear();
    for (std::size_t i = 0; i < auctionCarsData.size() && i < rooms.size(); ++i) {
        AuctionRoom* room = rooms[i].get();
        const CarData& record = auctionCarsData[i];
        Car* car = nullptr;
        GameObject* spawn = room ? room->carSpawnPoint.get() : nullptr;
        if (room && spawn && PoolManager::Instance && !record.carPrefab.empty()) {
            Transform& at = spawn->transform();
            car = PoolManager::Instance->GetCar(record, at.position(), at.rotation(), &at);
            // The car is given its own copy of the record, separate from the one kept in
            // auctionCarsData.
            if (car && car->carSetupController) car->carSetupController->SetupAuctionCar(CarData::CreateCopyData(record));
        }
        if (!car && room) Log::Warning("Auction: room " + std::to_string(i) + " has no car today");
        // A missing car is stored as null to keep the positions in step with the rooms.
        auctionCars.push_back(car);
        if (!room) continue;
        static const PeopleType kTypes[] = {PeopleType::Mid, PeopleType::Hard, PeopleType::VeryHard};
        // The three bidder types are equally likely. With no car the prices are drawn from 0, and
        // RoomStart later passes the room over.
        room->Setup(kTypes[Random::Range(0, 3)], car);
    }
}

// ---- the audience ----

void CarAuctionManager::Update() {
    RandomScope scope(random_);
    // Guests arrive only between set-up and the start of the auction.
    if (isOpenToday && !isStart) {
        newCustomerTime -= Time::deltaTime();
        if (newCustomerTime <= 0) {
            // The next arrival comes after 15 to 19 whole seconds, as 20 is not drawn.
            newCustomerTime = static_cast<float>(Random::Range(15, 20));
            // The last four figures are held back, which leaves places for EnterArea to choose the
            // player's seat from.
            if (tmpPeoples.size() > 4) {
                const std::size_t i = static_cast<std::size_t>(Random::Range(0, static_cast<int>(tmpPeoples.size())));
                Show(tmpPeoples[i].get(), true);
                inPeoples.push_back(tmpPeoples[i]);
                tmpPeoples.erase(tmpPeoples.begin() + static_cast<std::ptrdiff_t>(i));
            }
            if (!tmpGroups.empty()) {
                const std::size_t i = static_cast<std::size_t>(Random::Range(0, static_cast<int>(tmpGroups.size())));
                Show(tmpGroups[i].get(), true);
                inGroup.push_back(tmpGroups[i]);
                // Taken out of the waiting list so that the same group is not picked again.
                tmpGroups.erase(tmpGroups.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    if (isCarStart) {
        // Checked before the closing time: a computer bid sets the counter back to 0, and the lot
        // then stays open in this same frame.
        if (tmpWaitNewBidTime > aiBindTime) ComputerBids();
        if (tmpWaitNewBidTime > waitNewBidTime)
            EndCarAuction();
        else
            tmpWaitNewBidTime += Time::deltaTime();
    }
    if (CarAuctionPanel* p = panel.get()) p->Tick();
}

// ---- entering and leaving ----

void CarAuctionManager::EnterArea() {
    RandomScope scope(random_);
    isSitting = true;
    Show(auctionMainCam.get(), true);
    if (!tmpPeoples.empty()) {
        const std::size_t i = static_cast<std::size_t>(Random::Range(0, static_cast<int>(tmpPeoples.size())));
        // The player takes the place of a figure that is not in the hall yet. Removing it from the
        // list keeps that figure from being shown in the same seat; ExitArea puts it back.
        tmpPlayerModel = tmpPeoples[i];
        tmpPeoples.erase(tmpPeoples.begin() + static_cast<std::ptrdiff_t>(i));
        if (GameObject* figure = playerModel.get(); figure && tmpPlayerModel) {
            figure->transform().SetPositionAndRotation(tmpPlayerModel->transform().position(),
                                                       tmpPlayerModel->transform().rotation());
            figure->SetActive(true);
        }
    }
    // The opened panel makes itself known through InitUI. Until then panel is empty and the
    // refresh below has no effect.
    EventManager::UIEvents.OpenAuctionPanel.Invoke(this);
    RefreshPanel();
}

void CarAuctionManager::ExitArea() {
    if (tmpPlayerModel) tmpPeoples.push_back(tmpPlayerModel);
    tmpPlayerModel.reset();
    Show(playerModel.get(), false);
    isSitting = false;
    Show(auctionMainCam.get(), false);
    // Letting go of the panel ends its Tick and the refreshes.
    panel.reset();
}

void CarAuctionManager::InitUI(CarAuctionPanel* opened) { panel = opened; }

// ---- the auction ----

void CarAuctionManager::StartAuction() {
    // From here on NewClock does not start the auction again and no more guests arrive.
    isStart = true;
    if (const TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke()) {
        // Saved at the start rather than at the end, so loading the game later the same day does
        // not hold a second auction.
        Prefs::SetInt(kStartedDayKey, time->totalDay);
        Prefs::Save();
    }
    // The voices rise from the 0.35 of the set-up to 0.5, while the music below sinks from 0.1 to
    // 0.05.
    if (AudioSource* s = speakPeoplesSource.get())
        Tweens::To([s] { return s->volume; }, [s](float v) { s->volume = v; }, 0.5f, 5).SetTarget(s);
    if (AudioSource* s = jazzMusicSource.get())
        Tweens::To([s] { return s->volume; }, [s](float v) { s->volume = v; }, 0.05f, 10).SetTarget(s);
    if (isSitting) {
        Show(auctionMainCam.get(), true);
        RefreshPanel();
    }
    roomIndex = 0;
    Log::Info("Auction: started");
    roomRoutine_ = StartCoroutine(RoomStart());
}

AuctionRoom* CarAuctionManager::CurrentRoom() const {
    // An index outside the list gives null, which the callers treat as an empty room.
    return roomIndex >= 0 && roomIndex < static_cast<int>(rooms.size()) ? rooms[roomIndex].get() : nullptr;
}

Routine CarAuctionManager::RoomStart() {
    AuctionRoom* room = CurrentRoom();
    Car* car = room ? room->car.get() : nullptr;
    if (!room || !car) {
        // An empty room is passed over.
        co_await NextFrame{};
        // Closing the empty lot moves on to the next room, or ends the auction if this was the
        // last.
        EndCarAuction();
        co_return;
    }
    startValue = currentValue = room->startValue;
    // Each button is worth another 2 percent of the starting price: a start of 7500 gives 150,
    // 300, 450 and so on.
    for (std::size_t i = 0; i < bidValues.size(); ++i) bidValues[i] = startValue * 0.02f * static_cast<float>(i + 1);
    isLastBidPlayer = false;
    room->lastBidText = TQHelper::GetLocalize("ui_auction_isStarting");
    room->lastPlayerText.clear();
    co_await WaitForSeconds{0.5f};

    if (room->isRareCar) Show(room->rareEffects.get(), true);
    if (GameObject* door = room->door.get()) {
        glm::vec3 scale = door->transform().localScale();
        // Shrinks the door to a tenth of its height to open it; ResetAuction sets the height back
        // to 1.
        scale.y *= 0.1f;
        Tweens::Scale(door->transform(), scale, 0.5f);
    }
    co_await WaitForSeconds{1.2f};

    if (GameObject* show = room->carShowPoint.get(); show && room->car)
        Tweens::Move(room->car->transform(), show->transform().position(), 0.5f);
    co_await WaitForSeconds{1.5f};

    isCarWait = true;
    // A player may sit down or leave during the waits, so isSitting is looked at again after them.
    if (isSitting) RefreshPanel();
    room->lastBidText = TQHelper::GetLocalize("ui_auction_isStart");
    room->Lamp(true, startColor);
    co_await WaitForSeconds{5};

    if (isSitting) RefreshPanel();
    room->lastBidText = TQHelper::GetLocalize("ui_auction_wasStart");
    Play(startBidSource.get());
    co_await WaitForSeconds{1};

    // Opens the lot: Update begins to count and AddMyBid accepts bids. The counter is cleared
    // together with it, so time from the previous lot does not shorten this one.
    isCarStart = true;
    tmpWaitNewBidTime = 0;
    Log::Info("Auction: lot " + std::to_string(roomIndex + 1) + " open at " + TQHelper::GetFormatWithDollar(startValue));
    RefreshPanel();
    // The computer makes the first offer if its limit allows one. If not, its next bid is put
    // beyond the closing time and the lot is left to the player.
    if (const float opening = ComputerBid(currentValue, kOpeningBid, 0, room->aiLastBid); opening > 0)
        NewBid(opening, false);
    else
        aiBindTime = waitNewBidTime + 5;  // nobody in the room wants the car at its price
}

void CarAuctionManager::ComputerBids() {
    RandomScope scope(random_);
    AuctionRoom* room = CurrentRoom();
    // Raises by the smallest step plus up to one more. Who bid last is not considered, so the
    // computer bidders also outbid one another.
    const float bid = room ? ComputerBid(currentValue, bidValues[0], Random::Range(0.0f, 1.0f), room->aiLastBid) : 0;
    if (bid > 0)
        NewBid(bid, false);
    else
        aiBindTime = waitNewBidTime + 5;
}

void CarAuctionManager::NewBid(float amount, bool isPlayer) {
    RandomScope scope(random_);
    AuctionRoom* room = CurrentRoom();
    // Any bid starts the countdown over, which gives the other side the full wait again.
    tmpWaitNewBidTime = 0;
    // The amount is a raise and not the new total: 150 on 7500 makes 7650.
    currentValue += amount;
    if (room) {
        room->currentValue = currentValue;
        room->lastBidText = TQHelper::GetFormatWithDollar(currentValue);
        std::string name;
        if (isPlayer) {
            name = StoreClient::GetPersonaName();
            if (name.empty()) name = TQHelper::GetLocalize("ui_auction_you");
        } else {
            name = TQHelper::GetRandomItemToList(bidderNames);
        }
        room->lastPlayerText = name;
        // Worked out from the new price, so the computer slows down once midValue is reached and
        // drops out at its limit.
        aiBindTime = ComputerDelay(currentValue, *room, waitNewBidTime);
        if (!isPlayer && currentValue >= room->aiLastBid)
            Log::Info("Auction: the room's bidders are out at " + TQHelper::GetFormatWithDollar(currentValue));
    }
    if (isPlayer) {
        if (isSitting) Play(bidSound.get());
        isWaitingPlayer = false;
        if (GameObject* figure = playerModel.get())
            if (Animator* a = figure->GetComponent<Animator>()) a->SetTrigger("Bid");
    } else {
        if (isSitting) Play(aiBidSound.get());
        if (!inPeoples.empty())
            if (GameObject* someone = TQHelper::GetRandomItemToList(inPeoples).get())
                if (Animator* a = someone->GetComponent<Animator>()) a->SetTrigger("Bid");
        isWaitingPlayer = true;
    }
    // While this is set AddMyBid refuses, so the player cannot raise their own bid. Set before the
    // buttons are refreshed so that they are updated from the new state.
    isLastBidPlayer = isPlayer;
    RefreshBidButtons();
}

bool CarAuctionManager::AddBid(int step) {
    // The step is a position in bidValues; anything outside is refused before it is used as an
    // index.
    if (step < 0 || step >= static_cast<int>(bidValues.size())) return false;
    return AddMyBid(bidValues[static_cast<std::size_t>(step)]);
}

bool CarAuctionManager::AddMyBid(float amount) {
    // Infinite and NaN amounts are refused here, since one of them would spoil currentValue for
    // the rest of the lot.
    if (!std::isfinite(amount) || amount <= 0 || isLastBidPlayer || !isCarStart) return false;
    // The cash must cover the whole new price, not just the raise. Nothing is taken yet;
    // EndCarAuction collects the money if the bid wins.
    if (!CashManager::CheckCash(currentValue + amount)) {
        Notify("ui_auction_noMoney");
        return false;
    }
    NewBid(amount, true);
    return true;
}

void CarAuctionManager::EndCarAuction() {
    Play(endBidSource.get());
    isCarWait = false;
    // Cleared before anything else is decided, so Update stops counting and no further bid is
    // accepted for this lot.
    isCarStart = false;
    AuctionRoom* room = CurrentRoom();
    if (room) room->Lamp(true, endColor);
    if (room && isLastBidPlayer && room->car) {
        // The money must still be there: the price is paid now.
        if (CashManager::CheckCash(currentValue)) {
            room->isWinPlayer = true;
            // Must be set before ParkWonCar, which passes it on to the car's auction state.
            room->buyPrice = currentValue;
            CashManager::AddCash(-currentValue);
            ParkWonCar(*room);
            Log::Info("Auction: lot " + std::to_string(roomIndex + 1) + " won for " +
                      TQHelper::GetFormatWithDollar(currentValue));
        } else {
            Log::Warning("Auction: lot " + std::to_string(roomIndex + 1) +
                         " not sold: the winning bid can no longer be paid");
            Notify("ui_auction_noMoney");
        }
    } else {
        Log::Info("Auction: lot " + std::to_string(roomIndex + 1) + " not won by the player");
    }
    isLastBidPlayer = false;
    // After the last room the auction ends here, and the index is not moved past the list.
    if (roomIndex >= static_cast<int>(rooms.size()) - 1) {
        EndAuction();
        return;
    }
    ++roomIndex;
    RefreshPanel();
    // Each room runs in a new coroutine, started once the index points to it.
    roomRoutine_ = StartCoroutine(RoomStart());
}

void CarAuctionManager::ParkWonCar(AuctionRoom& room) {
    Car* car = room.car.get();
    if (!car || !car->carAuctionState) return;
    // If the purchase is not accepted, the car stays where it is and its body is left as it was.
    if (!car->carAuctionState->OnBuy(room.buyPrice)) return;
    // Bought, and back in its room until the hand-over.
    SetKinematic(car, true);
    if (GameObject* spawn = room.carSpawnPoint.get())
        car->transform().SetPositionAndRotation(spawn->transform().position(), spawn->transform().rotation());
}

// Moves the won cars out of their rooms and gives them back to ordinary physics. It is called at
// the end, at sleep and on disabling; clearing the win flag makes a repeated call pass over rooms
// already dealt with.
void CarAuctionManager::HandOverWonCars() {
    for (const Ref<AuctionRoom>& r : rooms) {
        AuctionRoom* room = r.get();
        if (!room || !room->isWinPlayer) continue;
        if (Car* car = room->car.get()) {
            if (GameObject* exit = room->carExitPoint.get())
                car->transform().SetPositionAndRotation(exit->transform().position(), exit->transform().rotation());
            // Detached from the room with its place in the world kept, so it stays at the exit
            // point.
            car->transform().SetParent(nullptr, true);
            SetKinematic(car, false);
            // Its time in the room is over: an owned car standing about.
            if (car->CurrentStateID() == CarStateBase::ID::Auction) car->SetCarState(CarStateBase::ID::Idle);
            Log::Info("Auction: " + car->name() + " handed over");
        }
        room->car.reset();
        room->isWinPlayer = false;
    }
}

void CarAuctionManager::EndAuction() {
    // Cleared first, because ResetAuction takes isStart back to false; if the day still counted as
    // open, the next hour would start the auction again.
    isOpenToday = false;
    if (AudioSource* s = speakPeoplesSource.get()) s->Stop();
    if (AudioSource* s = jazzMusicSource.get()) s->Stop();
    // The cars have to leave before ResetAuction empties the rooms.
    HandOverWonCars();
    for (const Ref<AuctionRoom>& r : rooms)
        if (AuctionRoom* room = r.get()) Show(room->rareEffects.get(), false);
    ResetAuction();
    Log::Info("Auction: ended");
    if (isSitting) {
        EventManager::UIEvents.ToGame.Invoke();
        ExitArea();
    }
}

// Returns the hall to its empty state, before a set-up as well as after an auction. isOpenToday is
// not touched here, so the callers set it themselves.
void CarAuctionManager::ResetAuction() {
    Show(openUIPanel.get(), false);
    auctionCarsData.clear();
    auctionCars.clear();
    for (Ref<GameObject>& p : inPeoples) Show(p.get(), false);
    for (Ref<GameObject>& g : inGroup) Show(g.get(), false);
    // Goes through the full lists as well, which also hides figures that are in neither of the
    // arrival lists.
    for (Ref<GameObject>& p : peoples) Show(p.get(), false);
    for (Ref<GameObject>& g : groups) Show(g.get(), false);
    inPeoples.clear();
    inGroup.clear();
    for (const Ref<AuctionRoom>& r : rooms) {
        AuctionRoom* room = r.get();
        if (!room) continue;
        if (GameObject* door = room->door.get()) {
            glm::vec3 scale = door->transform().localScale();
            scale.y = 1;
            Tweens::Scale(door->transform(), scale, 0.1f);
        }
        room->lastBidText.clear();
        room->lastPlayerText.clear();
        room->Lamp(false);
        room->buyPrice = 0;
        // A won car is the player's and was handed over before; anything else goes back.
        if (Car* car = room->car.get(); car && !room->isWinPlayer && !car->carStates.isBuying) {
            // Cars go back to the pool when there is one and are destroyed otherwise.
            if (PoolManager::Instance)
                PoolManager::Instance->Destory(car);
            else
                Destroy(car->gameObject());
        }
        // Dropped after the car was dealt with, since room->Reset below clears only the type and
        // the prices.
        room->car.reset();
        room->isWinPlayer = false;
        room->isRareCar = false;
        Show(room->rareEffects.get(), false);
        room->Reset();
    }
    roomIndex = 0;
    startValue = currentValue = 0;
    bidValues = {};
    tmpWaitNewBidTime = aiBindTime = 0;
    // With isCarStart down, Update neither counts nor closes a lot until RoomStart opens one.
    isSetup = isStart = isCarWait = isCarStart = isWaitingPlayer = isLastBidPlayer = false;
}

// ---- small helpers ----

void CarAuctionManager::RefreshPanel() {
    // There is no panel while nobody is sitting, and the auction then runs on without one.
    if (CarAuctionPanel* p = panel.get()) p->UpdateAuctionState();
}

void CarAuctionManager::RefreshBidButtons() {
    if (CarAuctionPanel* p = panel.get()) p->UpdateBidPanels();
}

void CarAuctionManager::Notify(const std::string& key) const {
    EventManager::NewNotification.Invoke(TQHelper::GetLocalize(key), 2);
}

void CarAuctionManager::Show(GameObject* go, bool shown) const {
    if (go) go->SetActive(shown);
}

void CarAuctionManager::Play(AudioSource* source) {
    // A source that is missing or has no clip is passed over, so a sound is optional.
    if (source && !source->clip.empty()) source->Play();
}
