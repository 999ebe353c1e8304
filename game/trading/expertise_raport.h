#pragma once
// The inspection report: a page-turning book whose pages carry the car's name, plate and
// identification number, two damage diagrams (claimed and real) and rows comparing what the seller
// claimed with what the car really is. Every row that differs turns red and clears the verdict.
// ExpertiseRaportSlot is one such row.

#include <array>
#include <string>
#include <vector>

#include "game/cars/car_data.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Book;
class CarDamagePanel;
class GameObject;
class Text;

class ExpertiseRaportSlot : public Component {
public:
    CarData::CarDataItem item = CarData::CarDataItem::None;
    Ref<Text> title, current, state, result;
    Color greenColor = Color::green();
    Color redColor = Color::red();
    std::string greenString = "OK";
    std::string redString = "X";

    // Fills the row; true when the claimed and real values are the same.
    bool Init(const CarData& real, const CarData& claimed);
    // "+" reads "VAR" and "-" reads "YOK"; anything else as it stands.
    static std::string Shown(const std::string& value);
};

class ExpertiseRaport : public Component {
public:
    static constexpr int kPages = 4;

    CarData oldData;  // the real record
    CarData newData;  // the claimed record
    std::array<Ref<Text>, kPages> carNameText, plateNumberText, specialIDText;
    std::vector<Ref<ExpertiseRaportSlot>> states;
    Ref<CarDamagePanel> oldDamage, newDamage;
    Ref<GameObject> resultOK, resultNotOK;
    Ref<GameObject> backButton;
    Ref<Book> book;
    bool IsResultOK = true;

    void Init(const CarData& real, const CarData& claimed);
};
