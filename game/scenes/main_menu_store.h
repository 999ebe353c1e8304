#pragma once
// The main menu's leaderboard screen: the store's board, the player's own row and profile, opened
// by its button on the start page and closed by its back button.

class Transform;

// The screen below `canvas`, hidden, and its opening button on `startPanel` at `buttonY`.
void BuildLeaderboardScreen(Transform* canvas, Transform* startPanel, float buttonY);
