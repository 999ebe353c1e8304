/*
 * Compares what a seller claimed about a car with what it is and shows the result as rows and a
 * verdict. ExpertiseRaport::Init copies both records, fills the texts repeated on each page and
 * the two diagrams, then has each row compare its own item; one differing row is enough to fail
 * the verdict.
 */
#include "game/trading/expertise_raport.h"

#include "game/frame/tq_helper.h"
#include "game/trading/car_damage_panel.h"
#include "platform/core/game_object.h"
#include "platform/widgets/book.h"
#include "platform/widgets/text.h"

std::string ExpertiseRaportSlot::Shown(const std::string& value) {
    if (value == "+") return "VAR";
    if (value == "-") return "YOK";
    return value;
}

// The raw values are compared, and Shown only changes what is displayed. Claimed "-" against real
// "+" gives "YOK" as the current text, a red "X" as the state and a bold red "VAR" as the result.
bool ExpertiseRaportSlot::Init(const CarData& real, const CarData& claimed) {
    const std::string claimedValue = claimed.GetDataValue(item);
    const std::string realValue = real.GetDataValue(item);
    if (Text* t = title.get()) t->text = std::string(CarEnumName(item));
    if (Text* t = current.get()) t->text = Shown(claimedValue);
    const bool same = claimedValue == realValue;
    if (same) {
        // On a match the result repeats the OK mark instead of the value, which already stands in
        // `current`.
        for (const Ref<Text>& ref : {state, result})
            if (Text* t = ref.get()) {
                t->text = greenString;
                t->color = greenColor;
            }
        return true;
    }
    if (Text* t = state.get()) {
        t->text = redString;
        t->color = redColor;
    }
    if (Text* t = result.get()) {
        t->text = TQHelper::Bold(Shown(realValue));
        t->color = redColor;
    }
    return false;
}

void ExpertiseRaport::Init(const CarData& real, const CarData& claimed) {
    oldData = CarData::CreateCopyData(real);
    newData = CarData::CreateCopyData(claimed);
    if (Book* b = book.get()) b->SetPage(0);
    for (int page = 0; page < kPages; ++page) {
        const auto i = static_cast<std::size_t>(page);
        if (Text* t = carNameText[i].get()) t->text = real.GetName();
        if (Text* t = plateNumberText[i].get()) t->text = real.plateNumber;
        if (Text* t = specialIDText[i].get()) t->text = real.specialID;
    }
    // Mind the names: oldDamage draws the claimed record, while oldData above holds the real one.
    if (CarDamagePanel* d = oldDamage.get()) d->Init(claimed);
    if (CarDamagePanel* d = newDamage.get()) d->Init(real);
    // Reset on each call, so a failed report doesn't mark the next one. With no rows the verdict
    // stays OK.
    IsResultOK = true;
    // The loop doesn't stop at the first difference, because Init also fills the row; a break
    // would leave later rows with stale texts.
    for (const Ref<ExpertiseRaportSlot>& row : states)
        if (ExpertiseRaportSlot* slot = row.get())
            if (!slot->Init(real, claimed)) IsResultOK = false;
    if (GameObject* ok = resultOK.get()) ok->SetActive(IsResultOK);
    if (GameObject* notOk = resultNotOK.get()) notOk->SetActive(!IsResultOK);
}
