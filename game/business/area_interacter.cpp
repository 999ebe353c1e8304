/*
 * Passes a use of the master on to his area, or logs a warning without one.
 */
#include "game/business/area_interacter.h"

#include "game/business/car_area_base.h"
#include "platform/core/log.h"

void AreaInteracter::OnInteract() {
    if (CarAreaBase* a = area.get())
        a->InteractArea();
    else
        Log::Warning(name() + ": this master belongs to no area");
}
