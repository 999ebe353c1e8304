#pragma once
// The town's side of a race that is over: read when the office has loaded its cars. A won car
// race brings both cars back to their places in the town as the player's; the earning (0 for a
// lost race) is paid, the racers are told and the hand-over record goes. The game is then saved,
// so the result is kept even if the game ends right after.

class Office;

class DragRaceReturn {
public:
    DragRaceReturn() = delete;

    // Fills the office's seam for the hand-over and the map names' language seam.
    static void Link();
    static void CheckDragRaceControl(Office& office);
};
