#pragma once
// A click-through set of hint pages, shown once: each left click (or tap) hides the page in front
// and shows the next; after the last one the stored preference `key` is set and the set is gone
// for good. A set whose key is already set removes itself as soon as it is enabled.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Image;

class TutorialPanel : public Component {
public:
    std::vector<Ref<GameObject>> panels;  // the pages, in order
    std::string key;                      // stored-preference key
    Ref<Image> image;                     // the backdrop

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Finish();
};
