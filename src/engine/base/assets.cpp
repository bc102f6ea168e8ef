/*
 * Finds shipped files by trying a row of root folders in order, with the overlay, if one is set,
 * in front. Find takes the first match, so an overlay file hides the shipped one of the same path,
 * while List merges all the roots. ReadFile and WriteFile take plain paths and ignore the roots.
 */
#include "engine/base/assets.h"

#include <fmt/format.h>

#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Models are read on worker threads while the main thread may lay an overlay or take it away.
std::mutex overlayLock;
fs::path overlay;

std::vector<fs::path> Roots() {
    // Worked out once, from where the program lies and not from the working directory.
    static const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    std::vector<fs::path> roots{programs / "data", programs / "generated/data",
                                programs / "../share/marrowfield-clash"};
    // Works on a copy of the path, so the lock is not held while the disk is searched.
    if (fs::path laid = Assets::Overlay(); !laid.empty()) roots.insert(roots.begin(), std::move(laid));
    return roots;
}

}  // namespace

void Assets::SetOverlay(const fs::path& folder) {
    const std::scoped_lock lock(overlayLock);
    overlay = folder;
}

fs::path Assets::Overlay() {
    const std::scoped_lock lock(overlayLock);
    return overlay;
}

std::optional<fs::path> Assets::Find(std::string_view path) {
    std::error_code ignored;
    for (const fs::path& root : Roots()) {
        if (fs::is_regular_file(root / path, ignored)) return root / path;
    }
    return std::nullopt;
}

std::string Assets::ReadText(std::string_view path) {
    const auto file = Find(path);
    auto text = file ? ReadFile(*file) : std::nullopt;
    if (!text) throw DataError(fmt::format("{}: the file is missing or cannot be read", path));
    return std::move(*text);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view suffix) {
    // The set sorts the paths and keeps one copy of a path that several roots have.
    std::set<std::string> paths;
    std::error_code ignored;
    for (const fs::path& root : Roots()) {
        // With an error code, a root that lacks this folder yields no entries instead of throwing.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            // Relative to the root and not to the folder, so that a result can be handed to Find
            // or ReadText as it is.
            std::string path = entry.path().lexically_relative(root).string();
            if (entry.is_regular_file() && path.ends_with(suffix)) paths.insert(std::move(path));
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ignored;
    std::ifstream in(file, std::ios::binary);
    // On Linux a directory can be opened like a file, so it has to be ruled out separately.
    if (!in || fs::is_directory(file, ignored)) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows up in the test below.
    out.close();
    return !out.fail();
}
