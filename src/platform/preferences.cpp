/*
 * Loads a keyed table from a JSON file and saves it through a temporary file that is synced and
 * then renamed over the old one. Loading sets the state that Save consults: a damaged file has to
 * be kept aside before it may be replaced, and only a good one becomes the backup. Failing to sync
 * the folder or to keep the backup does not fail a save.
 */
#include "platform/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "platform/home.h"

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

// Returns 0 once the bytes are on the disk, or else the system's error number.
int WriteDurably(const fs::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return errno;
    int error = 0;
    // One write may take only part of the bytes, so the loop goes on with the rest. EINTR means a
    // signal interrupted the call, and it is tried again.
    while (!bytes.empty() && error == 0) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    if (error == 0 && fsync(file) != 0) error = errno;
    if (close(file) != 0 && error == 0) error = errno;
    // A partly written file is removed. The error was copied out of errno before this, since
    // unlink may change it.
    if (error != 0) unlink(path.c_str());
    return error;
}

// A rename is only safe from a power cut once its folder has been written too.
void SyncFolder(const fs::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

// Copies a file to the first free "damaged" name, unless one of those already holds the same bytes.
bool KeepAside(const fs::path& path) {
    const auto bytes = ReadFile(path);
    std::error_code error;
    for (int number = 1;; ++number) {
        const fs::path aside = WithSuffix(path, fmt::format(".damaged-{}", number));
        if (fs::exists(aside, error)) {
            // The same damage found at each start thus makes one copy, not a new one every time.
            if (bytes && ReadFile(aside) == bytes) return true;
            continue;
        }
        // What cannot even be read can still be moved.
        const bool kept = bytes ? WriteDurably(aside, *bytes) == 0 : rename(path.c_str(), aside.c_str()) == 0;
        if (kept) Log::Warning("[Preferences] The damaged file is kept as {}", aside.string());
        return kept;
    }
}

std::optional<ValueTable> ReadTable(const fs::path& path) {
    const auto bytes = ReadFile(path);
    return bytes ? ValueTable::Parse(*bytes) : std::nullopt;
}

}  // namespace

// The backup's path is built from the file's, which works because the class declares file first.
Preferences::Preferences(std::string_view fileName) : file(Home::File(fileName)), backup(WithSuffix(file, ".bak")) {
    Load();
}

Preferences& Preferences::Instance() { return World::Get<Preferences>(); }

void Preferences::Load() {
    std::error_code error;
    // The state stays Missing, so the first Save has nothing to keep aside or back up.
    if (!fs::exists(file, error)) return;

    auto table = ReadTable(file);
    // Set before the check, because ReportDamage does nothing while the state is Missing.
    state = FileState::Good;
    if (!table) {
        table = ReadBackup();
        Log::Error("[Preferences] {} is damaged; {}", file.string(), table ? "using the backup" : "starting afresh");
        ReportDamage();
        if (!table && fs::exists(backup, error)) KeepAside(backup);
    }
    if (table) ValueTable::operator=(std::move(*table));
}

void Preferences::ReportDamage() {
    if (state == FileState::Missing || state == FileState::DamagedAndKept) return;
    state = KeepAside(file) ? FileState::DamagedAndKept : FileState::Damaged;
}

std::optional<ValueTable> Preferences::ReadBackup() const { return ReadTable(backup); }

bool Preferences::Save() {
    // A second try at keeping the file, as the first may have failed for a passing reason such as
    // a full disk.
    if (state == FileState::Damaged) ReportDamage();
    if (state == FileState::Damaged) {
        Log::Error("[Preferences] Could not save {}: the damaged file could not be kept aside", file.string());
        return false;
    }

    const fs::path temporary = WithSuffix(file, ".tmp");
    int error = WriteDurably(temporary, ToJson());
    // Has to come before the rename, while the path still names the previous contents. After
    // damage it is skipped, so the existing backup survives.
    if (error == 0 && state == FileState::Good) KeepAsBackup();
    if (error == 0 && rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error != 0) {
        Log::Error("[Preferences] Could not save {}: {}", file.string(), std::strerror(error));
        return false;
    }
    SyncFolder(file.parent_path());
    state = FileState::Good;
    return true;
}

// Linked, not renamed: at no moment may either file be missing.
void Preferences::KeepAsBackup() const {
    const fs::path temporary = WithSuffix(backup, ".tmp");
    std::error_code error;
    // A leftover of this name would make the hard link fail.
    fs::remove(temporary, error);
    fs::create_hard_link(file, temporary, error);
    if (error) fs::copy_file(file, temporary, error);
    if (!error) fs::rename(temporary, backup, error);
    if (error) Log::Warning("[Preferences] Could not keep a backup: {}", error.message());
}
