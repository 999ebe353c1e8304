#pragma once
// The town's notices: the notification list at the screen's side (with its slot template) and
// the information panel of the service areas' masters, below the interface's canvas.

class Transform;

void BuildTownNotices(Transform* canvas);
