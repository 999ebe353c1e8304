#pragma once
// Which services the build runs. The phone build brings up the advertising, analytics and
// remote-settings layer and its touch controls; the desktop build runs the store services and
// answers the game's ad and analytics calls with nothing (it has no ads).

// Fills the game's calls into the ad and analytics layer for the build Application names.
void LinkPlatformBuild();
// The entry scene's persistent objects of the phone build: the ad controller and the analytics
// manager (nothing on desktop).
void BuildPhoneServices();
// The town's part of the phone build: the remote settings (nothing on desktop).
void BuildTownPhoneLayer();
// The phone build's own sample scenes after the game's: the ad test scene (the test panel and
// the house-ad widgets) and the cloud-save sample (nothing on desktop).
void RegisterPhoneScenes();
