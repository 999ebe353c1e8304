#pragma once
// The tablet's mock web pages: opening one shows a loading page whose bar fills in two random
// steps (each up to a second) with the page's address, then the page itself.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class GameObject;
class Image;
class PanelOpener;
class Text;

class Tablet_WebSite : public Component {
public:
    Ref<PanelOpener> panelOpener;  // the pages
    Ref<Image> loadingBar;         // fills from 0 to 1
    Ref<GameObject> loadingPage;
    Ref<Text> urlText;
    std::vector<std::string> urls;  // the address shown for each page
    int lastSelected = 0;

    void OpenPage(int index);
    bool loading() const { return loading_ != 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Load(int index);
    void SetBar(float fill);
    RoutineId loading_ = 0;
};
