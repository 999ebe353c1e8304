// The paint booth and the wash in the window: a dirty car drawn grimy and drawn clean again, and
// the paint panel with its colour picker (ImGui's own: the square of the chosen hue, the hue bar)
// and readable texts, and the wash panel's texts.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/business/paint_area.h"
#include "game/business/wash_area.h"
#include "game/cars/car_dirt_manager.h"
#include "game/cars/car_paint_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/widgets/color_picker.h"
#include "platform/widgets/ui_query.h"
#include "window_owned_car.h"
#include "window_town_fixture.h"

namespace {

// The colour drawn at a point of the screen (bottom-left origin), averaged over a small square.
Color Seen(const ScreenImage& image, glm::vec2 p) {
    Color sum{0, 0, 0, 0};
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const Color c = image.Pixel(static_cast<int>(p.x) + dx, image.height - 1 - static_cast<int>(p.y) + dy);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
            ++n;
        }
    return {sum.r / n, sum.g / n, sum.b / n, 1};
}

std::string Show(const Color& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// An owned car of the first model standing in that area, blue, the bay its own.
Car* ParkOwnedCar(CarAreaBase* area, float dirt) {
    const CarData& model = *CarsData::Shipped().cars.at(0);
    GameObject* go = Templates::Instantiate(model.carPrefab, area->carParent->transform().position() + glm::vec3(0, 0.1f, 0),
                                            area->carParent->transform().rotation());
    Car* car = go->GetComponent<Car>();
    CarData record = CarData::CreateBuyableData(model);
    record.dirtyValue = dirt;
    record.currentColorHex = record.factoryColorHex = "1E4E9C";
    car->carLoadController->Load(std::move(record));
    Engine::Get().RunSeconds(1);
    area->DestoryFakeCar();  // another customer's car that took the bay at the start; none comes now
    return car;
}

}  // namespace

TEST_F(WindowTownTest, ADirtyCarIsDrawnGrimyAndCleanAfterTheWash) {
    Car* car = OwnedCarAhead();
    ASSERT_TRUE(car && car->carDirt && car->carPaint);
    car->carData.currentColorHex = "1E4E9C";
    car->carPaint->UpdateColor(true);

    car->carDirt->SetDirty(1);
    const ScreenImage dirty = Shot(3);
    Keep(dirty, "dirty_car");
    car->carDirt->CloseAllDirty();
    const ScreenImage clean = Shot(3);
    Keep(clean, "clean_car");

    // Only the body tells the two pictures apart: blue paint clean, brown grime over it dirty.
    ASSERT_EQ(dirty.width, clean.width);
    Color d{0, 0, 0, 0}, c{0, 0, 0, 0};
    int n = 0;
    for (int y = 0; y < clean.height; ++y)
        for (int x = 0; x < clean.width; ++x) {
            const Color a = dirty.Pixel(x, y), b = clean.Pixel(x, y);
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.05f) continue;
            d = {d.r + a.r, d.g + a.g, d.b + a.b, 1};
            c = {c.r + b.r, c.g + b.g, c.b + b.b, 1};
            ++n;
        }
    ASSERT_GT(n, 2000) << "the car's body hardly changed";
    d = {d.r / n, d.g / n, d.b / n, 1};
    c = {c.r / n, c.g / n, c.b / n, 1};
    // The light on the car's side changes with the hour: compare hues, not brightness.
    EXPECT_GT(c.b, 1.5f * c.r + 0.02f) << "clean " << Show(c);
    EXPECT_LT(d.b, 0.75f * c.b) << "dirty " << Show(d) << " clean " << Show(c);
    EXPECT_GT(d.r, c.r) << "dirty " << Show(d) << " clean " << Show(c);
    EXPECT_GE(d.r, d.b) << "dirty " << Show(d);
}

TEST_F(WindowTownTest, ThePaintPanelDrawsItsColourPickerAndReadableTexts) {
    PaintArea* booth = FindObjectOfType<PaintArea>();
    ASSERT_NE(booth, nullptr);
    ParkOwnedCar(booth, 0);
    booth->InteractArea();
    Engine::Get().RunSeconds(0.2);
    GameObject* panel = UIQuery::Find("GameCanvas/PaintPanel");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    CheckTexts(panel, "paint_panel", 8);

    ColorPicker* picker = UIQuery::Find("GameCanvas/PaintPanel/colorTab/colorPicker")->GetComponent<ColorPicker>();
    const glm::vec2 screen(Screen::width(), Screen::height());
    const LaidOutWidget* entry = nullptr;
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    entry = RectLayout::Find(layout, picker->gameObject());
    ASSERT_NE(entry, nullptr);
    const ColorPicker::Layout l = ColorPicker::LayoutIn(entry->rect);
    const glm::vec2 in(6, 6);  // clear of the square's and the bar's frames
    auto check = [&](const ScreenImage& image, const char* what) {
        const Color white = Seen(image, {l.square.min.x + in.x, l.square.max.y - in.y});
        const Color black = Seen(image, {l.square.center().x, l.square.min.y + in.y});
        const Color red = Seen(image, {l.hueBar.center().x, l.hueBar.max.y - in.y});
        const Color green = Seen(image, {l.hueBar.center().x, l.hueBar.max.y - l.hueBar.size().y / 3});
        EXPECT_GT(std::min({white.r, white.g, white.b}), 0.85f) << what << " white " << Show(white);
        EXPECT_LT(std::max({black.r, black.g, black.b}), 0.15f) << what << " black " << Show(black);
        EXPECT_TRUE(red.r > 0.8f && red.g < 0.25f && red.b < 0.25f) << what << " red " << Show(red);
        EXPECT_TRUE(green.g > 0.8f && green.r < 0.25f && green.b < 0.25f) << what << " green " << Show(green);
        return Seen(image, {l.square.max.x - in.x, l.square.max.y - in.y});  // the hue at full strength
    };

    // The car's blue, then the picker moved to red.
    const ScreenImage blueShot = Shot(2);
    Keep(blueShot, "color_picker_blue");
    const Color blue = check(blueShot, "blue");
    EXPECT_TRUE(blue.b > 0.8f && blue.r < 0.25f) << Show(blue);
    picker->setColor({0.9f, 0.1f, 0.1f});
    const ScreenImage redShot = Shot(2);
    Keep(redShot, "color_picker_red");
    const Color red = check(redShot, "red");
    EXPECT_TRUE(red.r > 0.8f && red.g < 0.25f && red.b < 0.25f) << Show(red);
}

TEST_F(WindowTownTest, TheWashPanelsTextsAreReadable) {
    WashArea* wash = FindObjectOfType<WashArea>();
    ASSERT_NE(wash, nullptr);
    ParkOwnedCar(wash, 50);
    wash->InteractArea();
    Engine::Get().RunSeconds(0.2);
    GameObject* panel = UIQuery::Find("GameCanvas/WashPanel");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    CheckTexts(panel, "wash_panel", 5);
}
