#pragma once
// The talk with a private seller (UIEvents.OpenCarBuyPanel): a scripted opening with the asking
// price, then buying at that price, lower offers within a tolerance set by the trading skills, a
// look at the car through its camera, and, with the damage skill, paying for the car's
// identification number and having the car inspected once the number is typed exactly. After an
// inspection the real record and its price are shown. Buying a liar's car uninspected is a scam.
//
// While the seller thinks about an offer, and once a purchase has started, Back and the buttons do
// nothing: a car is bought and paid at most once, and only when the money is there at the moment
// of payment.

#include <any>
#include <array>
#include <string>
#include <vector>

#include "game/ui/dialogues.h"
#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Button;
class CanvasGroup;
class Car;
class CarBuyingArea;
class CarData;
class CarDamagePanel;
class CarInformationPanel;
class DialoguePanel;
class ExpertiseRaport;
class GameObject;
class InputField;
class Skill;
class Text;

class CarBuyPanel : public UI_PanelBase {
public:
    using DialogueID = Dialogues::DialogueID;
    static constexpr float kDisabledAlpha = 0.4f;
    static constexpr float kExpertiseShare = 0.1f;  // the number costs this share of the price

    CarBuyPanel() { id = State::CarBuying; }

    Ref<CarBuyingArea> customer;
    Ref<Car> car;
    Ref<CarInformationPanel> infoPanel;
    Ref<CarDamagePanel> damagePanel;
    Ref<DialoguePanel> dialoguePanel;
    const Dialogues* dialogueContainer = nullptr;  // none: the shipped lines
    Ref<ExpertiseRaport> expertiseRaport;
    Ref<GameObject> customerCam, carCam;
    bool isCarCam = false;
    Ref<GameObject> body, mainPanel, bargainPanel, expertisePanel, rightInformaation;
    Ref<GameObject> specialIDPanel;
    Ref<Text> specialIDText;
    Ref<GameObject> requestExpertisePanel;
    Ref<Button> requestExpertiseButton;
    Ref<Text> expertiseText;
    Ref<CanvasGroup> expertiseTextCanvas;
    Ref<GameObject> openExpertiseRaportBttn;
    Ref<Button> openBargainButton, buyButton;
    Ref<InputField> tradeField;
    Ref<Button> offerButton;
    Ref<InputField> specialField;
    Ref<Text> tradeInfoText;  // says why a typed offer was not made
    Ref<Text> feelText;       // the honesty hint, shown with its skill
    Ref<GameObject> acceptForm, notAcceptForm, acceptFormDesc, notAcceptFormDesc;
    float price = 0;
    float currentTradePrice = 0;
    float expertisePrice = 0;
    bool isOpenTradePanel = false;
    bool isExpertise = false;
    bool expertise2 = false;
    Skill* tradeSkill = nullptr;  // none counts as locked
    Skill* trade1Skill = nullptr;
    Skill* trade2Skill = nullptr;
    Skill* showDamageSkill = nullptr;
    std::vector<Ref<GameObject>> informationSlots;  // 0: while tradeSkill is locked; 1: showDamageSkill
    std::array<Ref<GameObject>, 3> bargainStates;

    void Init(const std::any& argument) override;  // a Car*
    void Init(Car* offered);

    void Click_Buy();
    void Click_OpenBargainPanel(bool open);
    void Click_Bargain();
    void Click_CarCam();
    void Click_RequestNo();
    void Click_Expertise();
    void Click_LookExpertise();
    void GoBackToExpertise();
    void OpenCarCam(bool on);
    void Back() override;
    void Close() override;
    void SetUIShow(bool show);
    void UpdateField() {}
    void OnBackExpertise();

    // The record shown to the player now.
    const CarData* ShownData() const;
    bool IsThinking() const { return thinking_; }
    bool IsBuying() const { return buying_; }

protected:
    void OnDisable() override;

private:
    void UpdateAllPanel();
    void OpenButtons();
    void BuySpecialID();
    void SetUsable(Button* button, CanvasGroup* group, bool usable);
    void Say(DialogueID id, bool player, const std::string& value = std::string());
    bool Locked(const Skill* skill) const;
    bool Busy() const { return thinking_ || buying_ || isExpertise; }
    Routine AddFirstDialogue();
    Routine Think(float offer);
    Routine BuyingCar(float atPrice);
    Routine Expertise();
    Routine ExpertiseBackDialogue(bool clean);

    bool thinking_ = false;
    bool buying_ = false;
    bool openingDone_ = false;  // the scripted opening has ended in the main buttons
};
