#pragma once

#include <filesystem>

#include "platform/value_table.h"

// The device's keyed store: preferences.json in the game's home. Values change in memory and reach the disk with Save,
// which leaves either the whole old file or the whole new one, whenever the power fails.
//
// Nothing that the player had is ever overwritten: the previous good file stays as preferences.json.bak and stands in
// for a damaged one, and the damaged bytes are kept as preferences.json.damaged-1, -2 and so on.
class Preferences : public ValueTable {
public:
    // Other files of the home can be kept in the same way.
    explicit Preferences(std::string_view fileName = "preferences.json");
    static Preferences& Instance();

    // A failure is logged and leaves the old file.
    bool Save();

    // For a reader that finds nonsense inside a value: keeps the file aside, and stops it from becoming the backup.
    void ReportDamage();
    std::optional<ValueTable> ReadBackup() const;

private:
    void Load();
    void KeepAsBackup() const;

    enum class FileState { Missing, Good, Damaged, DamagedAndKept };

    std::filesystem::path file;
    std::filesystem::path backup;
    FileState state = FileState::Missing;
};
