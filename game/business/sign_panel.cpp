/*
 * Passes the player's edits from the page's widgets on to the office, which holds the sign.
 * OnEnable fetches the office; without one, no edit reaches a sign. The Change methods alter only
 * the preview, and ClickUpdateButton is the step that commits it. StartSignEdit on opening and
 * RestoreSign on closing frame the edit, so the two belong together.
 */
#include "game/business/sign_panel.h"

#include <algorithm>
#include <cctype>

#include "game/business/office.h"
#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/core/localization.h"
#include "platform/core/utf8.h"
#include "platform/widgets/color_picker.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

void SignPanel::OnEnable() {
    office = EventManager::OfficeEvents.Office.Invoke();
    Office* o = office.get();
    if (!o) return;
    // Filled without notices: showing the page is no edit.
    if (Slider* s = sizeSlider.get()) s->setValue(o->letterSize, /*notify=*/false);
    if (Slider* s = spaceSlider.get()) s->setValue(o->letterSpace, /*notify=*/false);
    if (InputField* f = nameField.get()) f->text = o->officeName;
    if (InputField* f = colorField.get()) f->text = o->letterColorHEX;
    if (Text* t = infoText.get()) t->text.clear();
    o->StartSignEdit();
    // The listener's id is kept so that OnDisable can take it off; one left behind would run
    // ChangeColor a second time per pick after the page is reopened.
    if (ColorPicker* picker = colorPicker.get()) {
        picker->setColor(TQHelper::GetColorByHex(o->letterColorHEX), /*notify=*/false);
        pickerListener_ = picker->onColorChanged.AddListener([this](Color c) {
            if (InputField* f = colorField.get()) f->text = TQHelper::GetHexByColor(c);
            Tell("");
            ChangeColor(c);
        });
    }
}

void SignPanel::OnDisable() {
    if (ColorPicker* picker = colorPicker.get(); picker && pickerListener_)
        picker->onColorChanged.RemoveListener(pickerListener_);
    // 0 stands for no listener, so a second disable removes nothing.
    pickerListener_ = 0;
    if (Office* o = office.get()) o->RestoreSign();
}

void SignPanel::Tell(const std::string& key) {
    if (Text* t = infoText.get()) t->text = key.empty() ? std::string() : Localization::Get(key);
}

void SignPanel::ChangeName(const std::string& name) {
    Office* o = office.get();
    if (!o) return;
    // A sign has room for a short name; the rest of a longer text is left off.
    std::u32string characters = DecodeUtf8Lossy(name);
    // Counted in decoded characters, not bytes, so the cut cannot split a multi-byte letter: a
    // 30-character name reaches the sign as its first 24.
    if (characters.size() > kMaxNameLength) {
        characters.resize(kMaxNameLength);
        Tell("sign_nameTooLong");
    } else {
        Tell("");
    }
    o->UpdateName(EncodeUtf8(characters));
}

void SignPanel::ChangeSize(float size) {
    if (Office* o = office.get()) o->UpdateSize(size);
}

void SignPanel::ChangeSpace(float space) {
    if (Office* o = office.get()) o->UpdateSpace(space);
}

void SignPanel::ChangeColor(const Color& color) {
    if (Office* o = office.get()) o->UpdateColor(color);
}

void SignPanel::ChangeColorHex(const std::string& hex) {
    // FF8800 passes; #FF8800 has seven characters and is refused. The unsigned char parameter
    // matters, as isxdigit is undefined for negative char values.
    const bool valid = hex.size() == 6 && std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); });
    if (!valid) {
        Tell("sign_colorInvalid");
        return;
    }
    Tell("");
    const Color color = TQHelper::GetColorByHex(hex);
    // Set without notice, otherwise the picker's listener would rewrite the field the player is
    // typing in.
    if (ColorPicker* picker = colorPicker.get()) picker->setColor(color, /*notify=*/false);
    ChangeColor(color);
}

void SignPanel::ClickUpdateButton() {
    Office* o = office.get();
    if (!o) return;
    // Asked before PayForSign, so an unchanged sign never gets as far as a payment.
    if (!o->readyToPay) {
        Tell("sign_noChange");
        return;
    }
    if (!o->PayForSign()) {
        Tell("sign_notEnoughMoney");
        return;
    }
    Tell("sign_paid");
}
