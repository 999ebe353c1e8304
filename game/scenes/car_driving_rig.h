#pragma once
// The driving manager of a scene with its view (a camera with the rig's brain) and the car
// cameras it cycles: chase, orbit, hood.

class CarManager;
class CarCam;
class GameObject;

CarManager* BuildCarManager();
// The chase and hood cameras alone, hidden, under `parent` (scenes that drive a car their own way).
CarCam* MakeChaseCamera(GameObject& parent);
CarCam* MakeHoodCamera(GameObject& parent);
