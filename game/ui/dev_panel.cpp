/*
 * Ties the buttons to their operations in Awake and unties them in OnDestroy. Each grant reads its
 * field, parses the whole text and passes the number on, or logs a line when it does not parse.
 * Negative numbers pass too: "-50" in the money field reaches AddCash as -50.
 */
#include "game/ui/dev_panel.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "platform/core/log.h"

namespace {
std::string_view trimmed(const std::string& text) {
    // The view points into text, so it must not outlive the caller's string.
    std::string_view s(text);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // from_chars does not accept a leading plus, so "+5" is read as "5"; a lone "+" is kept and
    // fails to parse.
    if (s.size() > 1 && s.front() == '+') s.remove_prefix(1);
    return s;
}

template <class T>
std::optional<T> parse(const std::string& text) {
    const std::string_view s = trimmed(text);
    T value{};
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The end check refuses trailing text, such as "12abc", or "1.5" read as a whole number.
    if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::string textOf(const Ref<InputField>& field) { return field ? field->text : std::string(); }
}  // namespace

std::optional<int> DevPanel::ParseWhole(const std::string& text) { return parse<int>(text); }

std::optional<float> DevPanel::ParseDecimal(const std::string& text) {
    const std::optional<float> v = parse<float>(text);
    // from_chars also reads "inf" and "nan", which must not reach the cash.
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

void DevPanel::Awake() {
    UI_PanelBase::Awake();
    auto wire = [this](const Ref<Button>& button, void (DevPanel::*fn)()) {
        if (!button) return;
        // The listener captures this, so its id is kept for OnDestroy to remove it before the
        // panel is gone.
        wired_.push_back({button, button->onClick.AddListener([this, fn] { (this->*fn)(); })});
    };
    wire(addExpBttn, &DevPanel::AddExp);
    wire(addSkillBttn, &DevPanel::AddSkill);
    wire(addCashBttn, &DevPanel::AddCash);
    wire(nextDayBttn, &DevPanel::NextDay);
    wire(closeBttn, &DevPanel::Close);
}

void DevPanel::OnDestroy() {
    for (Wired& w : wired_)
        if (w.button) w.button->onClick.RemoveListener(w.id);
    wired_.clear();
}

void DevPanel::AddExp() {
    if (const std::optional<int> v = ParseWhole(textOf(expField)))
        EventManager::SkillEvents.AddExpByInt.Invoke(*v);
    else
        Log::Info("DevPanel: the experience field is not a whole number");
}

void DevPanel::AddSkill() {
    if (const std::optional<int> v = ParseWhole(textOf(skillField)))
        EventManager::SkillEvents.AddSkillPoint.Invoke(*v);
    else
        Log::Info("DevPanel: the skill point field is not a whole number");
}

void DevPanel::AddCash() {
    if (const std::optional<float> v = ParseDecimal(textOf(cashField)))
        CashManager::AddCash(*v);
    else
        Log::Info("DevPanel: the money field is not a number");
}

void DevPanel::NextDay() {
    TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke();
    // Tested before Close, so without a clock the panel stays open.
    if (!time) {
        Log::Warning("DevPanel: there is no clock; no next day");
        return;
    }
    Close();
    time->Sleep();
}

void DevPanel::Back() { EventManager::UIEvents.ToGame.Invoke(); }

void DevPanel::Close() { EventManager::UIEvents.ToGame.Invoke(); }
