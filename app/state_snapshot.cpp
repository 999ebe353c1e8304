/*
 * Keeps one ordered list of keys and functions and turns it into a JSON object on demand. Add and
 * Take both make sure the built-in contributors are registered first, whichever is called first.
 * Values are computed only inside Take, by calling each function in list order.
 */
#include "app/state_snapshot.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace {
std::vector<std::pair<std::string, StateSnapshot::Contributor>>& contributors() {
    static std::vector<std::pair<std::string, StateSnapshot::Contributor>> list;
    return list;
}
}  // namespace

// The game's own contributors come first, so that a later piece adding its key replaces the
// stand-in rather than being replaced by it.
void StateSnapshot::ensureGameContributors() {
    static bool added = false;
    if (added) return;
    // Set before the calls below, since each registers through Add, which comes back here; set
    // afterwards, it would recurse without end.
    added = true;
    addGameContributors();
    addTownLifeContributors();
    addTutorialContributors();
    addStoreContributors();
    addPhoneContributors();
}

void StateSnapshot::Add(const std::string& key, Contributor contributor) {
    ensureGameContributors();
    for (auto& [k, c] : contributors())
        if (k == key) {
            c = std::move(contributor);
            return;
        }
    contributors().emplace_back(key, std::move(contributor));
}

StateSnapshot::Json StateSnapshot::Take() {
    ensureGameContributors();
    Json out = Json::object();
    for (const auto& [key, contributor] : contributors()) out[key] = contributor();
    return out;
}

StateSnapshot::Json StateSnapshot::Number(float value) {
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    // Without a precision, to_chars writes the fewest digits that read back as the same float;
    // parsing them as a double keeps those digits in the JSON.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    if (ec == std::errc()) std::from_chars(text, end, shortest);
    return shortest;
}

StateSnapshot::Json StateSnapshot::Vector(float x, float y, float z) { return Json::array({Number(x), Number(y), Number(z)}); }
