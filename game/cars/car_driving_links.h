#pragma once
// Fills the car's seams that the driving and damage code answer: the doors and triggers of a
// car's settings, its body parts, damage manager and tuning (with its step when the player gets in), the damage step of its hits, and the repair
// area's redraw of damaged parts. The driving manager answers the camera and driven-car seams
// itself while it is enabled.

void LinkCarDriving();
