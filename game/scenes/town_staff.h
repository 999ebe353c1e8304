#pragma once
// The dealership's employee: built hidden at the layout's "employeeIdle" point, shown once hired.
// Joins the office's employee seams, the skills' washable-skill seam and StaffSeams::showEmployee.

struct TownLayout;
class Employee;
class Office;
class TrashBox;

Employee* BuildTownStaff(const TownLayout& layout, Office& office, TrashBox* trashBox);
