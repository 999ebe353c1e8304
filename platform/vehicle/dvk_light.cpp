/*
 * Switches a lamp's two outputs together: the Light and the emissive colour of the lamp material.
 * Init comes first, as it finds the Light, has the renderers looked up and gives an indicator its
 * side and sound. Open and Close then set both outputs and isOn, and IndicatorCheck blinks the
 * lamp by calling them in turn.
 */
#include "platform/vehicle/dvk_light.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/dvk_settings.h"

namespace {
Color times(Color c, float m) { return {c.r * m, c.g * m, c.b * m, c.a}; }
}  // namespace

void DVK_Light::Init(DVK_CarControllerV3* controller, Car* c) {
    carController = controller;
    car = c;
    if (!lamp) lamp = GetComponent<Light>();
    if (!lamp) lamp = GetComponentInChildren<Light>(true);
    if (useEmission) lampLookup(*this);
    if (!isIndicator() || !controller) return;

    // The side comes from where the lamp sits on the car.
    const glm::vec3 local = controller->transform().InverseTransformPoint(transform().position());
    // Only the sign of x counts: 0.7 is Right, while -0.7 and exactly 0 are Left.
    myIndicator = local.x > 0 ? DVK_CarControllerV3::IndicatorsOn::Right : DVK_CarControllerV3::IndicatorsOn::Left;

    Transform& root = controller->transform();
    if (Transform* t = root.Find(std::string(kAudioFolder) + "/" + kIndicatorSoundName))
        indicatorSound = t->gameObject()->GetComponent<AudioSource>();
    // The first indicator to get here builds what is missing; later ones under the same controller
    // find it by its path and share the one source.
    if (!indicatorSound) {
        Transform* folder = root.Find(kAudioFolder);
        if (!folder) folder = &GameObject::Create(kAudioFolder, &root)->transform();
        Transform* holder = folder->Find(kIndicatorSoundName);
        if (!holder) holder = &GameObject::Create(kIndicatorSoundName, folder)->transform();
        indicatorSound = holder->gameObject()->GetComponent<AudioSource>();
        if (!indicatorSound) {
            indicatorSound = holder->gameObject()->AddComponent<AudioSource>();
            indicatorSound->clip = DVK_Settings::Instance().indicatorClip;
            indicatorSound->outputGroup = DVK_Settings::Instance().audioMixer;
            indicatorSound->loop = true;
        }
    }
}

void DVK_Light::Open(bool strong) {
    isOn = true;
    if (lamp) {
        lamp->setEnabled(true);
        lamp->intensity = strong ? highLight : lowLight;
    }
    // Another lamp may have started the shared loop already, and it must not start over.
    if (isIndicator() && indicatorSound && !indicatorSound->isPlaying()) indicatorSound->Play();
    if (useEmission) setEmission(times(lamp ? lamp->color : Color::white(), strong ? highMultiplier : lowMultiplier));
}

void DVK_Light::Close() {
    isOn = false;
    if (lamp) lamp->setEnabled(false);
    if (isIndicator() && indicatorSound && indicatorSound->isPlaying()) indicatorSound->Stop();
    if (useEmission) setEmission(Color::black());
}

// A lit lamp goes dark whatever the state, so repeated calls with a matching state blink it, and a
// lamp whose side is no longer chosen still goes out.
void DVK_Light::IndicatorCheck(DVK_CarControllerV3::IndicatorsOn state) {
    if (isOn) {
        Close();
        return;
    }
    if (state == DVK_CarControllerV3::IndicatorsOn::All || state == myIndicator) Open(false);
}

void DVK_Light::UpdateLight(Color colour) {
    if (lamp) lamp->color = colour;
    if (useEmission) setEmission(lamp && lamp->enabled() ? times(colour, lowMultiplier) : Color::black());
}

void DVK_Light::setEmission(Color c) {
    for (Renderer* r : renderers) {
        // A renderer with too few materials for the index is skipped, and the others still change.
        if (!r || emissionColorID < 0 || emissionColorID >= static_cast<int>(r->materials.size())) continue;
        r->materials[static_cast<size_t>(emissionColorID)].SetColor(kEmissiveColor, c);
    }
}
