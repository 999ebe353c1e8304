#pragma once
// Ties the vehicle controllers to the rest of the game at start-up: the settings' automatic
// gearbox switch reaches the vehicle package's shared settings (so every car, present or made
// later, drives with it), and the respawn button moves a driven car through the vehicle package.

// Idempotent; BootGame calls it.
void LinkVehiclesToGame();
