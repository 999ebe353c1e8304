#pragma once
// The page where the player edits the office sign: its text, letter size, spacing and colour,
// previewed on the sign at once and committed by paying. Leaving the page without paying puts the
// committed sign back.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class ColorPicker;
class InputField;
class Office;
class Slider;
class Text;
struct Color;

class SignPanel : public Component {
public:
    static constexpr std::size_t kMaxNameLength = 24;

    Ref<Office> office;
    Ref<Slider> sizeSlider;
    Ref<Slider> spaceSlider;
    Ref<InputField> nameField;
    // The letters' colour, picked or typed as RRGGBB; each follows the other.
    Ref<ColorPicker> colorPicker;
    Ref<InputField> colorField;
    Ref<Text> infoText;  // why an entry or the payment was refused

    void ChangeName(const std::string& name);
    void ChangeSize(float size);
    void ChangeSpace(float space);
    void ChangeColor(const Color& color);
    // The colour field's text; refused (with a message) unless it is six hexadecimal digits.
    void ChangeColorHex(const std::string& hex);
    void ClickUpdateButton();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tell(const std::string& key);

    int pickerListener_ = 0;
};
