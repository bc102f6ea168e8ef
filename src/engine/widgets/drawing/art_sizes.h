#pragma once

#include <stop_token>
#include <string>

#include "engine/base/math.h"

// The natural sizes of SVG documents, which laying out a picture needs before it is painted. Reading one takes parsing
// the whole document, so each is read once, by whichever thread asks first; the game's art is read ahead on a thread of
// its own while the splash shows, so that a screen that opens need not parse its art on the main thread.
namespace ArtSizes {

// Throws DataError where the source is not SVG or gives no size, however often it is asked. Safe on any thread.
Vec2 Of(const std::string& source, const std::string& path);

// Reads the sizes of all the SVG files shipped with the game, until done or asked to stop.
void ReadAhead(const std::stop_token& stop);

}  // namespace ArtSizes
