/*
 * Builds the roof sign from one object per character and switches it between its day and night
 * looks. While enabled, it serves two hooks in OfficeSeams: one reports day or night, the other
 * has the office send its current text and style back through UpdateSign. The colour and the night
 * flag are shared: a rebuild stores the colour and applies the present look, and a change of look
 * recolours the letters already standing.
 */
#include "game/business/office_sign.h"

#include <glm/vec3.hpp>

#include "game/business/office.h"
#include "game/frame/event_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/core/utf8.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace {

// Covers A to Z and six Turkish capitals; other characters come back unchanged.
char32_t Lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
    switch (c) {
        case U'Ç': return U'ç';
        case U'Ğ': return U'ğ';
        case U'İ': return U'i';
        case U'Ö': return U'ö';
        case U'Ş': return U'ş';
        case U'Ü': return U'ü';
        default: return c;
    }
}

bool Blank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0xA0; }

}  // namespace

std::string OfficeSign::LetterName(char32_t c) {
    // Lowering comes first so that I, İ and i all become i, and the step below turns them into ı.
    // A typed ı passes through, so the four share one letter model.
    c = Lower(c);
    if (Blank(c)) return {};
    if (c == U'i') c = U'ı';
    std::string out;
    Utf8Append(c, out);
    return out;
}

void OfficeSign::OnEnable() {
    // This hook captures the component, so OnDisable has to clear it; the second one looks the
    // office up at each call.
    OfficeSeams::signLook = [this](bool night) { night ? OnNight() : OnDay(); };
    OfficeSeams::updateSign = [] {
        if (Office* office = EventManager::OfficeEvents.Office.Invoke()) office->UpdateSign();
    };
}

void OfficeSign::OnDisable() {
    OfficeSeams::signLook = nullptr;
    OfficeSeams::updateSign = nullptr;
}

void OfficeSign::UpdateSign(const std::string& text, float space, float size, float sizeMultiplier,
                            const Color& color) {
    // Stored before the letters are built, because ColourLetter and SetLights read it.
    currentColor = color;
    for (const Ref<GameObject>& letter : currentLetter)
        if (GameObject* go = letter.get()) Destroy(go);
    currentLetter.clear();

    // Decoded to code points, so that a letter of several bytes such as Ş takes one place in the
    // line.
    const std::u32string characters = DecodeUtf8Lossy(text);
    const float n = static_cast<float>(characters.size());
    const glm::vec3 centre = pivot ? pivot->transform().position() : transform().position();
    for (std::size_t j = 0; j < characters.size(); ++j) {
        const std::string name = LetterName(characters[j]);
        if (name.empty()) continue;  // a gap keeps its place
        const LetterPrefab* prefab = nullptr;
        for (const LetterPrefab& p : letterPrefabs)
            if (p.name == name) {
                prefab = &p;
                break;
            }
        if (!prefab) continue;
        // Half a step is added so that the middle of the line falls on the centre. Three
        // characters at a spacing of 0.6 stand at -0.6, 0 and 0.6 along x.
        const glm::vec3 at(centre.x - n * space / 2 + space / 2 + static_cast<float>(j) * space, centre.y, centre.z);
        GameObject* letter = Templates::Instantiate(prefab->templateName);
        if (!letter) continue;
        letter->transform().SetParent(&transform(), /*worldPositionStays=*/false);
        letter->transform().SetPositionAndRotation(at, Transform::FromEuler(glm::vec3(-180, 0, 180)));
        letter->transform().setLocalScale(glm::vec3(size * sizeMultiplier));
        ColourLetter(*letter);
        currentLetter.push_back(letter);
    }
    SetLights(isNight);
}

void OfficeSign::ColourLetter(GameObject& letter) const {
    Renderer* renderer = letter.GetComponentInChildren<Renderer>(/*includeInactive=*/true);
    if (!renderer) return;
    Material& material = renderer->material();
    material.setColor(currentColor);
    // At night each channel is multiplied, so 0.5 becomes 7.5; black by day removes the glow left
    // from the night.
    const Color glow = isNight ? Color(currentColor.r * kNightGlow, currentColor.g * kNightGlow,
                                       currentColor.b * kNightGlow, currentColor.a * kNightGlow)
                               : Color::black();
    material.SetColor(kEmissive, glow);
}

void OfficeSign::SetLights(bool night) {
    for (const Ref<::Light>& ref : lights)
        if (::Light* light = ref.get()) {
            light->setEnabled(night);
            // A colour chosen by day reaches the lights at nightfall, when OnNight calls this
            // again.
            if (night) light->color = currentColor;
        }
}

void OfficeSign::OnDay() {
    // Set before the loop, since ColourLetter picks the glow from this flag.
    isNight = false;
    SetLights(false);
    for (const Ref<GameObject>& letter : currentLetter)
        if (GameObject* go = letter.get()) ColourLetter(*go);
}

void OfficeSign::OnNight() {
    isNight = true;
    SetLights(true);
    for (const Ref<GameObject>& letter : currentLetter)
        if (GameObject* go = letter.get()) ColourLetter(*go);
}
