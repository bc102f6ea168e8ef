/*
 * Checks each frame for the key combination and then writes the rendered picture to a PNG file
 * named after the local time. The screen is resized for the capture and set back to its old size
 * afterwards.
 */
#include "devtools/screenshot.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "platform/home.h"

void Screenshot::OnFrame() {
    const Input& input = Input::Instance();
    const bool held =
        keyToHold.empty() || std::ranges::any_of(keyToHold, [&](Key key) { return input.KeyIsHeld(key); });
    if (held && input.KeyWentDown(keyToPress)) Capture();
}

void Screenshot::Capture() const {
    const DateTime now = Time::LocalNow();
    const auto file = Home::File(fmt::format("Screenshot_{:04}{:02}{:02}_{:02}{:02}{:02}.png", now.Year(), now.Month(),
                                             now.Day(), now.Hour(), now.Minute(), now.Second()));
    Log::Info("Screenshot saving to: {}", file.string());

    const Vec2i size = Screen::Size();
    // A multiplier below 1 counts as 1; a multiplier of 2 turns 1080 by 1920 into 2160 by 3840.
    Screen::Resize(size * std::max(1, sizeMultiplier));
    World::Current().Guard("Screenshot", [&] {
        if (!World::Get<Renderer>().Capture().SavePng(file)) Log::Error("Could not write {}", file.string());
    });
    Screen::Resize(size);
}
