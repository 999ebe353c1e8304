/*
 * Start remembers the material's own scan amount, shows a first advert and starts Cycle, which
 * then repeats wait, scan lines, new advert. ChooseAdvert both changes the picture and puts the
 * remembered scan amount back, so it also ends the scan effect.
 */
#include "game/activities/billboard.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

void Billboard::Start() {
    if (Renderer* r = GetComponent<Renderer>()) mat = &r->material();
    // Must be read before ChooseAdvert, which writes Scans back to the material.
    if (mat) Scans = mat->GetFloat("_ScanAmount");
    ChooseAdvert();
    if (!Adverts.empty()) StartCoroutine(Cycle());
}

void Billboard::ChooseAdvert() {
    if (Adverts.empty()) return;
    // The same entry can come up twice in a row.
    current = Random::Ambient().Range(0, static_cast<int>(Adverts.size()));
    const AdvertList& entry = Adverts[static_cast<std::size_t>(current)];
    if (mat) {
        mat->SetTexture("_MainTexture", entry.Advert);
        mat->SetFloat("_ScanAmount", Scans);
        mat->setColor(entry.LightColor);
    }
    if (Light* light = MainLight.get()) light->color = entry.LightColor;
}

Routine Billboard::Cycle() {
    while (true) {
        const float lo = std::min(MinimumAdvertTime, MaximumAdvertTime);
        const float hi = std::max(MinimumAdvertTime, MaximumAdvertTime);
        // The two times may be set in either order, and the 0.1 s floor keeps zero times from
        // making the board flicker through adverts.
        co_await WaitForSeconds{std::max(Random::Ambient().Range(lo, hi), 0.1f)};
        if (mat) mat->SetFloat("_ScanAmount", kScanSwitch);
        co_await WaitForSeconds{kScanSeconds};
        ChooseAdvert();
    }
}
