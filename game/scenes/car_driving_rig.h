#pragma once
// The driving manager of a scene with its view (a camera with the rig's brain) and the car
// cameras it cycles: chase, orbit, hood.

class CarManager;

CarManager* BuildCarManager();
