#pragma once
// The sale post of one car on the tablet: its title and asking price, and the buttons that put
// the car on sale (only while it stands in the dealership's sale area) or take it off. The title
// is written into the car's record as it is typed and saved with the car. The post's photos are
// files of the photos folder chosen from the gallery; the price gauge follows the typed price.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class GameObject;
class GetPhotosPanel;
class Image;
class InputField;
class ShowCarPrice;
class Text;

class Tablet_PostPanel : public Component {
public:
    Ref<Car> car;
    Ref<InputField> postNameField, postSellPriceField;
    Ref<GameObject> sellPricePanel, namePanel, addPostButton, removePostBttn, parkText;
    Ref<Text> brandText, modelText, yearText, milText, gearsText, buyPriceText, masrafPriceText, messageText;
    Ref<Text> damageText, paintText, dirtText, fuelText;
    Ref<Image> damageFillAmount, paintFillAmount, dirtyFillAmount, fuelFillAmount;
    std::vector<Ref<Image>> carIcons;  // the post's photos, in order
    std::string addPhotoIcon = "addPhoto";  // shown where the post has no photo yet
    Ref<GameObject> postPhotos;  // the row of carIcons
    Ref<GetPhotosPanel> photoPanel;  // the picker
    int _selectedPhotoIndex = 0;
    Ref<ShowCarPrice> showCarPrice;
    Ref<GameObject> tutorialText;
    bool isTutorial = false;

    void Init(Car* forCar);
    void UpdatePostSettings();
    void UpdatePostName(const std::string& text);
    // True when the car went on sale; a price that cannot be read is refused with a message.
    bool AddPostButton();
    void RemovePostButton();
    void UpdateSellPrice(const std::string& text);  // re-draws the gauge for a readable price
    void UpdateIcons();
    void SelectPhotoSlot(int index);  // opens the picker for post photo `index`
    void RemovePhotoSlot(int index);
    void SelectPhoto(const std::string& photo);  // the picker's choice
    void BackToPostPanel();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Say(const std::string& text);
};
