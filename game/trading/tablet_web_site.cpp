#include "game/trading/tablet_web_site.h"

#include <algorithm>

#include "game/ui/panel_opener.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void Tablet_WebSite::OnEnable() { OpenPage(0); }

void Tablet_WebSite::OnDisable() { loading_ = 0; }  // its routine stops with the page

void Tablet_WebSite::SetBar(float fill) {
    if (Image* bar = loadingBar.get()) bar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void Tablet_WebSite::OpenPage(int index) {
    if (loading_) StopCoroutine(loading_);
    loading_ = 0;
    lastSelected = index;
    if (PanelOpener* pages = panelOpener.get()) pages->OpenPanel(-1);
    if (GameObject* page = loadingPage.get()) page->SetActive(true);
    SetBar(0);
    if (Text* t = urlText.get()) t->text = index >= 0 && index < static_cast<int>(urls.size()) ? urls[index] : "";
    if (gameObject()->activeInHierarchy()) loading_ = StartCoroutine(Load(index));
}

Routine Tablet_WebSite::Load(int index) {
    // Two steps: to a random point, then to the end, each over a random time up to a second.
    const float first = Random::Range(0.0f, 1.0f);
    const float steps[2][2] = {{first, Random::Range(0.0f, 1.0f)}, {1.0f, Random::Range(0.0f, 1.0f)}};
    float from = 0;
    for (const auto& step : steps) {
        const float to = step[0], seconds = step[1];
        for (float t = 0; t < seconds;) {
            co_await NextFrame{};
            t += Time::unscaledDeltaTime();  // a page loads while the game is paused too
            SetBar(from + (to - from) * std::min(1.0f, t / seconds));
        }
        SetBar(to);
        from = to;
    }
    if (GameObject* page = loadingPage.get()) page->SetActive(false);
    SetBar(0);
    loading_ = 0;
    if (PanelOpener* pages = panelOpener.get()) pages->OpenPanel(index);
}
