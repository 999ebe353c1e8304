#pragma once
// Anything the walking player can use by looking at it: doors, bins, trash, people, cars, beds,
// bus stops, the computer. A component implements it next to its collider; the player's ray finds
// it on the collider's object.

#include <string>
#include <string_view>

class IInteractable {
public:
    // Chooses the prompt: its text key is "interact_" followed by the lower-case name.
    enum class InteractID : int {
        None = 0,
        Open = 1,
        Close = 2,
        Collect_Trash = 3,
        Enter = 4,
        Destroy = 5,
        TrashBox = 6,
        Open_Office = 7,
        Close_Office = 8,
        Talk = 9,
        Travel = 10,
        Sit = 11,
        Buy_Beer = 12,
        Car = 13,
        Play = 14,
        Back_Room = 15,
        Sleep = 16,
        SellMetal = 17,
        Thief = 18,
        Computer = 19,
        BlackMarketMan = 20,
        House = 21,
        Homeless = 22,
        BuyTicket = 23,
    };
    static constexpr int kInteractIDCount = 24;

    virtual ~IInteractable() = default;

    virtual InteractID Interact_ID() const = 0;
    // An object that answers false is passed over by the player's ray.
    virtual bool IsInteractable() const = 0;
    virtual void IsInteractable(bool value) = 0;
    virtual void OnInteract() = 0;

    // The member's name as written above ("Collect_Trash"); "" for a value out of range.
    static std::string_view NameOf(InteractID id);
    // "interact_collect_trash".
    static std::string PromptKey(InteractID id);
};
