/*
 * Sorts the screen into a named aspect ratio and into phone or tablet, and converts pixels to
 * metres. The aspect and the density are measured once and kept in the World, while the device
 * type and the diagonal are worked out at each call.
 */
#include "core/util/device_aspect.h"

#include "engine/scene/world.h"
#include "platform/device.h"

namespace {

using AspectRatio::Ratios;

constexpr float largestPhoneInches = 6.5f;
constexpr float inchesPerMetre = 39.3701f;

struct Shape {
    float limit;
    Ratios ratio;
};

// From the squarest to the longest; a screen is the first whose limit it has not reached.
constexpr Shape landscapeShapes[] = {{1.4333334f, Ratios::Landscape_4_3},
                                     {1.7f, Ratios::Landscape_16_10},
                                     {1.8777778f, Ratios::Landscape_16_9},
                                     {2.1555555f, Ratios::Landscape_185_9},
                                     {2.2653332f, Ratios::Landscape_195_9}};
// These limits fall where the landscape ones rise, as the fraction is width over height. A screen
// of 1080 by 1920 gives 0.5625, which is not above 0.74 or 0.615 but is above 0.5525, so it is
// Portrait_16_9.
constexpr Shape portraitShapes[] = {{0.74f, Ratios::Portrait_4_3},
                                    {0.615f, Ratios::Portrait_16_10},
                                    {0.5525f, Ratios::Portrait_16_9},
                                    {0.4764865f, Ratios::Portrait_185_9},
                                    {0.45182267f, Ratios::Portrait_195_9}};

struct MeasuredAspect {
    void Calculate() {
        const Vec2 size(Device::ScreenSize());
        fraction = size.x / size.y;
        // A square screen counts as portrait.
        const bool landscape = size.y < size.x;
        // A screen beyond the last limit matches no shape and leaves the ratio as it was.
        for (const Shape& shape : landscape ? landscapeShapes : portraitShapes) {
            if (landscape ? fraction < shape.limit : fraction > shape.limit) {
                ratio = shape.ratio;
                return;
            }
        }
    }

    Ratios ratio = Ratios::Undefined;
    float fraction = 0.0f;
};

struct MeasuredDensity {
    // Read whenever the struct is constructed, which is why RecalculateDPI only has to assign a
    // fresh one.
    float dpi = Device::Dpi();
};

}  // namespace

float DeviceAspect::DeviceDiagonalSizeInInches() { return Length(Vec2(Device::ScreenSize()) / Device::Dpi()); }

DeviceAspect::DeviceAspectType DeviceAspect::GetDeviceType() {
    const Vec2i size = Device::ScreenSize();
    // The longer side must be less than about twice the shorter. A screen of 1440 by 1920 at 240
    // dpi passes, as 960 is below 1440, and its sides of 6 and 8 inches give a diagonal of 10, so
    // it is a Tablet.
    const bool squarish = std::max(size.x, size.y) / 2 < std::min(size.x, size.y);
    const bool large = DeviceDiagonalSizeInInches() > largestPhoneInches;
    return squarish && large ? DeviceAspectType::Tablet : DeviceAspectType::Phone;
}

Ratios AspectRatio::Ratio() {
    auto& aspect = World::Get<MeasuredAspect>();
    // Once a ratio is found it is kept, so turning the screen later does not change it.
    if (aspect.ratio == Ratios::Undefined) aspect.Calculate();
    return aspect.ratio;
}

float AspectRatio::Fraction() {
    auto& aspect = World::Get<MeasuredAspect>();
    if (aspect.fraction == 0.0f) aspect.Calculate();
    return aspect.fraction;
}

float BraskUtils::DPI() { return World::Get<MeasuredDensity>().dpi; }
float BraskUtils::DPM() { return DPI() * inchesPerMetre; }
void BraskUtils::RecalculateDPI() { World::Get<MeasuredDensity>() = {}; }
float BraskUtils::PixelsToMeters(float pixels) { return pixels / DPM(); }
