/*
 * Finds how far a ball travels before it touches a box or an upright capsule, by growing the shape
 * by the ball's radius and casting a plain ray at it. Sweep centres the ray on the shape and
 * passes it to EnterBox or EnterCapsule, which takes its side and its caps from EnterSphere. A
 * miss is infinity until Sweep turns it into nullopt, so that std::min picks the nearer hit.
 */
#include "engine/collision/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float miss = std::numeric_limits<float>::infinity();
constexpr float parallel = 1e-8f;

// In all of these the shape is centred on the origin, and the result is the distance along the ray.

float EnterBox(const Ray& ray, Vec3 halfSize) {
    float enter = 0.0f;
    float leave = miss;
    for (int axis = 0; axis < 3; ++axis) {
        // Such a ray stays between this pair of faces or outside them all the way, and dividing by
        // its direction could give NaN.
        if (std::abs(ray.direction[axis]) < parallel) {
            if (std::abs(ray.origin[axis]) > halfSize[axis]) return miss;
            continue;
        }
        const float a = (-halfSize[axis] - ray.origin[axis]) / ray.direction[axis];
        const float b = (halfSize[axis] - ray.origin[axis]) / ray.direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? enter : miss;
}

// The direction need not be of length 1: flattened, this serves for an upright cylinder too.
float EnterSphere(Vec3 origin, Vec3 direction, float radius) {
    const float outside = LengthSquared(origin) - radius * radius;
    if (outside <= 0.0f) return 0.0f;
    const float approach = -glm::dot(origin, direction);
    const float discriminant = approach * approach - LengthSquared(direction) * outside;
    if (approach < parallel || discriminant < 0.0f) return miss;
    // From 5 away, straight towards a radius of 2, outside is 21, the discriminant 4 and the
    // result 3.
    return (approach - std::sqrt(discriminant)) / LengthSquared(direction);
}

float EnterCapsule(const Ray& ray, float radius, float halfShaft) {
    const float side = EnterSphere(Flat(ray.origin), Flat(ray.direction), radius);
    // Above or below the shaft the endless cylinder does not count, and only the caps can be hit.
    if (side == miss || std::abs(ray.At(side).y) <= halfShaft) return side;
    return std::min(EnterSphere(ray.origin - Axis::up * halfShaft, ray.direction, radius),
                    EnterSphere(ray.origin + Axis::up * halfShaft, ray.direction, radius));
}

}  // namespace

std::optional<float> Shape::Sweep(const Ray& ray, float ballRadius, float maxDistance) const {
    float distance = miss;
    if (kind == Kind::Box) {
        const Quat toLocal = glm::inverse(rotation);
        distance = EnterBox({toLocal * (ray.origin - centre), toLocal * ray.direction}, halfSize + ballRadius);
    } else {
        const float halfShaft = std::max(0.0f, halfSize.y - halfSize.x);
        distance = EnterCapsule({ray.origin - centre, ray.direction}, halfSize.x + ballRadius, halfShaft);
    }
    return distance != miss && distance <= maxDistance ? std::optional(distance) : std::nullopt;
}

Vec3 Shape::Extents() const {
    if (kind == Kind::Capsule) return {halfSize.x, std::max(halfSize.x, halfSize.y), halfSize.x};
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the box's own axes in the world: a cube of half size 1 turned 45 degrees
    // about y reaches 1.41 along x and z.
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}
