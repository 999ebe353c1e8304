/*
 * Finds widgets by slash-separated names and acts on them without any pointer position. Lookups
 * start at the tops of the canvas trees and walk down; IsShown and CanPress look upwards from an
 * object through its parents. Click and Type act only once CanPress agrees. A refusal returns
 * false and puts a short reason in the caller's string, if one was given; on success that string
 * is left as it was.
 */
#include "platform/widgets/ui_query.h"

#include <functional>

#include "platform/core/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

namespace {
bool usable(const GameObject* go) { return go && !go->isDestroying(); }

bool hasCanvasAbove(const GameObject* go) {
    for (const Transform* t = go->transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return true;
    return false;
}

// Tops of the widget trees, in the engine's object order.
std::vector<GameObject*> treeTops() {
    // A canvas nested under another is not a top, which keeps FindAllByName from visiting its
    // branch twice.
    std::vector<GameObject*> tops;
    for (const auto& go : Engine::Get().objects())
        if (usable(go.get()) && go->GetComponent<Canvas>() && !hasCanvasAbove(go.get())) tops.push_back(go.get());
    return tops;
}

// Walks the names of `path` below `at`, trying every child of a matching name.
GameObject* walk(GameObject* at, std::string_view path) {
    if (path.empty()) return at;
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (slash != std::string_view::npos && rest.empty()) return nullptr;  // "a/" names nothing
    // Names need not be unique. For "Row/Ok" with two children called Row, a first Row without an
    // Ok is given up and the second is tried.
    for (Transform* child : at->transform().children()) {
        GameObject* go = child->gameObject();
        if (usable(go) && go->name() == head)
            if (GameObject* found = walk(go, rest)) return found;
    }
    return nullptr;
}

// Enabled CanvasGroups that apply to `go`, nearest first.
std::vector<CanvasGroup*> groupsAbove(GameObject* go) {
    std::vector<CanvasGroup*> out;
    for (Transform* t = &go->transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            out.push_back(g);
            // The stopping group still applies, as do the other enabled groups on its object; only
            // those on parents are cut off. A disabled group was skipped above, so it cannot stop
            // the walk.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return out;
}

bool refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}
}  // namespace

GameObject* UIQuery::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (slash != std::string_view::npos && rest.empty()) return nullptr;
    for (GameObject* top : treeTops())
        if (top->name() == head)
            if (GameObject* found = walk(top, rest)) return found;
    return nullptr;
}

std::vector<GameObject*> UIQuery::FindAllByName(std::string_view name, bool shownOnly) {
    std::vector<GameObject*> out;
    // A std::function, so that the lambda can call itself. Results come parent before child, and
    // an object being destroyed hides its whole branch from the search.
    std::function<void(GameObject*)> visit = [&](GameObject* go) {
        if (!usable(go)) return;
        if (go->name() == name && (!shownOnly || IsShown(go))) out.push_back(go);
        // Children are visited even when the name or the shown test failed here, since each object
        // is judged by itself.
        for (Transform* child : go->transform().children()) visit(child->gameObject());
    };
    for (GameObject* top : treeTops()) visit(top);
    return out;
}

bool UIQuery::IsShown(GameObject* go) {
    if (!usable(go) || !go->activeInHierarchy()) return false;
    // One disabled Canvas anywhere from the object up to its root hides it.
    for (Transform* t = &go->transform(); t; t = t->parent()) {
        Canvas* canvas = t->gameObject()->GetComponent<Canvas>();
        if (canvas && !canvas->enabled()) return false;
    }
    for (CanvasGroup* g : groupsAbove(go))
        if (!(g->alpha > 0)) return false;
    return true;
}

// The first failing check supplies the reason, so a hidden and disabled button reports "hidden".
// An object without a Selectable can pass; Click and Type turn it down later by looking for the
// component they need.
bool UIQuery::CanPress(GameObject* go, std::string* why) {
    if (!usable(go)) return refuse(why, "not found");
    if (!IsShown(go)) return refuse(why, "hidden");
    const std::vector<CanvasGroup*> groups = groupsAbove(go);
    if (Selectable* s = go->GetComponent<Selectable>(); s && !s->IsInteractable()) return refuse(why, "not interactable");
    for (CanvasGroup* g : groups)
        if (!g->interactable) return refuse(why, "not interactable");
    // A second loop, so that "not interactable" from any group wins over "blocked" from a nearer
    // one.
    for (CanvasGroup* g : groups)
        if (!g->blocksRaycasts) return refuse(why, "blocked");
    return true;
}

bool UIQuery::Click(std::string_view path, std::string* why) {
    GameObject* go = Find(path);
    if (!go) return refuse(why, "not found");
    return Click(go, why);
}

bool UIQuery::Click(GameObject* go, std::string* why) {
    if (!CanPress(go, why)) return false;
    // Button is looked for before Toggle, so an object with both acts as a button. Nothing touches
    // the object after its listeners ran, as they may destroy it.
    if (Button* b = go->GetComponent<Button>()) {
        b->onClick.Invoke();
        return true;
    }
    if (Toggle* t = go->GetComponent<Toggle>()) {
        t->setIsOn(!t->isOn());
        return true;
    }
    return refuse(why, "not clickable");
}

bool UIQuery::Type(std::string_view path, std::string text, std::string* why) {
    GameObject* go = Find(path);
    if (!go) return refuse(why, "not found");
    if (!CanPress(go, why)) return false;
    InputField* field = go->GetComponent<InputField>();
    if (!field) return refuse(why, "not an input field");
    // The field may be destroyed by a listener; keep a handle to check before the second event.
    Ref<InputField> keep(field);
    field->SetTextAndNotify(std::move(text));
    if (keep && !keep->isDestroying()) keep->EndEdit();
    return true;
}

// Returns the markup as written, even from an inactive child. An empty result can mean no such
// object, no Text below it, or a Text that is empty.
std::string UIQuery::TextOf(std::string_view path) {
    GameObject* go = Find(path);
    if (!go) return {};
    if (Text* t = go->GetComponentInChildren<Text>(/*includeInactive=*/true)) return t->text;
    return {};
}
