#include "game/trading/tablet_panel.h"

#include "game/ui/panel_opener.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/widgets/widget.h"

void TabletPanel::Link() {
    PanelOpenerSeams::closeTabletPage = [](GameObject& page) {
        TabletPanel* p = page.GetComponent<TabletPanel>();
        if (!p) return false;
        p->Close();
        return true;
    };
    // A page opened again while it still closes is shown anew, so that it refreshes as every
    // page does when it is opened.
    PanelOpenerSeams::openTabletPage = [](GameObject& page) {
        if (page.GetComponent<TabletPanel>() && page.activeSelf()) page.SetActive(false);
        return false;
    };
}

void TabletPanel::Awake() {
    if (!group) group = GetComponent<CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<CanvasGroup>();
}

void TabletPanel::OnEnable() {
    transform().setLocalScale(glm::vec3(0.0f));
    if (CanvasGroup* g = group.get()) g->alpha = kClosedAlpha;
    Open();
}

void TabletPanel::OnDisable() {
    scale_.Kill();
    fade_.Kill();
    closing_ = false;
    // Hidden by any road, the page is whole again for the next time.
    transform().setLocalScale(glm::vec3(1.0f));
    if (CanvasGroup* g = group.get()) {
        g->alpha = 1;
        g->blocksRaycasts = true;
    }
}

void TabletPanel::Open() {
    closing_ = false;
    if (CanvasGroup* g = group.get()) g->blocksRaycasts = true;
    Animate(1, 1, false);
}

void TabletPanel::Close() {
    if (!gameObject()->activeSelf()) return;
    closing_ = true;
    // A page on its way out takes no more taps: they go to the page opening over it.
    if (CanvasGroup* g = group.get()) g->blocksRaycasts = false;
    Animate(0, kClosedAlpha, true);
}

void TabletPanel::ClosePanel() { gameObject()->SetActive(false); }

void TabletPanel::Animate(float scale, float alpha, bool hideAtEnd) {
    scale_.Kill();
    fade_.Kill();
    // Interface time: a page opened while the game stands still still opens.
    scale_ = Tweens::Scale(transform(), glm::vec3(scale), kSeconds).SetUpdate(true);
    Ref<CanvasGroup> g = group;
    fade_ = Tweens::To([g] { return g ? g->alpha : 0.0f; }, [g](float a) { if (CanvasGroup* c = g.get()) c->alpha = a; },
                       alpha, kSeconds)
                .SetUpdate(true)
                .SetTarget(gameObject());
    if (hideAtEnd) {
        Ref<TabletPanel> self(this);
        fade_.OnComplete([self] {
            if (TabletPanel* p = self.get(); p && p->closing_) p->ClosePanel();
        });
    }
}
