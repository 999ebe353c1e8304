#pragma once
// The office's front as the town shows it: the door that opens the business and the lit name sign
// on the roof, with the letter templates the sign is built from.

class Office;
class TownLayout;

void BuildOfficeFront(Office& office, const TownLayout& layout);
