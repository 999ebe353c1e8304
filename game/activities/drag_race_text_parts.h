#pragma once
// The race screen's small texts. Each role is its own type so that a state finds the text it
// writes by what it is, not by where it sits on the screen.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/widgets/text.h"

class TextPartBase : public Component {
public:
    Ref<Text> PartText;

    void SetText(const std::string& value) {
        if (Text* t = PartText.get()) t->text = value;
    }
    void SetZeroText() { SetText("0"); }
    // Shown or hidden with its object.
    void Show(bool on) { gameObject()->SetActive(on); }
};

class PlayerNamePart : public TextPartBase {};
class AINamePart : public TextPartBase {};
class PlayerSpeedResultPart : public TextPartBase {};
class AISpeedResultPart : public TextPartBase {};
class PlayerTimeResultPart : public TextPartBase {};
class AITimeResultPart : public TextPartBase {};
class PlayerTimePenalResultPart : public TextPartBase {};
class RaceTimePart : public TextPartBase {};
class RaceTimerPart : public TextPartBase {};
class RaceResultPart : public TextPartBase {};
class BetResultPart : public TextPartBase {};
class TotalBetLabelPart : public TextPartBase {};
class TotalBetResultPart : public TextPartBase {};
class MoveRaceLinePart : public TextPartBase {};
class SlowDownPart : public TextPartBase {};
class StartEnginePart : public TextPartBase {};
