#pragma once
// The day cycle's message and the interface of the objects that react to it. The weekday and
// the message are nested in TimeManager; they live here at global scope so that a day-cycle
// object needs only this header (TimeManager aliases them: TimeManager::Day, TimeManager::DayInfo).

enum class TimeManager_Day : int {
    None = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
    Sunday = 7,
};

// A new message is made for each announcement.
struct TimeManager_DayInfo {
    enum class InfoType : int { None = 0, Day = 1, Night = 2, Sleep = 3, InitMe = 4 };

    TimeManager_Day day = TimeManager_Day::None;
    int totalDay = 0;
    float clock = 0;
    InfoType infoType = InfoType::None;
};

// Registered with TimeManager::RegisterOnDay; the four flags say which announcements it wants.
class ITimeControl {
public:
    virtual ~ITimeControl() = default;

    virtual bool CheckDay() const = 0;
    virtual bool CheckNight() const = 0;
    virtual bool CheckSleep() const = 0;
    virtual bool InitMe() const = 0;
    virtual void TimeControl(const TimeManager_DayInfo& info) = 0;
};
