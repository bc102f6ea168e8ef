#pragma once

#include <string>

#include "engine/base/math.h"

// Facts about the device that the game runs on. settings.json can replace each of them.
namespace Device {

std::string Country();   // "GB"; empty when the system does not say.
std::string Language();  // A tag such as "en_GB" or "zh-Hant"; empty when the system does not say.
Vec2i ScreenSize();      // In pixels.
float Dpi();

}  // namespace Device
