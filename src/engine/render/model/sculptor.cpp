/*
 * Turns one ModelShape into a mesh patch, and supplies the noise that roughens it. Run has
 * MakeSurface pick a builder by kind: turned solids make a profile of edges for Revolve, discs and
 * rectangles share Mark, and the others fill grids or polygons themselves. Builders work in a
 * space of their own, from which frame leads to the space of the shape's line, and the shape's
 * transform leads on to model space. Roughening comes before that move and faceting after it. A
 * Sculptor serves a single Run, which moves the patch out at the end.
 */
#include "engine/render/model/sculptor.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/lists.h"

namespace {

constexpr float sidesAtUnitRadius = 20.0f;
constexpr float creaseCosine = 0.6f;  // An outline that bends more sharply than this keeps its edge.
constexpr float boxRounding = 0.22f;  // Of a box's shortest side.
constexpr float slabPuff = 0.35f;     // How far a slab's faces lean outwards, which makes it look padded.
constexpr int groundLines = 41;

// A corner of an outline, and the way it faces there.
struct Edge {
    Vec2 position;
    Vec2 normal;
};

Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }
float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }
Mat4 MovedTo(Vec3 position) { return glm::translate(Mat4(1.0f), position); }

// A Catmull-Rom curve through the points.
template <class Point>
std::vector<Point> Smoothed(const std::vector<Point>& points, int steps, bool closed) {
    const int count = Count(points);
    // A closed curve wraps round at its ends, while an open one repeats its first and last points
    // as the missing neighbours.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            // At t = 0 the formula gives b itself, so the curve passes through every given point,
            // and one step returns the points unchanged. Three open points at two steps give 2 * 2
            // + 1 = 5.
            const float t = Fraction(step, steps);
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

// Gives an anticlockwise outline its normals. A sharp corner comes twice, once for each side.
std::vector<Edge> WithNormals(std::vector<Vec2> outline, bool closed) {
    // A repeated point would make a side of no length, which has no direction to take a normal
    // from. Callers count on this: a cone's tip and a lathe outline that already touches the axis
    // both arrive doubled.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    const int count = Count(outline);
    const auto normalOfSide = [&](int side) {
        // At the ends of an open outline the only adjoining side counts as both neighbours, so an
        // end is never sharp.
        const int from = closed ? (side + count) % count : Clamp(side, 0, std::max(count - 2, 0));
        const Vec2 along = outline[(from + 1) % count] - outline[from];
        // The right-hand side of the direction of travel, which is outside when going
        // anticlockwise: a bottom side along (1, 0) faces (0, -1).
        return Normalized(Vec2(along.y, -along.x));
    };
    std::vector<Edge> edges;
    for (int i = 0; i < count; ++i) {
        const Vec2 before = normalOfSide(i - 1), after = normalOfSide(i);
        // The limit of 0.6 is a bend of about 53 degrees. A right angle has a dot product of 0 and
        // is split; a bend of 45 degrees has 0.71 and is shaded smoothly.
        const bool sharp = glm::dot(before, after) < creaseCosine;
        if (sharp) edges.push_back({outline[i], before});
        edges.push_back({outline[i], sharp ? after : Normalized(before + after)});
    }
    return edges;
}

class Sculptor {
public:
    // The scale is the cube root of the volume's growth, a mean over the axes: doubling all three
    // gives a determinant of 8 and a scale of 2. The absolute value keeps it positive for a
    // mirrored shape.
    Sculptor(const ModelShape& shape, float detail)
        : shape(shape),
          detail(detail * shape.detail),
          scale(std::cbrt(std::abs(glm::determinant(glm::mat3(shape.transform))))) {}

    MeshPatch Run() {
        MakeSurface();
        if (shape.rough > 0.0f) Roughen();
        patch.Transform(shape.transform * frame);
        if (shape.faceted || shape.sides > 0) patch.Facet();
        return std::move(patch);
    }

private:
    void MakeSurface() {
        // Needs at least one point. Tube and Path put the frame back to identity, since their
        // points already lie in the space of the shape's line.
        frame = MovedTo(shape.points.front());
        switch (shape.kind) {
            case ShapeKind::Ball: return Ellipsoid(-0.5f * pi);
            case ShapeKind::Dome: return Ellipsoid(0.0f);
            case ShapeKind::Box: return Box();
            case ShapeKind::Limb: return Limb();
            case ShapeKind::Rod: return Rod(shape.sizes.back());
            // With one size the cone ends in a point; a second size cuts it off at that radius.
            case ShapeKind::Cone: return Rod(Count(shape.sizes) > 1 ? shape.sizes.back() : 0.0f);
            case ShapeKind::Lathe: return Lathe();
            case ShapeKind::Tube: return Tube();
            case ShapeKind::Torus: return Torus();
            case ShapeKind::Slab: return Slab({Axis::right, Axis::up, Axis::forward});
            case ShapeKind::Fin: return Slab({Axis::forward, Axis::up, Axis::right});
            case ShapeKind::Plate: return Slab({Axis::right, Axis::forward, Axis::up});
            case ShapeKind::Ground: return Ground();
            case ShapeKind::Disc:
            case ShapeKind::Shadow: return Disc();
            case ShapeKind::Rect: return Rectangle();
            case ShapeKind::Path: return Path();
        }
    }

    // The error of a polygon that stands for a circle falls with the square of its sides, hence the root.
    int Sides(float radius) const {
        if (shape.sides > 0) return shape.sides;
        // At detail 1 and scale 1, radius 1 gets 20 sides and radius 0.25 gets 20 * 0.5 = 10.
        // Above radius 1 size adds no more, and only detail can raise the count towards 48.
        return Clamp(RoundToInt(sidesAtUnitRadius * std::sqrt(std::min(radius * scale, 1.0f)) * detail), 4, 48);
    }
    int CurveSteps() const { return Clamp(RoundToInt(2.0f * detail), 1, 6); }
    // An index past the end gives the last size, so a single value serves as all three extents.
    // The list must not be empty.
    float Size(int index) const { return shape.sizes[std::min(index, Count(shape.sizes) - 1)]; }
    Vec3 Extent() const { return {Size(0), Size(1), Size(2)}; }

    // Turns a profile of (radius, height) about the y axis. With four sides, they face along the axes.
    void Revolve(const std::vector<Edge>& profile, int sides) {
        const bool whole = shape.arc >= 360.0f;
        const float arc = std::min(shape.arc, 360.0f) * degreesToRadians;
        // A part turn keeps the spacing of a whole one: 12 sides over 90 degrees make 3 steps. It
        // needs 4 columns for them, because its last column does not join the first.
        const int steps = whole ? sides : std::max(2, CeilToInt(static_cast<float>(sides) * shape.arc / 360.0f));
        patch.AddGrid(Count(profile), whole ? steps : steps + 1, whole, [&](int row, int column) {
            // The half step puts the corners of a four-sided shape at 45 degrees, and so its faces
            // on the axes. A part turn is centred on the z axis instead: 90 degrees run from -45
            // to 45.
            const float turn = Fraction(column, steps) + (whole ? Fraction(1, 2 * steps) : -0.5f);
            const Vec2 out = OnCircle(turn * arc);
            const auto [position, normal] = profile[row];
            return MeshPatch::Point{{out.y * position.x, position.y, out.x * position.x},
                                    {out.y * normal.x, normal.y, out.x * normal.x}};
        });
    }

    static void AddArc(std::vector<Edge>& profile, Vec2 centre, float radius, float from, float to, int steps) {
        for (int step = 0; step <= steps; ++step) {
            const Vec2 out = OnCircle(Lerp(from, to, Fraction(step, steps)));
            profile.push_back({centre + out * radius, out});
        }
    }

    void Ellipsoid(float fromLatitude) {
        const Vec3 radii = Extent();
        const int sides = Sides((radii.x + radii.y + radii.z) / 3.0f);
        const bool isDome = fromLatitude == 0.0f;
        std::vector<Edge> profile;
        // The flat base comes first, facing down. The arc then starts at the same rim point facing
        // outwards, which keeps the edge crisp.
        if (isDome) profile = {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
        AddArc(profile, {}, 1.0f, fromLatitude, 0.5f * pi,
               isDome ? std::max(2, (sides + 2) / 4) : std::max(3, sides / 2));
        Revolve(profile, sides);
        // The profile is that of a unit ball, so unequal radii come in only here.
        patch.Transform(glm::scale(Mat4(1.0f), radii));
    }

    // The eighths of a ball, pulled apart.
    void Box() {
        const Vec3 half = Extent() * 0.5f;
        const float shortest = std::min({half.x, half.y, half.z});
        // Both branches speak of full lengths, but shortest is half a side, hence the 2. A radius
        // above half the shortest side would turn the corners inside out, so it is capped there.
        const float radius = std::min(shape.round < 0.0f ? 2.0f * shortest * boxRounding : shape.round, shortest);
        const int steps = radius > 0.0f ? std::max(1, Sides(radius) / 4) : 1;
        // Each half has steps + 1 rings, and one more row at either end closes the bottom and the
        // top.
        const int rows = 2 * (steps + 1) + 2;
        patch.AddGrid(rows, 4 * (steps + 1), true, [&](int row, int column) {
            const int ring = Clamp(row - 1, 0, rows - 3), quarter = column / (steps + 1);
            const bool upper = ring > steps;
            // Taking upper off makes the last ring of the lower half and the first of the upper
            // one share a tilt of 0. Only their corners differ, and the flat side spans the gap
            // between them.
            const Vec2 tilt = OnCircle((Fraction(ring - upper, steps) - 1.0f) * 0.5f * pi);
            // The same trick runs round the box: with 2 steps, columns 2 and 3 both face 90
            // degrees but belong to different corners. At radius 0 this leaves coincident points
            // with separate normals, and so hard edges.
            const Vec2 turn = OnCircle(Fraction(column - quarter, steps) * 0.5f * pi);
            const Vec3 normal(turn.x * tilt.x, tilt.y, turn.y * tilt.x);
            Vec3 corner(quarter % 3 == 0 ? 1 : -1, upper ? 1 : -1, quarter < 2 ? 1 : -1);
            // Without its x and z the corner falls on the y axis, so the whole row meets in the
            // middle of the face.
            if (row == 0 || row == rows - 1) corner *= Axis::up;
            const Vec3 position = corner * (half - radius) + normal * radius;
            // Narrows from the full width at the bottom: a taper of 0.5 gives 0.75 halfway up and
            // 0.5 at the top.
            const float width = Lerp(1.0f, shape.taper, InverseLerp(-half.y, half.y, position.y));
            return MeshPatch::Point{position * Vec3(width, 1.0f, width), normal};
        });
    }

    // Points the frame's y axis at the second point, and gives the distance to it.
    float AimFrame() {
        const Vec3 along = shape.points[1] - shape.points[0];
        // Multiplied on the right, so the turn happens about the first point, to which the frame
        // has already moved. Two equal points leave the y axis as it is.
        if (Length(along) > 0.0f) frame *= glm::mat4_cast(Quat(Axis::up, Normalized(along)));
        return Length(along);
    }

    void Limb() {
        const float length = AimFrame();
        const int sides = Sides(std::max(Size(0), Size(1))), steps = std::max(2, sides / 4);
        // The latitude at which one straight line touches both end balls. Radii 0.3 and 0.1 at
        // length 1 give asin(0.2), about 11.5 degrees: the first arc stops there and the second
        // starts there, so the side joins both smoothly. The clamp keeps asin in range when one
        // ball swallows the other.
        const float tangent = std::asin(Clamp((Size(0) - Size(1)) / std::max(length, 1e-4f), -0.9f, 0.9f));
        std::vector<Edge> profile;
        AddArc(profile, {0.0f, 0.0f}, Size(0), -0.5f * pi, tangent, steps);
        AddArc(profile, {0.0f, length}, Size(1), tangent, 0.5f * pi, steps);
        Revolve(profile, sides);
    }

    void Rod(float endRadius) {
        const float length = AimFrame();
        // Starting and ending on the axis closes both ends with flat caps.
        Revolve(WithNormals({{0, 0}, {Size(0), 0}, {endRadius, length}, {0, length}}, false),
                Sides(std::max(Size(0), endRadius)));
    }

    void Lathe() {
        std::vector<Vec2> outline = shape.smooth ? Smoothed(shape.outline, CurveSteps(), false) : shape.outline;
        // Both ends are led to the axis, so the solid is closed even if its outline stops short of
        // it.
        outline.insert(outline.begin(), {0.0f, outline.front().y});
        outline.emplace_back(0.0f, outline.back().y);
        // WithNormals expects an anticlockwise outline; turning it round here lets the file list
        // it in either direction.
        if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
        float widest = 0.0f;
        for (const Vec2& point : outline) widest = std::max(widest, point.x);
        Revolve(WithNormals(outline, false), Sides(widest));
    }

    void Torus() {
        std::vector<Edge> profile;
        // Fixed sides apply to the ring alone, and the tube's own section then has four.
        AddArc(profile, {Size(0), 0.0f}, Size(1), -pi, pi, shape.sides > 0 ? 4 : Sides(Size(1)));
        Revolve(profile, Sides(Size(0) + Size(1)));
    }

    // The sizes are spread evenly along a tube or a path.
    float SizeAlong(float fraction) const {
        // With sizes 1, 2 and 4, a fraction of 0.25 gives place 0.5 and so a size of 1.5. At
        // fraction 1 the next index is past the end, where Size repeats the last.
        const float place = fraction * static_cast<float>(Count(shape.sizes) - 1);
        return Lerp(Size(FloorToInt(place)), Size(FloorToInt(place) + 1), place - std::floor(place));
    }

    static Vec3 Heading(const std::vector<Vec3>& path, int i) {
        return Normalized(path[std::min(i + 1, Count(path) - 1)] - path[std::max(i - 1, 0)]);
    }

    void Tube() {
        frame = Mat4(1.0f);
        // Two points make a straight tube, which more steps would not improve.
        const std::vector<Vec3> path = Smoothed(shape.points, Count(shape.points) > 2 ? CurveSteps() : 1, false);
        const int last = Count(path) - 1;
        // Each ring is the one before it turned as little as possible, so that the tube never twists.
        std::vector<Quat> turns{Quat(Axis::up, Heading(path, 0))};
        for (int i = 1; i <= last; ++i) turns.push_back(Quat(Heading(path, i - 1), Heading(path, i)) * turns.back());

        const int sides = Sides(*std::max_element(shape.sizes.begin(), shape.sizes.end()));
        // The two extra rows close the ends. Each gathers in one point, pushed out along the path
        // by 0.6 of the size there, which makes a shallow cap.
        patch.AddGrid(last + 3, sides, true, [&](int row, int column) {
            const int i = Clamp(row - 1, 0, last);
            const Vec2 around = OnCircle(2.0f * pi * Fraction(column, sides));
            const Vec3 tip = Axis::up * (row == 0 ? -1.0f : 1.0f);
            const bool isTip = row == 0 || row == last + 2;
            const Vec3 normal = turns[i] * (isTip ? tip : Vec3(around.x, 0.0f, around.y));
            return MeshPatch::Point{path[i] + normal * SizeAlong(Fraction(i, last)) * (isTip ? 0.6f : 1.0f), normal};
        });
    }

    void Slab(const glm::mat3& axes) {
        std::vector<Vec2> outline = shape.smooth ? Smoothed(shape.outline, CurveSteps(), true) : shape.outline;
        if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
        const int count = Count(outline);
        const float half = Size(0) * 0.5f;
        for (const float face : {-1.0f, 1.0f}) {
            patch.AddPolygon(outline, [&](int i) {
                const Vec2 along = Normalized(outline[(i + 1) % count] - outline[(i + count - 1) % count]);
                // Only the normal leans, away from the outline's inside; the face itself stays
                // flat. The rim below leans its normals by the same share towards either face.
                return MeshPatch::Point{Vec3(outline[i], face * half), {along.y * slabPuff, -along.x * slabPuff, face}};
            });
        }
        const std::vector<Edge> rim = WithNormals(outline, true);
        patch.AddGrid(2, Count(rim), true, [&](int row, int i) {
            const float face = row == 0 ? -1.0f : 1.0f;
            return MeshPatch::Point{Vec3(rim[i].position, face * half), Vec3(rim[i].normal, face * slabPuff)};
        });
        // The outline was laid out in x and y with the thickness along z; the columns of axes say
        // where those three go.
        patch.Transform(Mat4(axes));
    }

    // The lines crowd towards the middle, where the camera comes close.
    void Ground() {
        const auto spread = [](int line) {
            const float t = 2.0f * Fraction(line, groundLines - 1) - 1.0f;
            return 0.5f * t * (0.2f + 0.8f * t * t * t * t);
        };
        patch.AddGrid(groundLines, groundLines, false, [&](int row, int column) {
            return MeshPatch::Point{{spread(column) * Size(0), 0.0f, spread(row) * Size(1)}};
        });
    }

    // Fills an outline round the centre, and fades its edge inwards over the shape's softness.
    void Mark(const std::vector<Vec2>& outline, Vec2 half) {
        // Worked out for each axis, so that the fade is equally wide all round: half sizes 2 and 1
        // with a softness of 0.5 give 0.75 and 0.5. With no softness it is 1, and the second row
        // is already the edge.
        const Vec2 solid = glm::max(half - shape.soft, 0.0f) / half;
        const Vec2 rings[] = {Vec2(0.0f), solid, Vec2(1.0f)};
        patch.AddGrid(shape.soft > 0.0f ? 3 : 2, Count(outline), true, [&](int row, int i) {
            const Vec2 point = outline[i] * rings[row];
            return MeshPatch::Point{{point.x, 0.0f, point.y}, Axis::up, row == 2 ? 0.0f : 1.0f};
        });
    }

    void Disc() {
        const Vec2 radii(Size(0), Size(1));
        // Unless its sides are fixed, a disc gets twice the usual number.
        const int sides = shape.kind == ShapeKind::Shadow ? 10 : Sides(radii.x) * (shape.sides > 0 ? 1 : 2);
        std::vector<Vec2> outline;
        for (int i = 0; i < sides; ++i) outline.push_back(OnCircle(2.0f * pi * Fraction(i, sides)) * radii);
        Mark(outline, radii);
    }

    void Rectangle() {
        const Vec2 half = Vec2(Size(0), Size(1)) * 0.5f;
        // A round below zero means square corners here, unlike in Box. Each corner then adds the
        // same point twice.
        const float radius = Clamp(shape.round, 0.0f, std::min(half.x, half.y));
        const int steps = radius > 0.0f ? 5 : 1;
        std::vector<Vec2> outline;
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Vec2 corner = (half - radius) * Vec2(quarter % 3 == 0 ? 1 : -1, quarter < 2 ? 1 : -1);
            for (int step = 0; step <= steps; ++step) {
                outline.push_back(corner + OnCircle(Fraction(quarter * steps + step, steps) * 0.5f * pi) * radius);
            }
        }
        Mark(outline, half);
    }

    void Path() {
        frame = Mat4(1.0f);
        const std::vector<Vec3> path = Smoothed(shape.points, 5, false);
        patch.AddGrid(Count(path), 4, false, [&](int i, int column) {
            const bool isEdge = column % 3 == 0;
            const float half = SizeAlong(Fraction(i, Count(path) - 1)) * 0.5f;
            // Columns run from edge to edge: a width of 2 with a softness of 0.3 puts them at -1,
            // -0.7, 0.7 and 1. Without softness the inner and outer ones coincide, and the fade
            // has no width.
            const float across = (isEdge ? half : std::max(half - shape.soft, 0.0f)) * (column < 2 ? -1.0f : 1.0f);
            return MeshPatch::Point{path[i] + glm::cross(Axis::up, Heading(path, i)) * across, Axis::up,
                                    isEdge ? 0.0f : 1.0f};
        });
    }

    // Pushes each point to or from the shape's origin. Points that coincide move alike, so no seam opens.
    void Roughen() {
        float reach = 1e-4f;
        for (const MeshPatch::Point& point : patch.points) reach = std::max(reach, Length(point.position));
        for (MeshPatch::Point& point : patch.points) {
            // Dividing by the reach ties the bumps to the shape's size, at about half its reach
            // each. A rough of 0.1 scales points by 0.9 to 1.1.
            point.position *= 1.0f + shape.rough * (2.0f * Noise(point.position * (2.0f / reach), shape.seed) - 1.0f);
        }
    }

    const ModelShape& shape;
    const float detail;
    const float scale;
    Mat4 frame{1.0f};  // From the space that the surface is made in to that of the shape's line.
    MeshPatch patch;
};

}  // namespace

MeshPatch Sculpt(const ModelShape& shape, float detail) { return Sculptor(shape, detail).Run(); }

float Noise(Vec3 position, std::uint32_t seed) {
    const Vec3 cell = glm::floor(position);
    // Smoothstep flattens the blend at the borders of a cell, so that neighbouring cells meet
    // without a crease.
    const Vec3 far = glm::smoothstep(0.0f, 1.0f, position - cell);
    float sum = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner choose the side on each axis: 5 is 101 in binary, which gives (1, 0,
        // 1).
        const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
        // Negative cells wrap round to large unsigned numbers, which hash just as well.
        const glm::uvec3 at(glm::ivec3(cell) + step);
        std::uint32_t hash = at.x * 0x8DA6B343U + at.y * 0xD8163841U + at.z * 0xCB1AB31FU + seed * 0x9E3779B9U;
        hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
        hash = (hash ^ hash >> 13) * 0x297A2D39U;
        const Vec3 weight = glm::mix(1.0f - far, far, Vec3(step));
        // The eight weights add up to 1 and each hash is brought to 0 to 1, so the sum stays in
        // that range.
        sum += weight.x * weight.y * weight.z * static_cast<float>(hash >> 16) / 65535.0f;
    }
    return sum;
}
