#pragma once
// An advertising board that changes its picture every 5 to 10 s, with half a second of scan
// lines between two pictures. The board's light (when there is one) takes each picture's colour;
// our renderer draws no textures, so the board's surface is tinted with it too.

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class Light;
class Material;
class Renderer;

class Billboard : public Component {
public:
    struct AdvertList {
        std::string Advert;  // the picture
        Color LightColor = Color::white();
    };
    static constexpr float kScanSwitch = 160;
    static constexpr float kScanSeconds = 0.5f;

    std::vector<AdvertList> Adverts;
    Ref<Light> MainLight;
    Material* mat = nullptr;
    float Scans = 0;
    float MinimumAdvertTime = 5, MaximumAdvertTime = 10;
    int current = -1;  // the entry shown

    void ChooseAdvert();

protected:
    void Start() override;

private:
    Routine Cycle();
};
