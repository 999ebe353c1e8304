#pragma once
// The one static hub through which the game's components find each other. It holds hooks only
// (eight groups, look-ups of single managers and a few global actions) and keeps no record of the
// loaded game. A provider subscribes when its component is enabled, under its own address, and
// withdraws with Remove(this) when disabled; a caller raises a hook only through Invoke, which does
// nothing while the hook is unset.
//
// The classes named here belong to the rest of the game, so they are only declared. A type nested
// in one of them lives at global scope as Outer_Inner (ExpData_ExpType, TaxManager_Tax...) so that
// it can be declared here; its owner defines it there and aliases it (using ExpType =
// ExpData_ExpType;). Enums are declared opaque with an int base; records go by const reference,
// objects by pointer.

#include <string>
#include <vector>

#include "game/frame/hooks.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class Transform;

class AudioClip;
class AudioManager;
class BankManager;
class BlackjackGame;
class BlackMarketMan;
class Car;
class CarAuctionManager;
class Computer;
class Customer;
class DecorationManager;
class DragRaceManager;
class DragRaceSceneData;
class DragRaceStreetRacerController;
class FastTravelObj;
class GameManager;
class GameSaver;
class GasStationArea;
class MyHouse;
class Office;
class PaintArea;
class PlayerInventory;
class RepairArea;
class RepairMainArea;
class SkillManager;
class Tablet;
class TaxManager;
class TimeManager;
class TopSpeedPistEntryer;
class TowManager;
class TrashBox;
class TrashObj;
class TravelManager;
class TuningArea;
class TutorialManager;
class UI_Manager;
class WashArea;

enum class ExpData_ExpType : int;
enum class TaxManager_TaxType : int;
enum class TutorialManager_TutorialID : int;
enum class WaypointPanel_WaypointID : int;
enum class SteamStatsID : int;
enum class SteamAchievementID : int;
struct CircleMenu_CircleMenuSlots;
struct InfoPanel_Info;
struct SettingsManager_Settings;
struct TaxManager_Tax;

// Every handler is a method of UI_Manager, subscribed while it is enabled.
struct UIEvents {
    Lookup<::UI_Manager*> UIManager;
    Action<::Car*> OpenCarBuyPanel;
    Action<::Customer*> OpenCarSellPanel;
    Action<bool> OpenSleepPanel;
    Action<::FastTravelObj*> OpenTravelPanel;
    Action<::Car*> OpenDriveCarPanel;
    Action<::Tablet*> OpenTabletPanel;
    Action<::RepairArea*> OpenRepairPanel;
    Action<::WashArea*> OpenWashPanel;
    Action<::TuningArea*> OpenTuningPanel;
    Action<::GasStationArea*> OpenGasStationPanel;
    Action<::PaintArea*> OpenPaintPanel;
    Action<::DecorationManager*> OpenDecarationPanel;
    Action<::MyHouse*> OpenBuyHousePanel;
    Action<::BlackMarketMan*> OpenBlackMarketPanel;
    Action<::CarAuctionManager*> OpenAuctionPanel;
    Action<::DragRaceStreetRacerController*> OpenDragRaceEntryPanel;
    Action<::DragRaceManager*> OpenDragRacePanel;
    Action<::TopSpeedPistEntryer*> OpenTopSpeedPanel;
    Action<> OpenHomelessPanel;
    Action<bool> OpenSkillPanel;
    Action<const ::InfoPanel_Info&> OpenInfoPanel;
    Action<::Car*> OpenCarInfoPanel;
    Action<::BlackjackGame*> OpenGamblingPanel;
    Action<const ::CircleMenu_CircleMenuSlots&> OpenCirclePanel;
    Action<bool> OpenCursor;
    Action<::Transform*, ::WaypointPanel_WaypointID> OpenWaypointPanel;
    Action<const std::string&> OpenToolTip;
    Action<> ToGame;
};

struct PlayerEvents {
    // The walking body; set by FirstPersonMovement when it is enabled. Reads empty once destroyed.
    Ref<GameObject> Player;
    Lookup<::PlayerInventory*> Inventory;
    Action<::TrashObj*> CollectTrash;
    Action<::TrashObj*> DropTrash;  // nobody listens
    Action<::TrashBox*> TrashToBox;
    Action<::Car*> OpenLockPick;
    Action<float> AddDrunk;
    Action<> FaintPlayer;
    Action<::Transform*> MyTransform;  // the walking body, or the car while driving
    Action<::Car*> EnterCar;
    Action<::Car*> ExitCar;
};

struct OfficeEvents {
    Lookup<::Office*> Office;
    Action<::Car*> BuyCar;
    Action<::Car*> SellCar;
    Action<::Car*> ToSellCar;
    Action<::Car*> RemoveSellCar;
    Action<::DragRaceSceneData*> UpdateDragRaceManager;
    Lookup<::TowManager*> TowManager;
    Action<::Car*, int> AddToCarTowSlot;
    Lookup<std::vector<bool>> GetTowSlotStates;  // one per tow slot
    Action<> HireEmployee;
};

struct TimeEvents {
    Lookup<::TimeManager*> TimeManager;
    Lookup<float> GetTime;  // the clock
    Action<float> SetTime;
    Action<bool> LockTime;
    Action<int> NewClock;  // the new whole hour
};

struct TravelEvents {
    Lookup<::TravelManager*> travelManager;
};

struct TaxEvents {
    Lookup<::TaxManager*> TaxManager;
    Action<> PayToTaxs;
    Lookup<::TaxManager_Tax*> GetTaxs;  // the taxes now due, handed out by reference
    Action<::TaxManager_TaxType, float> AddTax;
};

struct AudioEvents {
    Lookup<::AudioManager*> AudioManager;
    Action<> PlayCash;
    Action<const ::AudioClip*> PlayDialogue;
    Action<> PlayUIClick;
};

struct SkillEvents {
    Lookup<::SkillManager*> SkillManager;
    Action<::ExpData_ExpType> AddExp;
    Action<int> AddExpByInt;
    Action<int> AddSkillPoint;
};

class EventManager {
public:
    EventManager() = delete;

    // Constant-initialised, in this order, before any code runs; never reset.
    static inline constinit ::UIEvents UIEvents{};
    static inline constinit ::PlayerEvents PlayerEvents{};
    static inline constinit ::OfficeEvents OfficeEvents{};
    static inline constinit ::TimeEvents TimeEvents{};
    static inline constinit ::TravelEvents TravelEvents{};
    static inline constinit ::TaxEvents TaxEvents{};
    static inline constinit ::AudioEvents AudioEvents{};
    static inline constinit ::SkillEvents SkillEvents{};

    static inline constinit Lookup<::GameManager*> GameManager{};
    static inline constinit Lookup<::GameSaver*> GameSaver{};
    static inline constinit Lookup<::BankManager*> BankManager{};
    static inline constinit Lookup<::TutorialManager*> TutorialManager{};
    static inline constinit Lookup<::DecorationManager*> DecorationManager{};
    static inline constinit Lookup<::Computer*> Computer{};
    static inline constinit Lookup<::RepairMainArea*> RepairMainArea{};
    static inline constinit Action<::Car*, int> AddCarToRepairArea{};  // car, repair area index
    static inline constinit Lookup<std::vector<bool>> GetEmptyRepairArea{};  // per area, true = empty
    static inline constinit Action<const std::string&, float> NewNotification{};  // text, seconds shown
    static inline constinit Action<::TutorialManager_TutorialID> InteractTutorialItem{};
    static inline constinit Action<> ControlTrash{};
    static inline constinit Action<const ::SettingsManager_Settings&> UpdateSettings{};
    static inline constinit Action<::SteamAchievementID> SetAchievement{};
    static inline constinit Action<::SteamStatsID> AddStats{};
    static inline constinit Action<::SteamStatsID, int> AddStatsWithValue{};  // stat, amount
    static inline constinit Action<::SteamStatsID, int> SetStats{};           // stat, value

    // Paths under the persistent data folder.
    static std::string GetPhotoDataPath();          // <data>/ScreenShots/
    static std::string GetGameSavePath();           // <data>/Data
    static std::string GetSteamCloud();             // <data>/Data/gamesaves.trvn5, the save file
    static std::string GetGameSaveJson();           // <data>/Data/GameSaves.json, the older save
    static std::string GetSettingsSaveJson();       // <data>/Data/Settings.json
    static std::string GetSettingsInputSaveJson();  // <data>/Data/Inputs.json, not used yet
};
