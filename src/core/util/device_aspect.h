#pragma once

#include "engine/base/named_enum.h"

// What kind of screen the game is on.

namespace DeviceAspect {

NAMED_ENUM(DeviceAspectType, Phone, Tablet);

float DeviceDiagonalSizeInInches();
// A tablet is large, and less than twice as long as it is wide.
DeviceAspectType GetDeviceType();

}  // namespace DeviceAspect

// Both answers are worked out once, and do not follow a turn of the screen.
namespace AspectRatio {

NAMED_ENUM(Ratios, Undefined, Landscape_4_3, Landscape_16_10, Landscape_16_9, Landscape_185_9, Landscape_195_9,
           Portrait_4_3, Portrait_16_10, Portrait_16_9, Portrait_185_9, Portrait_195_9);

Ratios Ratio();
float Fraction();  // Width over height.

}  // namespace AspectRatio

namespace BraskUtils {

float DPI();
float DPM();  // Dots per metre.
void RecalculateDPI();
float PixelsToMeters(float pixels);

}  // namespace BraskUtils

namespace iOSCameraPermission {

// Only a phone that guards its camera has anything to ask, and somebody to answer.
inline void VerifyPermission(std::string_view /*gameObjectName*/, std::string_view /*callbackName*/) {}

}  // namespace iOSCameraPermission
