/*
 * Turns the widget trees into a flat list of screen rects. Layout gathers the outermost canvases,
 * sorts them and has Walker visit each tree, parents before children, handing down the rect, the
 * mapping to the screen, the alpha and the raycast flag. Rects come from Place or, under an
 * enabled layout group, from placeInGroup. Later entries lie above earlier ones, which is why Pick
 * searches from the end.
 */
#include "platform/widgets/rect_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/widget.h"

namespace {
// Maps a point of an object's own rect space to the screen: screen = offset + scale * p.
struct Mapping {
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
    glm::vec2 Apply(glm::vec2 p) const { return offset + scale * p; }
};

// Starts at the parent, so the object's own canvas does not count. Layout uses it to skip nested
// canvases, which are reached through their outer tree and would otherwise be listed twice.
bool hasCanvasAbove(const GameObject* go) {
    for (const Transform* t = go->transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return true;
    return false;
}

HorizontalOrVerticalLayoutGroup* groupOf(GameObject* go) {
    for (HorizontalOrVerticalLayoutGroup* g : go->GetComponents<HorizontalOrVerticalLayoutGroup>())
        if (g->enabled()) return g;
    return nullptr;
}

// Rects of a group's children inside the group's rect, one after another along its axis.
std::vector<UIRect> placeInGroup(const HorizontalOrVerticalLayoutGroup& g, const UIRect& r,
                                 const std::vector<GameObject*>& kids) {
    const bool vertical = g.vertical();
    const int main = vertical ? 1 : 0, cross = vertical ? 0 : 1;
    const UIRect inner{{r.min.x + static_cast<float>(g.padding.left), r.min.y + static_cast<float>(g.padding.bottom)},
                       {r.max.x - static_cast<float>(g.padding.right), r.max.y - static_cast<float>(g.padding.top)}};
    const glm::vec2 room = glm::max(inner.size(), glm::vec2(0.0f));
    const int a = static_cast<int>(g.childAlignment);
    // Relies on the enum's order, three columns to a row from the top: MiddleRight is 5, so 5 % 3
    // = 2 gives x = 1 and 5 / 3 = 1 gives y = 0.5.
    const glm::vec2 align(static_cast<float>(a % 3) * 0.5f, 1.0f - static_cast<float>(a / 3) * 0.5f);  // 0 left/bottom
    const bool controlMain = vertical ? g.childControlHeight : g.childControlWidth;
    const bool expandMain = vertical ? g.childForceExpandHeight : g.childForceExpandWidth;
    const bool controlCross = vertical ? g.childControlWidth : g.childControlHeight;
    const bool expandCross = vertical ? g.childForceExpandWidth : g.childForceExpandHeight;

    std::vector<glm::vec2> sizes;
    // The count is unsigned, so an empty list is raised to 1 before the subtraction; otherwise it
    // would wrap to a huge number.
    float total = g.spacing * static_cast<float>(std::max<size_t>(kids.size(), 1) - 1);
    for (GameObject* kid : kids) {
        const Widget* w = kid->GetComponent<Widget>();
        sizes.push_back(w ? glm::max(w->sizeDelta, glm::vec2(0.0f)) : glm::vec2(0.0f));
        total += sizes.back()[main];
    }
    const float n = static_cast<float>(kids.size());
    // With a room of 300, two children of 100 and spacing 20, total is 220 and spare 80. Expansion
    // gives 40 to each child's size or slot; without it the whole 80 shifts the row by the
    // alignment.
    float spare = std::max(0.0f, room[main] - total);
    float slotExtra = 0;
    if (expandMain && spare > 0 && n > 0) {
        if (controlMain)
            for (glm::vec2& s : sizes) s[main] += spare / n;
        else
            slotExtra = spare / n;  // the children keep their size and spread out
        spare = 0;
    }
    // Vertical groups run from the top down, horizontal ones from the left.
    const float mainAlign = vertical ? 1.0f - align.y : align.x;
    float cursor = spare * mainAlign;
    std::vector<UIRect> out;
    for (glm::vec2 size : sizes) {
        if (controlCross && expandCross) size[cross] = room[cross];
        glm::vec2 low(0.0f);
        // A child that keeps its size is aligned inside its widened slot too: with 40 extra and
        // centred alignment it moves by 20.
        const float offset = cursor + slotExtra * mainAlign;
        // The y axis points up, so a vertical group subtracts the offset and the child's height
        // from the top edge to find the low corner.
        low[main] = vertical ? inner.max.y - offset - size[main] : inner.min.x + offset;
        low[cross] = inner.min[cross] + (room[cross] - size[cross]) * align[cross];
        out.push_back({low, low + size});
        cursor += size[main] + slotExtra + g.spacing;
    }
    return out;
}

struct Walker {
    std::vector<LaidOutWidget>& out;

    void Visit(GameObject* go, const UIRect& parentRect, const Mapping& parentMap, float parentAlpha, bool parentBlocks,
               int depth, bool isTop, const UIRect* placed) {
        // Testing activeSelf is enough, since an inactive parent has already ended the walk and
        // Layout tests activeInHierarchy for the tops.
        if (go->isDestroying() || !go->activeSelf()) return;
        if (Canvas* canvas = go->GetComponent<Canvas>(); canvas && !canvas->enabled()) return;

        float alpha = parentAlpha;
        bool blocks = parentBlocks;
        bool ignoreParents = false;
        // This needs a pass of its own: resetting alpha and blocks in the loop below would discard
        // what an earlier group on the same object had contributed.
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>())
            if (g->enabled()) ignoreParents = ignoreParents || g->ignoreParentGroups;
        if (ignoreParents) {
            alpha = 1;
            blocks = true;
        }
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
            blocks = blocks && g->blocksRaycasts;
        }
        // Written this way round so that a NaN alpha also drops the object and its children.
        if (!(alpha > 0)) return;

        Widget* widget = go->GetComponent<Widget>();
        // A tree's top covers the screen whatever its rect data says.
        UIRect local = parentRect;
        if (placed) local = *placed;
        else if (widget && !isTop) local = RectLayout::Place(*widget, parentRect);

        // Scale about the pivot (the rect's centre for objects without a widget).
        const glm::vec2 pivot = widget ? widget->pivot : glm::vec2(0.5f);
        const glm::vec2 pivotPoint = local.min + pivot * local.size();
        const glm::vec3 s3 = go->transform().localScale();
        const glm::vec2 s(s3.x, s3.y);
        Mapping map;
        map.scale = parentMap.scale * s;
        // Keeps the pivot in place: with the pivot at 50 and a scale of 0.5 the offset is 25, and
        // 25 + 0.5 * 50 is 50 again.
        map.offset = parentMap.Apply(pivotPoint * (glm::vec2(1.0f) - s));

        LaidOutWidget entry;
        entry.object = go;
        entry.widget = widget;
        // A negative scale swaps the corners, so they are sorted to keep min below max.
        const glm::vec2 a = map.Apply(local.min), b = map.Apply(local.max);
        entry.rect = {glm::min(a, b), glm::max(a, b)};
        entry.alpha = alpha;
        entry.blocksRaycasts = blocks;
        entry.depth = depth;
        entry.scale = std::abs(map.scale.y);
        out.push_back(entry);

        std::vector<GameObject*> kids;
        for (Transform* child : go->transform().children()) kids.push_back(child->gameObject());
        if (HorizontalOrVerticalLayoutGroup* group = groupOf(go)) {
            std::vector<GameObject*> laid;
            for (GameObject* kid : kids)
                if (!kid->isDestroying() && kid->activeSelf()) laid.push_back(kid);  // inactive ones take no place
            const std::vector<UIRect> rects = placeInGroup(*group, local, laid);
            for (size_t i = 0; i < laid.size(); ++i)
                Visit(laid[i], local, map, alpha, blocks, depth + 1, false, &rects[i]);
            return;
        }
        for (GameObject* kid : kids) Visit(kid, local, map, alpha, blocks, depth + 1, false, nullptr);
    }
};
}  // namespace

float RectLayout::CanvasScale(glm::vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return 1;
    // The geometric mean of both ratios: twice the reference width at half its height gives sqrt(2
    // * 0.5) = 1.
    return std::sqrt(screen.x / kReferenceResolution.x * (screen.y / kReferenceResolution.y));
}

UIRect RectLayout::Place(const Widget& w, const UIRect& parent) {
    const glm::vec2 size = parent.size();
    const glm::vec2 anchorLow = parent.min + w.anchorMin * size;
    const glm::vec2 anchorHigh = parent.min + w.anchorMax * size;
    // sizeDelta is added to the span between the anchors. Anchors at 0 and 1 in a parent 800 wide
    // with a sizeDelta of -20 give 780; with equal anchors the span is 0 and sizeDelta is the size
    // itself.
    const glm::vec2 rectSize = (anchorHigh - anchorLow) + w.sizeDelta;
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * w.pivot + w.anchoredPosition;
    const glm::vec2 low = pivotPoint - w.pivot * rectSize;
    return {low, low + rectSize};
}

std::vector<LaidOutWidget> RectLayout::Layout(glm::vec2 screen) {
    // Tops by sortingOrder, then in the order their objects were made.
    struct Top {
        GameObject* object;
        int order;
    };
    std::vector<Top> tops;
    Canvas::All().ForEach([&](Canvas* canvas) {
        GameObject* go = canvas->gameObject();
        if (go->isDestroying() || go->GetComponent<Canvas>() != canvas || hasCanvasAbove(go)) return;
        tops.push_back({go, canvas->sortingOrder});
    });
    std::sort(tops.begin(), tops.end(), [](const Top& a, const Top& b) {
        return a.order != b.order ? a.order < b.order : a.object->GetInstanceID() < b.object->GetInstanceID();
    });

    std::vector<LaidOutWidget> out;
    Walker walker{out};
    const float scale = CanvasScale(screen);
    Mapping canvasMap;
    canvasMap.scale = glm::vec2(scale);
    // Divided by the scale that canvasMap multiplies back in, so a top covers the screen exactly
    // while the sizes below it stay in canvas units.
    const UIRect canvasRect{{0, 0}, screen / scale};
    for (const Top& top : tops) {
        // The top's own parents (if any, outside the widget tree) still switch it off.
        if (!top.object->activeInHierarchy()) continue;
        walker.Visit(top.object, canvasRect, canvasMap, 1.0f, true, 0, true, nullptr);
    }
    return out;
}

GameObject* RectLayout::Pick(const std::vector<LaidOutWidget>& layout, glm::vec2 point) {
    for (auto it = layout.rbegin(); it != layout.rend(); ++it) {
        // Entries that do not take the pointer are passed over rather than ending the search, so a
        // widget beneath them can still be picked.
        if (!it->widget || !it->blocksRaycasts) continue;
        if (!it->widget->enabled() || !it->widget->raycastTarget) continue;
        if (it->rect.Contains(point)) return it->object;
    }
    return nullptr;
}

// The result points into layout, so it must not outlive that vector or a change that moves its
// elements.
const LaidOutWidget* RectLayout::Find(const std::vector<LaidOutWidget>& layout, const GameObject* object) {
    for (const LaidOutWidget& e : layout)
        if (e.object == object) return &e;
    return nullptr;
}
