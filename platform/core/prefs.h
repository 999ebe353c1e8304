#pragma once

#include <filesystem>
#include <string>

// Stored preferences: a key -> int/float/string table kept in memory and written to
// <persistentDataPath>/prefs.json by Save(). Thread-safe.
class Prefs {
public:
    // A key stored as another type reads as the default.
    static int GetInt(const std::string& key, int def = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float def = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static bool Save();  // atomic (Files::WriteAll); false if the file could not be written
    // Replaces memory with the file. No file: empty. Damaged file (not JSON, too large or too
    // deep, not an object): logged, moved aside to prefs.json.bad (.bad.2... when that is taken),
    // empty.
    static void Load();
    static void Reset();  // tests: forget everything in memory, no file touched

    static std::filesystem::path FilePath();
};
