#include "devtools/screenshot.h"

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "platform/home.h"

void Screenshot::OnFrame() {
    if (Input::Instance().KeyWentDown(keyToPress)) Capture();
}

void Screenshot::Capture() {
    const DateTime now = Time::LocalNow();
    const auto file = Home::File(fmt::format("Screenshot_{:04}{:02}{:02}_{:02}{:02}{:02}.png", now.Year(), now.Month(),
                                             now.Day(), now.Hour(), now.Minute(), now.Second()));
    Log::Info("Screenshot saving to: {}", file.string());
    if (!World::Get<Renderer>().Capture().SavePng(file)) Log::Error("Could not write {}", file.string());
}
