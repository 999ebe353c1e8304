#include "game/business/office_save_data.h"

#include "game/frame/game_data.h"
#include "platform/core/json.h"

Json DefaultOfficeData() { return ToJson(Office_OfficeSaveData{}); }

void WriteOfficeRecord(const Office_OfficeSaveData& record, Json& officeData) {
    // Over the last save's JSON: the cars mostly keep their shape, so little is allocated or freed.
    ToJsonOver(record, officeData);
}
