#pragma once
// Marks the player's object for the parts of the game that look for it; it holds nothing.

#include "platform/core/component.h"

class PlayerStats : public Component {};
