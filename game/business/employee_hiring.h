#pragma once
// Hiring the employee for a price: the money goes only when the hire takes effect (there is an
// office and nobody is hired yet), so a second press or a missing office costs nothing. The
// weekly wage follows from EmployeeHired, the office's own flag, not from any skill.

namespace EmployeeHiring {
// True when the office now has its employee because of this call; the price was taken.
bool Hire(float price);
bool EmployeeHired();
}  // namespace EmployeeHiring
