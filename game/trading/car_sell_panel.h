#pragma once
// The sale talk with a walk-in customer: a scripted opening (greetings, a word about the car's best
// point, the asking price, the customer's answer), then selling at the customer's price, refusing,
// or, with the first trading skill, counter-offers that the customer accepts up to a tolerance
// above its own price before it loses patience. On agreement the money is paid and the car leaves
// the dealership. Opened by the interface manager for UIEvents.OpenCarSellPanel.
//
// While the customer thinks about an offer nothing else can be done (Back and the buttons are
// ignored), and a talk sells its car at most once.

#include <any>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/dialogues.h"
#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"
#include "platform/core/seam.h"
#include "platform/core/routine.h"

class Button;
class CanvasGroup;
class Car;
class CarDamagePanel;
class CarInformationPanel;
class Customer;
class DialoguePanel;
class GameObject;
class InputField;
class Skill;
class Text;

// The ad layer's sale interstitial, reached through the remote settings, which come later.
struct CarSellSeams {
    static inline Seam<void()> sellCarInterstitialAd{"CarSellSeams::sellCarInterstitialAd"};

    static void Reset() { sellCarInterstitialAd.Reset(); }
};

class CarSellPanel : public UI_PanelBase {
public:
    using DialogueID = Dialogues::DialogueID;
    static constexpr float kDisabledAlpha = 0.4f;

    CarSellPanel() { id = State::CarSelling; }

    float currentTradePrice = 0;
    Ref<Car> car;
    Ref<Customer> customer;
    Ref<CarInformationPanel> infoPanel;
    Ref<CarDamagePanel> carDamagePanel;
    Ref<DialoguePanel> dialoguePanel;
    const Dialogues* dialogues = nullptr;  // none: the shipped lines
    Ref<GameObject> mainPanel;   // sell, don't sell, bargain
    Ref<GameObject> tradePanel;  // the offer entry
    Ref<GameObject> openBargainButton;
    Ref<CanvasGroup> openBargainCG;
    Ref<Button> offerButton;
    Ref<InputField> tradeField;
    Ref<Text> tradeInfoText;  // says why a typed offer was refused
    Skill* trade1Skill = nullptr;  // none counts as locked
    Skill* trade2Skill = nullptr;
    Skill* trade3Skill = nullptr;
    std::vector<Ref<GameObject>> informationSlots;  // element 0 is shown while trade1Skill is locked
    std::array<Ref<GameObject>, 3> bargainStates;   // badge of the bargaining level
    bool isTradePanel = false;

    void Init(const std::any& argument) override;  // a Customer*
    void Init(Customer* talker);

    void Click_Sell();
    void Click_DontSell();
    void Click_OpenBargain(bool open);
    void Click_Offer();
    void UpdateField(const std::string& text);
    void Back() override;
    void Close() override;
    void OnSellCar();

    // The customer's price in force for this visit (the asking price when the visit has none).
    float CustomerPrice() const;
    float AskingPrice() const;
    bool IsThinking() const { return thinking_; }
    bool IsSold() const { return sold_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    Routine AddFirstDialogue();
    Routine Think(float offer);
    Routine AngerLadder();
    void OpenButtons();
    void ShowTradeEntry();
    void Say(DialogueID id, bool player, const std::string& value = std::string());
    void SayText(const std::string& text, bool player);
    void Refuse(const std::string& key);
    bool Locked(const Skill* skill) const;

    bool thinking_ = false;
    bool sold_ = false;
};
