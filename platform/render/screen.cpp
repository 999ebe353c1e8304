/*
 * Keeps the current size and the list of sizes on offer in one shared state, while full screen,
 * density and safe area are static members of the class. The two are independent: replacing the
 * list leaves the current size alone.
 */
#include "platform/render/screen.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace {
const std::vector<Screen::Resolution> kHeadless = {{1280, 720}, {1600, 900}, {1920, 1080}};

struct ScreenState {
    std::vector<Screen::Resolution> list = kHeadless;
    Screen::Resolution current = kHeadless.back();
};
ScreenState& state() {
    static ScreenState s;
    return s;
}
}  // namespace

std::vector<Screen::Resolution> Screen::resolutions() { return state().list; }

void Screen::SetResolution(int width, int height, bool full) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen: refused the resolution " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    // The size need not be in the list of available resolutions.
    state().current = {width, height};
    fullScreen = full;
}

int Screen::width() { return state().current.width; }
int Screen::height() { return state().current.height; }

void Screen::SetAvailableResolutions(std::vector<Resolution> list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Resolution& r) { return r.width <= 0 || r.height <= 0; }),
               list.end());
    std::sort(list.begin(), list.end(), [](const Resolution& a, const Resolution& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    // unique drops only neighbouring duplicates, so it relies on the sort above, which compares
    // width and then height: 1280x720 comes before 1280x800.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    state().list = list.empty() ? kHeadless : std::move(list);
}

void Screen::Reset() {
    state() = ScreenState{};
    fullScreen = true;
    dpi = 160;
    safeAreaOverride = {};
}
