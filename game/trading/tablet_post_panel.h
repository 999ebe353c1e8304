#pragma once
// The sale post of one car on the tablet: its title and asking price, and the buttons that put
// the car on sale (only while it stands in the dealership's sale area) or take it off. The title
// is written into the car's record as it is typed and saved with the car.

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class GameObject;
class InputField;
class Text;

class Tablet_PostPanel : public Component {
public:
    Ref<Car> car;
    Ref<InputField> postNameField, postSellPriceField;
    Ref<GameObject> sellPricePanel, namePanel, addPostButton, removePostBttn, parkText;
    Ref<Text> brandText, modelText, yearText, milText, messageText;

    void Init(Car* forCar);
    void UpdatePostSettings();
    void UpdatePostName(const std::string& text);
    // True when the car went on sale; a price that cannot be read is refused with a message.
    bool AddPostButton();
    void RemovePostButton();

private:
    void Say(const std::string& text);
};
