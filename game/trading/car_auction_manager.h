#pragma once
// The car auction hall. On its weekdays four lots are prepared in the morning (one low-level, one
// high-level, sometimes a rare car, and two mid-level cars) and a start hour from 11 to 17 is
// drawn. The player buys a ticket from the seller and takes a seat; at the start hour the lots are
// offered one after another. Computer bidders raise the price up to a secret limit per room, the
// player raises by one of four steps, and a lot ends when nobody bid for `waitNewBidTime` seconds.
//
// Money is safe at every step: a bid is taken only when the player could pay the new price at that
// moment, a computer bidder never bids past its limit, and a won lot is paid and becomes the
// player's car at once (so a save during the auction keeps it); it waits in its room and is
// handed over at the exit after the last lot, or at once when the player sleeps.
//
// A ticket the player paid for survives a reload: continuing a game on an auction day before its
// last possible start hour sets the auction up again (with a start hour still to come) and keeps
// the ticket, unless that day's auction has started already; only the next auction day's morning
// takes the ticket away.

#include <array>
#include <string>
#include <vector>

#include "game/cars/car_data.h"
#include "game/frame/i_time_control.h"
#include "game/trading/auction_room.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/localization.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class AudioSource;
class CarAuctionPanel;
class CarsData;
class GameObject;
class Text;

class CarAuctionManager : public Component, public ITimeControl {
public:
    using PeopleType = CarAuctionManager_PeopleType;
    using Day = TimeManager_Day;
    enum class Level : int { None = 0, Low = 1, Mid = 2, High = 3 };
    static constexpr int kFirstHour = 11, kLastHour = 17;
    static constexpr float kOpeningBid = 150;
    // Stored preference: the day (days played) whose auction started, so a continued game does
    // not hold it twice.
    static constexpr const char* kStartedDayKey = "AuctionStartedDay";

    const CarsData* carsData = nullptr;  // none: the shipped catalogue
    std::vector<CarData> auctionCarsData;  // by room index
    std::vector<Ref<Car>> auctionCars;
    std::vector<Ref<AuctionRoom>> rooms;
    std::vector<Ref<GameObject>> peoples, tmpPeoples, inPeoples;
    std::vector<Ref<GameObject>> groups, tmpGroups, inGroup;
    Ref<GameObject> playerModel, tmpPlayerModel;
    bool isSetup = false, isStart = false, isCarWait = false, isCarStart = false, isWaitingPlayer = false,
         isSitting = false;
    int roomIndex = 0;
    float startValue = 0, currentValue = 0;
    std::array<float, 4> bidValues{};
    bool isLastBidPlayer = false;
    float waitNewBidTime = 6;
    float tmpWaitNewBidTime = 0;
    float aiBindTime = 0;
    Ref<GameObject> auctionMainCam;
    Ref<CarAuctionPanel> panel;
    std::vector<Day> openDays{Day::Wednesday, Day::Saturday};
    int openClock = 0;
    bool isOpenToday = false;
    float newCustomerTime = 10;
    Ref<GameObject> ticketSaler;
    Ref<GameObject> openUIPanel;
    Ref<Text> openUIText;
    Ref<AudioSource> speakPeoplesSource, jazzMusicSource, startBidSource, endBidSource, bidSound, aiBidSound;
    float ticketPrice = 250;
    Ref<Text> ticketPriceText;
    std::vector<std::string> bidderNames;  // the computer bidders' names
    Color startColor{0.2f, 0.9f, 0.3f}, endColor{0.9f, 0.2f, 0.2f};
    float rareCarRatio = 0.05f;

    // ITimeControl
    bool CheckDay() const override { return true; }
    bool CheckNight() const override { return false; }
    bool CheckSleep() const override { return true; }
    // Also at the start of play: a continued auction day is set up again (see above).
    bool InitMe() const override { return true; }
    void TimeControl(const TimeManager_DayInfo& info) override;

    bool IsOpenDay(Day day) const;
    void NewClock(int hour);
    // keepTicket: the set-up of a continued day, which must not take a paid ticket away.
    void Setup(bool keepTicket = false);
    void CreateCarData(const CarData* carTemplate);
    void CreateCarModels();
    void StartAuction();
    void NewBid(float amount, bool isPlayer);
    void EndCarAuction();
    void EndAuction();
    void ResetAuction();
    void EnterArea();
    void ExitArea();
    // The player's raise by step 0..3; false (nothing bid) when it is not the player's turn or the
    // player could not pay the new price.
    bool AddBid(int step);
    bool AddMyBid(float amount);
    void InitUI(CarAuctionPanel* opened);
    // The texts the hall writes itself, again in the current language.
    void Localize();

    AuctionRoom* CurrentRoom() const;
    // The hour as the indicator writes it: "01: 00 pm" for 13.
    static std::string ClockText(int hour);
    // "02:30" for 2.5 hours.
    static std::string RemainingText(float hours);
    // Seconds after a bid at which the computer bids again, for a price and a room.
    static float ComputerDelay(float price, const AuctionRoom& room, float wait);
    // What the computer bids now: the first step and a little, never past its limit; 0: no bid.
    static float ComputerBid(float price, float step, float extra, float limit);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    Routine RoomStart();
    void ComputerBids();
    // A won lot stands in its room, the player's, until it is handed over.
    void ParkWonCar(AuctionRoom& room);
    void HandOverWonCars();
    void RefreshPanel();
    void RefreshBidButtons();
    void Notify(const std::string& key) const;
    void Show(GameObject* go, bool shown) const;
    static void Play(AudioSource* source);

    // The hall's draws (lots, prices, audience, bidders) come from a sequence of its own, so the
    // rest of a seeded run draws as it would without the hall.
    RandomSequence random_ = Random::Stream(0x61756374);
    RoutineId roomRoutine_ = 0;
    Localization::ListenerId languageListener_ = 0;
};
