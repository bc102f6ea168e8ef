#include "engine/input/screen.h"

#include "engine/scene/world.h"

namespace {

struct ScreenState {
    Vec2i size{540, 960};
};

}  // namespace

Vec2i Screen::Size() { return World::Get<ScreenState>().size; }
void Screen::Resize(Vec2i size) { World::Get<ScreenState>().size = glm::max(size, Vec2i(1)); }
