#pragma once
// Layout groups: the widgets directly below a group are placed one after another (top to bottom,
// or left to right) in sibling order; inactive children take no place (RectLayout does the
// placing). A group that is disabled and enabled again is laid out anew (rebuildCount counts it).
// A group is a rect of its own when its object has no other widget; it never takes the pointer.

#include "platform/widgets/widget.h"

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class HorizontalOrVerticalLayoutGroup : public Widget {
public:
    HorizontalOrVerticalLayoutGroup() { raycastTarget = false; }

    enum class ChildAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                                LowerLeft, LowerCenter, LowerRight };

    RectOffset padding;
    float spacing = 0;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    virtual bool vertical() const = 0;
    int rebuildCount() const { return rebuilds_; }

protected:
    void OnEnable() override { ++rebuilds_; }

private:
    int rebuilds_ = 0;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    bool vertical() const override { return true; }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    bool vertical() const override { return false; }
};
