/*
 * Claims one folder for the running process and hands out paths inside it. Open must come before
 * File: it makes the folder, locks a file there, opens the log and then gives the OpenHome to the
 * world. The lock lasts as long as that object, whose destructor closes the descriptor.
 */
#include "platform/home.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace fs = std::filesystem;

namespace {

struct OpenHome {
    ~OpenHome() {
        if (lock >= 0) close(lock);
    }

    fs::path folder;
    int lock = -1;  // The system lets go of it however the process ends.
};

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

fs::path Home::DefaultFolder() {
    const fs::path data = FromEnvironment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over just like an unset one, which reads as an empty
    // path.
    return (data.is_absolute() ? data : FromEnvironment("HOME") / ".local/share") / "marrowfield-clash";
}

void Home::Open(const fs::path& folder) {
    // An error here is not lost: without the folder, opening the lock file below fails and the
    // player gets that message.
    std::error_code ignored;
    fs::create_directories(folder, ignored);

    auto home = std::make_unique<OpenHome>();
    home->folder = folder;
    home->lock = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (home->lock < 0 || access(folder.c_str(), W_OK) != 0) {
        throw std::runtime_error(
            fmt::format("The game cannot write to {} ({}).", folder.string(), std::strerror(errno)));
    }
    // LOCK_NB makes a second copy fail at once instead of waiting. The lock and not the file marks
    // the folder as taken, so a file left by an earlier run does not matter.
    if (flock(home->lock, LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(fmt::format("Another copy of the game is already using {}.", folder.string()));
    }
    // Only after the lock, so that a refused second copy leaves the running game's log alone.
    Log::OpenFile(folder / "game.log");
    World::Provide(std::move(home));
}

fs::path Home::File(std::string_view name) {
    const OpenHome* home = World::Find<OpenHome>();
    if (!home) throw std::logic_error("The game's home has not been opened");
    return home->folder / name;
}
