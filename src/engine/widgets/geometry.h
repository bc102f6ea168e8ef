#pragma once

#include "engine/base/math.h"

// Distances from the four sides of a rectangle, inwards.
struct Edges {
    constexpr Edges(float all = 0.0f) : Edges(all, all) {}
    constexpr Edges(float horizontal, float vertical) : Edges(horizontal, vertical, horizontal, vertical) {}
    constexpr Edges(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

    float left, top, right, bottom;
};

// Carries points from one flat space into another.
struct Affine {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin;

    Vec2 Turn(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator()(Vec2 point) const { return origin + Turn(point); }
    Affine operator*(const Affine& inner) const { return {Turn(inner.x), Turn(inner.y), (*this)(inner.origin)}; }

    // Of a space that is squashed flat, every point maps to the origin.
    Affine Inverse() const {
        const float area = x.x * y.y - x.y * y.x;
        if (area == 0.0f) return {{}, {}, {}};
        Affine inverse{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area, {}};
        inverse.origin = -inverse.Turn(origin);
        return inverse;
    }

    // The upright rectangle around a carried one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
        const Vec2 centre = (*this)(rect.Centre());
        return {centre - reach, centre + reach};
    }
};
