#include "game/trading/tablet_panel.h"

#include "game/ui/panel_opener.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/widgets/widget.h"

void TabletPanel::LinkToOpeners() {
    PanelOpenerSeams::closeTabletPage = [](GameObject& page) {
        TabletPanel* panel = page.GetComponent<TabletPanel>();
        if (!panel) return false;
        panel->Close();
        return true;
    };
    PanelOpenerSeams::reopenTabletPage = [](GameObject& page) {
        if (TabletPanel* panel = page.GetComponent<TabletPanel>(); panel && panel->closing()) panel->Open();
    };
}

void TabletPanel::Awake() {
    CanvasGroup* group = GetComponent<CanvasGroup>();
    group_ = group ? group : gameObject()->AddComponent<CanvasGroup>();
}

void TabletPanel::OnEnable() { Open(); }

void TabletPanel::OnDisable() {
    // Hidden by any road: the next showing starts from nothing again.
    Tweens::Kill(this);
    closing_ = false;
}

void TabletPanel::Open() {
    Tweens::Kill(this);
    closing_ = false;
    if (!gameObject()->activeSelf()) {
        gameObject()->SetActive(true);  // OnEnable opens it
        return;
    }
    // It grows from nothing but is opaque at once: a page the player cannot see takes no clicks,
    // and the first clicks on a page come in the frame that shows it.
    transform().setLocalScale(glm::vec3(0.0f));
    if (CanvasGroup* g = group_.get()) {
        g->alpha = 1;
        g->interactable = true;
        g->blocksRaycasts = true;
    }
    Animate(1);
}

void TabletPanel::Close() {
    if (!gameObject()->activeInHierarchy()) {
        gameObject()->SetActive(false);
        return;
    }
    Tweens::Kill(this);
    closing_ = true;
    if (CanvasGroup* g = group_.get()) {
        g->interactable = false;
        g->blocksRaycasts = false;
    }
    Animate(0);
}

void TabletPanel::ClosePanel() {
    Tweens::Kill(this);
    closing_ = false;
    gameObject()->SetActive(false);
}

void TabletPanel::Animate(float to) {
    // Interface time: a page never hangs half shown while the game's clock is stopped.
    const Ref<TabletPanel> self(this);
    Tweens::Scale(transform(), glm::vec3(to), kSeconds).SetUpdate(true).SetTarget(this);
    Tweens::To([self] { return self && self->group_ ? self->group_->alpha : 0.0f; },
               [self](float a) {
                   if (self && self->group_) self->group_->alpha = a;
               },
               to, kSeconds)
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete([self, to] {
            if (to > 0 || !self || !self->closing_) return;
            self->closing_ = false;
            self->gameObject()->SetActive(false);
        });
}
