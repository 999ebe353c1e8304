/*
 * Keeps a selected index over a public list of options, clamping it on reads as well as writes
 * because the list can shrink in between.
 */
#include "platform/widgets/dropdown.h"

#include <algorithm>

int Dropdown::clampIndex(int v) const {
    if (options.empty()) return 0;
    return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

int Dropdown::value() const { return clampIndex(value_); }

void Dropdown::setValue(int v, bool notify) {
    // Compares with the clamped value: a stored 5 over three options counts as 2, so setting 2
    // does not notify.
    const int before = value();
    value_ = clampIndex(v);
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

std::string Dropdown::captionText() const {
    return options.empty() ? std::string() : options[static_cast<size_t>(value())];
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
}

void Dropdown::AddOptions(std::vector<std::string> more) {
    for (auto& o : more) options.push_back(std::move(o));
}
