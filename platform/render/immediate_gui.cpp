/*
 * Gathers what the registered passes draw in a frame into two lists, images and labels, kept in
 * one shared state. The first AddPass hooks the engine, whose render hook then calls RunPasses;
 * that empties both lists and lets the passes refill them through DrawTexture and Label. The lists
 * keep their contents until the next run or a Reset.
 */
#include "platform/render/immediate_gui.h"

#include <algorithm>
#include <map>

#include "platform/core/engine.h"

PixelImage::PixelImage(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color(0, 0, 0, 0)) {}

void PixelImage::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Rows lie one after another: in an image 4 wide, pixel (1, 2) is at index 2 * 4 + 1 = 9.
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

Color PixelImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 0);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

namespace {

struct State {
    std::map<int, std::function<void()>> passes;
    int nextId = 1;
    std::vector<ImmediateGui::ImageCall> images;
    std::vector<ImmediateGui::LabelCall> labels;
    // Reset leaves this set, so the engine hooks are added only once.
    bool hooked = false;
};

State& state() {
    static State s;
    return s;
}

void HookOnce() {
    State& s = state();
    if (s.hooked) return;
    s.hooked = true;
    Engine::Get().AddRenderHook([] { ImmediateGui::RunPasses(); }, true);
    Engine::Get().AddResetHook([] { ImmediateGui::Reset(); });
}

}  // namespace

ImmediateGui::PassId ImmediateGui::AddPass(std::function<void()> pass) {
    HookOnce();
    const int id = state().nextId++;
    state().passes[id] = std::move(pass);
    return id;
}

void ImmediateGui::RemovePass(PassId id) { state().passes.erase(id); }

void ImmediateGui::DrawTexture(Rect rect, std::shared_ptr<const PixelImage> image) {
    if (image && image->committed()) state().images.push_back({rect, std::move(image)});
}

void ImmediateGui::Label(Rect rect, std::string text, int fontSize, bool bold, Color color) {
    state().labels.push_back({rect, std::move(text), fontSize, bold, color});
}

const std::vector<ImmediateGui::ImageCall>& ImmediateGui::images() { return state().images; }
const std::vector<ImmediateGui::LabelCall>& ImmediateGui::labels() { return state().labels; }

void ImmediateGui::RunPasses() {
    State& s = state();
    s.images.clear();
    s.labels.clear();
    // A pass may remove itself (its component destroyed): walk a copy of the ids.
    std::vector<int> ids;
    for (const auto& [id, pass] : s.passes) ids.push_back(id);
    for (int id : ids) {
        // Looked up again because an earlier pass may have removed this one; a pass added during
        // the run waits for the next.
        auto it = s.passes.find(id);
        if (it != s.passes.end()) {
            // Called through a copy, since a pass that removes itself would otherwise destroy the
            // function it is running in.
            auto pass = it->second;
            pass();
        }
    }
}

void ImmediateGui::Reset() {
    State& s = state();
    s.passes.clear();
    s.images.clear();
    s.labels.clear();
}
