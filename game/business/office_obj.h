#pragma once
// Marks the office building in the scene; it has no behaviour of its own.

#include "platform/core/component.h"

class OfficeObj : public Component {};
