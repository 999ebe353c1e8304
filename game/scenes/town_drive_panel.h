#pragma once
// The driving panel of the town: the dashboard in the lower right corner and the broken-down
// warning above it, below the interface's canvas.

class Transform;

void BuildDrivePanel(Transform* canvas);
