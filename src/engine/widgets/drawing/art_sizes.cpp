#include "engine/widgets/drawing/art_sizes.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/base/assets.h"

namespace {

// What reading one source gave. A source that many paths share is read once for them all.
struct Reading {
    std::mutex mutex;  // Held while it is read, so that a second asker waits for the first.
    bool done = false;
    std::optional<Vec2> size;
    bool isSvg = false;
};

Reading& ReadingOf(const std::string& source) {
    static std::mutex mutex;
    // Keyed by the text itself, so that a file that changes (a test's own art) is read again.
    static std::unordered_map<std::string, std::unique_ptr<Reading>> readings;
    const std::scoped_lock lock(mutex);
    std::unique_ptr<Reading>& reading = readings[source];
    if (!reading) reading = std::make_unique<Reading>();
    return *reading;
}

void Read(const std::string& source, Reading& reading) {
    RsvgHandle* document =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), nullptr);
    if (!document) return;
    reading.isSvg = true;
    double width = 0.0;
    double height = 0.0;
    rsvg_handle_get_intrinsic_size_in_pixels(document, &width, &height);
    g_object_unref(document);
    if (width > 0.0 && height > 0.0) reading.size = Vec2(width, height);
}

}  // namespace

Vec2 ArtSizes::Of(const std::string& source, const std::string& path) {
    Reading& reading = ReadingOf(source);
    const std::scoped_lock lock(reading.mutex);
    if (!std::exchange(reading.done, true)) Read(source, reading);
    if (!reading.isSvg) throw DataError(path + ": not valid SVG");
    if (!reading.size) throw DataError(path + ": expected a width and a height");
    return *reading.size;
}

void ArtSizes::ReadAhead(const std::stop_token& stop) {
    // Whatever goes wrong here is met again, and told, where the art is first shown.
    try {
        for (const std::string& path : Assets::List("", ".svg")) {
            if (stop.stop_requested()) return;
            try {
                Of(Assets::ReadText(path), path);
            } catch (const DataError&) {
            }
        }
    } catch (const std::exception&) {
    }
}
