#include "game/business/office_save_data.h"

#include "game/frame/game_data.h"
#include "platform/core/json.h"

Json DefaultOfficeData() { return ToJson(Office_OfficeSaveData{}); }
