#pragma once

#include "engine/base/color.h"

// The light of a place. The defaults are a sunny studio, which previews and portraits use.
struct Lighting {
    Color sun = Color::Hex(0xFFEBC8);
    Vec2 sunAngles{38.0f, 210.0f};  // Where it stands: degrees above the horizon, and its yaw.
    Color skyFill = Color::Hex(0xC4D8FF);
    Color groundFill = Color::Hex(0xB49490);
    Color rim = Color::Hex(0xFFF8E8);

    Color zenith = Color::Hex(0x4FA8F0);
    Color horizon = Color::Hex(0xD4F0FF);  // Distant things fade into this.
    Vec2 hazeRange{1000.0f, 2000.0f};      // From the camera: where that starts, and where it is complete.
};
