/*
 * Keeps the picture's size as state of the World and fits the picture into a window.
 */
#include "engine/input/screen.h"

#include "engine/scene/world.h"

namespace {

constexpr float widestAspect = 3.0f / 4.0f;
constexpr float narrowestAspect = 9.0f / 21.0f;

struct ScreenState {
    Vec2i size{540, 960};
    Vec2i largest{0, 0};
};

}  // namespace

Vec2i Screen::Size() { return World::Get<ScreenState>().size; }
// At least one pixel a side, so Aspect cannot divide by zero.
void Screen::Resize(Vec2i size) { World::Get<ScreenState>().size = glm::max(size, Vec2i(1)); }
Vec2i Screen::Largest() { return glm::max(Size(), World::Get<ScreenState>().largest); }
void Screen::MayGrowTo(Vec2i size) { World::Get<ScreenState>().largest = size; }

// A window of 1920 by 1080 gives 810 by 1080; one of 1000 by 3000 gives 1000 by 2333.
Vec2i Screen::FitWithin(Vec2i window) {
    const Vec2 size(window);
    return {RoundToInt(std::min(size.x, size.y * widestAspect)),
            RoundToInt(std::min(size.y, size.x / narrowestAspect))};
}
