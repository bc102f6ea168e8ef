#include "battle/units/animal_shadow.h"

#include "core/global.h"
#include "engine/collision/collision.h"

namespace {

// A falling model takes its shadow a little way into the ground with it.
constexpr float headroom = 2.0f;
constexpr float longestDrop = 30.0f;

}  // namespace

void AnimalShadow::UpdatePostition(Vec3 position, bool followGround) {
    GetNode().SetPosition({position.x, followGround ? GetY() : GetNode().Position().y, position.z});
}

float AnimalShadow::GetY() const {
    const Vec3 here = GetNode().Position();
    const auto hit =
        Collision::Raycast({here + Axis::up * headroom, -Axis::up}, 1u << Global::GroundLayer, longestDrop);
    return hit ? hit->point.y : here.y;
}
