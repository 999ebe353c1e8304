#pragma once
// The office computer as the town shows it: a desk with a monitor at the layout's "officeComputer"
// point, showing the interface's office screen, with a view of the screen while in use.

class GameObject;
class TownLayout;

void BuildOfficeComputer(const TownLayout& layout, GameObject* screen);
