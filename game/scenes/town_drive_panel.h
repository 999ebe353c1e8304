#pragma once
// The driving panel: the dashboard (in the lower right corner unless a scene puts it elsewhere)
// and the broken-down warning, below an interface canvas. The town and the top-speed tracks
// build it.

#include <glm/vec2.hpp>

class Transform;

// Where the town shows the dashboard, from the canvas's centre.
inline constexpr glm::vec2 kDashboardCorner{760, -420};

void BuildDrivePanel(Transform* canvas, glm::vec2 dashboardAt = kDashboardCorner);
