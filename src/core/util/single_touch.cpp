/*
 * Answers questions about a single finger from the input's touch count, and keeps its last
 * position in the world so that it outlasts the touch.
 */
#include "core/util/single_touch.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace {

struct LastTouch {
    Vec3 position;
};

}  // namespace

int TLUtils::Input::GetTouchCount() { return ::Input::Instance().TouchCount(); }
bool TLUtils::Input::IsTouching() { return GetTouchCount() == 1; }
bool TLUtils::Input::JustTouchedDown() { return IsTouching() && ::Input::Instance().PointerWentDown(); }
bool TLUtils::Input::JustTouchedUp() { return GetTouchCount() == 0; }

bool TLUtils::Input::GetTouchPosition(Vec3& position) {
    Vec3& last = World::Get<LastTouch>().position;
    // Checking for a touch first keeps front() off an empty list.
    if (IsTouching()) last = Vec3(::Input::Instance().Touches().front().position, 0.0f);
    position = last;
    return IsTouching();
}
