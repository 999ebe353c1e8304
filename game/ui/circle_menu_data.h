#pragma once
// How one slot of the radial menu describes itself: an icon and a localised title and text,
// found under "circleMenu_" + id and "circleMenu_" + id + "Desc".

#include <string>

struct CircleMenuData {
    std::string id;
    std::string title;
    std::string desc;
    std::string icon;  // sprite

    void Localize();

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("icon", icon);
    }
    // The two keys, one a line, for copying into the localisation table.
    std::string GetCopyData() const;
};
