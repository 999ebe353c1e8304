#pragma once
// Reading and checking the car catalogue file. The catalogue is design-time content: unlike a save,
// a mistake in it is the designer's to fix, so every bad entry is reported (by name) and nothing is
// loaded, rather than a half-right catalogue reaching the game.

#include <memory>
#include <string>
#include <string_view>

class CarsData;

// Templates, level lists, fake cars and creator settings from the file's text. nullptr with
// `error` listing every problem found, one a line.
std::unique_ptr<CarsData> LoadCarCatalogue(std::string_view text, std::string& error);
