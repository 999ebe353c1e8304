#pragma once
// The phone build's on-screen controls in the town: a move stick at the bottom left and a look
// stick at the bottom right, touch-sized, one set for walking and one for driving; the input
// manager shows the set of the current control mode. Above the look stick sit the touch buttons
// of the hand tools (sponge, washer, hammer), each shown by its tool while it is held: the
// sponge and the washer work while theirs is held down, the hammer swings on a tap.
void BuildTownTouchControls();
