#pragma once
// The phone build's on-screen controls in the town: a move stick at the bottom left and a look
// stick at the bottom right, touch-sized, one set for walking and one for driving; the input
// manager shows the set of the current control mode.
void BuildTownTouchControls();
