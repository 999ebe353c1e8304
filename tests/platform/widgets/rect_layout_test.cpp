/*
 * Pins RectLayout down with worked numbers: where one widget goes in a parent rect, how a whole
 * tree is laid out, and which widget a point picks. The tree tests build objects, call Layout for
 * a flat list in drawing order, then read it through Find or Pick. A list is a snapshot, so tests
 * that move, hide or regroup something lay out again before they look. Coordinates start at the
 * bottom left, y going up.
 */
#include <gtest/gtest.h>

#include "platform/widgets/image.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_layout.h"
#include "support/engine_fixture.h"

namespace {
using RectLayoutTest = EngineTest;

// The reference size: one canvas unit is one pixel.
const glm::vec2 kScreen = RectLayout::kReferenceResolution;

GameObject* canvas(const char* name = "Canvas", int order = 0) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Canvas>()->sortingOrder = order;
    return go;
}

// Both anchors are the same point, so sizeDelta is the size itself and anchoredPosition the
// distance from that point to the pivot. The pivot keeps its default, the centre; tests that want
// corner coordinates set it to 0 afterwards.
Image* image(GameObject* parent, const char* name, glm::vec2 pos, glm::vec2 size, glm::vec2 anchor = glm::vec2(0.5f)) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    Image* w = go->AddComponent<Image>();
    w->anchorMin = w->anchorMax = anchor;
    w->anchoredPosition = pos;
    w->sizeDelta = size;
    return w;
}

// Lays out afresh on each call, so changes made since the last one count. An object left out of
// the layout gives a rect of -1s, which no expected rect here matches.
UIRect rectOf(GameObject* go, glm::vec2 screen = kScreen) {
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    const LaidOutWidget* e = RectLayout::Find(layout, go);
    return e ? e->rect : UIRect{{-1, -1}, {-1, -1}};
}
}  // namespace

TEST(RectLayoutPlaceTest, AnchorsPivotAndSizeDelta) {
    const UIRect parent{{100, 100}, {500, 300}};  // 400 x 200
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        UIRect expected;
    };
    // Size is the anchor span plus sizeDelta; the pivot then goes at the anchors plus position.
    // Stretched, inset: 400 - 20 = 380 wide and 200 - 20 = 180 high about (300, 200). Top bar: no
    // anchor span in y, so 50 high, hung by its pivot from 300.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 30}, {{250, 185}, {350, 215}}},  // centred
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}, {{110, 120}, {160, 160}}},                   // bottom-left corner
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 40}, {{440, 250}, {490, 290}}},                 // top-right corner
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {{110, 110}, {490, 290}}},            // stretched, inset
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50}, {{100, 250}, {500, 300}}},                   // a top bar
    };
    for (const Case& c : cases) {
        Widget w;
        w.anchorMin = c.anchorMin;
        w.anchorMax = c.anchorMax;
        w.pivot = c.pivot;
        w.anchoredPosition = c.position;
        w.sizeDelta = c.sizeDelta;
        const UIRect r = RectLayout::Place(w, parent);
        EXPECT_EQ(r, c.expected) << r.min.x << "," << r.min.y << " " << r.max.x << "," << r.max.y;
    }
}

TEST_F(RectLayoutTest, TreesScaleWithTheScreenAndNestChildrenInTheirParents) {
    GameObject* top = canvas();
    Image* panel = image(top, "Panel", {0, 0}, {400, 200});
    Image* child = image(panel->gameObject(), "Child", {0, 0}, {100, 50}, {0, 0});
    child->pivot = glm::vec2(0);
    // The middle, (960, 540), less half of 400 x 200. The child hangs by its own bottom-left
    // corner from the panel's.
    EXPECT_EQ(rectOf(panel->gameObject()), (UIRect{{760, 440}, {1160, 640}}));
    EXPECT_EQ(rectOf(child->gameObject()), (UIRect{{760, 440}, {860, 490}}));
    // Half the reference size: everything at half size, in the same place on the screen.
    EXPECT_FLOAT_EQ(RectLayout::CanvasScale(kScreen * 0.5f), 0.5f);
    EXPECT_EQ(rectOf(panel->gameObject(), kScreen * 0.5f), (UIRect{{380, 220}, {580, 320}}));
    // An object without a widget fills its parent.
    GameObject* folder = GameObject::Create("Folder", &panel->transform());
    EXPECT_EQ(rectOf(folder), rectOf(panel->gameObject()));
    // Local scale shrinks a rect about its pivot, children with it.
    panel->transform().setLocalScale({0.5f, 0.5f, 1});
    // 200 x 100 about the unmoved pivot (960, 540); the child's 100 x 50 becomes 50 x 25 at the
    // panel's new corner.
    EXPECT_EQ(rectOf(panel->gameObject()), (UIRect{{860, 490}, {1060, 590}}));
    EXPECT_EQ(rectOf(child->gameObject()), (UIRect{{860, 490}, {910, 515}}));
}

TEST_F(RectLayoutTest, DrawingOrderHiddenBranchesAndPicking) {
    GameObject* front = canvas("Front", 5);
    GameObject* back = canvas("Back", 0);
    Image* over = image(front, "Over", {0, 0}, {200, 200});
    Image* under = image(back, "Under", {0, 0}, {400, 400});
    Image* underChild = image(under->gameObject(), "UnderChild", {0, 0}, {100, 100});
    std::vector<LaidOutWidget> layout = RectLayout::Layout(kScreen);
    // Two canvases and three images. Front was made first yet comes after Back's whole tree, so
    // sortingOrder decides, not creation. A wrong size stops here, before the indexing below.
    ASSERT_EQ(layout.size(), 5u);
    EXPECT_EQ(layout[0].object, back);  // lower sorting order first, parents before children
    EXPECT_EQ(layout[2].object, underChild->gameObject());
    EXPECT_EQ(layout[3].object, front);

    const glm::vec2 centre = kScreen * 0.5f;
    EXPECT_EQ(RectLayout::Pick(layout, centre), over->gameObject());
    // 150 to the right is outside Over (100 each way) and UnderChild (50), inside Under (200).
    EXPECT_EQ(RectLayout::Pick(layout, centre + glm::vec2(150, 0)), under->gameObject());
    // Both canvases cover this point, but a Canvas alone is not something to pick.
    EXPECT_EQ(RectLayout::Pick(layout, {5, 5}), nullptr);

    over->raycastTarget = false;
    // The old list still serves: Pick reads raycastTarget from the widget itself.
    EXPECT_EQ(RectLayout::Pick(layout, centre), underChild->gameObject());
    over->raycastTarget = true;
    over->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    layout = RectLayout::Layout(kScreen);
    EXPECT_EQ(RectLayout::Pick(layout, centre), underChild->gameObject());

    // Hidden branches are left out: inactive, alpha 0, a disabled Canvas.
    under->gameObject()->SetActive(false);
    EXPECT_EQ(RectLayout::Find(RectLayout::Layout(kScreen), underChild->gameObject()), nullptr);
    under->gameObject()->SetActive(true);
    CanvasGroup* fade = under->gameObject()->AddComponent<CanvasGroup>();
    fade->alpha = 0.5f;
    layout = RectLayout::Layout(kScreen);
    // The half alpha comes from the parent's group. Find points into the list, so the list has to
    // outlive this read.
    EXPECT_FLOAT_EQ(RectLayout::Find(layout, underChild->gameObject())->alpha, 0.5f);
    fade->alpha = 0;
    EXPECT_EQ(RectLayout::Find(RectLayout::Layout(kScreen), underChild->gameObject()), nullptr);
    front->GetComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(RectLayout::Find(RectLayout::Layout(kScreen), over->gameObject()), nullptr);
}

TEST_F(RectLayoutTest, LayoutGroupsPlaceTheirActiveChildrenInTurn) {
    GameObject* top = canvas();
    Image* list = image(top, "List", {0, 0}, {300, 400}, {0, 0});
    list->pivot = glm::vec2(0);  // (0,0)-(300,400)
    VerticalLayoutGroup* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = false;
    Image* a = image(list->gameObject(), "A", {999, 999}, {100, 50});  // its own position is ignored
    Image* hidden = image(list->gameObject(), "Hidden", {0, 0}, {100, 50});
    Image* b = image(list->gameObject(), "B", {0, 0}, {80, 30});
    hidden->gameObject()->SetActive(false);
    // 400 - 20 = 380 is A's top and 380 - 50 = 330 its bottom; 5 of spacing puts B's top at 325.
    EXPECT_EQ(rectOf(a->gameObject()), (UIRect{{10, 330}, {110, 380}}));  // under the top padding
    EXPECT_EQ(rectOf(b->gameObject()), (UIRect{{10, 295}, {90, 325}}));   // next, the hidden one takes no room

    group->childControlWidth = true;
    group->childForceExpandWidth = true;  // full width inside the padding
    EXPECT_EQ(rectOf(b->gameObject()), (UIRect{{10, 295}, {290, 325}}));

    Image* rowRect = image(top, "Row", {0, 0}, {300, 100}, {0, 0});
    rowRect->pivot = glm::vec2(0);
    HorizontalLayoutGroup* row = rowRect->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = HorizontalOrVerticalLayoutGroup::ChildAlignment::MiddleRight;
    Image* c = image(rowRect->gameObject(), "C", {0, 0}, {100, 40});
    Image* d = image(rowRect->gameObject(), "D", {0, 0}, {50, 20});
    // Together they are 150 wide, so they start at 300 - 150 = 150. Each is centred by its own
    // height: (100 - 40) / 2 = 30 for C, (100 - 20) / 2 = 40 for D.
    EXPECT_EQ(rectOf(c->gameObject()), (UIRect{{150, 30}, {250, 70}}));  // pushed right, centred up and down
    EXPECT_EQ(rectOf(d->gameObject()), (UIRect{{250, 40}, {300, 60}}));
}
