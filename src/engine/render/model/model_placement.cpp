/*
 * Turns the options of one line into a list of transforms, one for each copy. PlacementsOf starts
 * with a single placement made from "at", "rot", "yaw" and "scale", then walks the options in
 * written order and multiplies the list by what RepeatsOf returns for each. Scatter draws from the
 * caller's generator, so the same generator state and the same line give the same copies.
 */
#include "engine/render/model/model_placement.h"

#include <glm/gtc/matrix_transform.hpp>

#include <tuple>

#include "engine/base/lists.h"

namespace {

constexpr int mostCopies = 2000;
constexpr float usualVariety = 0.25f;  // How much scattered things differ in size.

// Moves `origin` to zero, scales and turns there, then moves back and on by `offset`. Scaling by 2
// about 0,1,0 thus leaves that point in place and takes 0,1.5,0 to 0,2,0.
Mat4 About(Vec3 origin, Vec3 offset, Quat rotation, Vec3 scale) {
    return Compose(origin + offset, rotation, scale) * glm::translate(Mat4(1.0f), -origin);
}

// The range is checked before the fraction is dropped, so 2.9 gives 2 copies and 0.9 is refused.
int CopyCount(const ModelLine& line, float number) {
    if (number < 1.0f || number > mostCopies) line.Fail("that is no sensible number of copies");
    return TruncToInt(number);
}

// A whole ring leaves a gap after its last copy; a fan is spread evenly to both sides of the original.
std::vector<ModelPlacement> Ring(const ModelLine& line, std::string_view value, Vec3 axis, Vec3 centre) {
    const std::vector<float> numbers = line.Numbers(value, 1, 2);
    const int count = CopyCount(line, numbers[0]);
    const bool isFan = Count(numbers) == 2 && count > 1;
    // "6" steps by 60 degrees, from 0 to 300. "5,90" steps by 90 / 4 = 22.5, from -45 to 45. A fan
    // of one copy counts as a ring, which avoids dividing by zero and leaves it at angle 0.
    const float step = isFan ? numbers[1] / static_cast<float>(count - 1) : 360.0f / static_cast<float>(count);
    std::vector<ModelPlacement> copies;
    for (int i = 0; i < count; ++i) {
        const float angle = step * static_cast<float>(i) - (isFan ? numbers[1] * 0.5f : 0.0f);
        copies.push_back({About(centre, {}, AngleAxis(angle, axis), Vec3(1.0f))});
    }
    return copies;
}

std::vector<ModelPlacement> Row(const ModelLine& line, std::string_view value) {
    const std::vector<float> numbers = line.Numbers(value, 4, 4);
    std::vector<ModelPlacement> copies;
    // Copy 0 is not moved, so "3,2,0,0" puts copies at x = 0, 2 and 4.
    for (int i = 0; i < CopyCount(line, numbers[0]); ++i) {
        copies.push_back(
            {glm::translate(Mat4(1.0f), Vec3(numbers[1], numbers[2], numbers[3]) * static_cast<float>(i))});
    }
    return copies;
}

// Of a few tries for each spot the loneliest wins, which keeps things from clumping.
std::vector<ModelPlacement> Scatter(const ModelLine& line, std::string_view value, Vec3 centre,
                                    RandomGenerator& random) {
    constexpr int triesWanted = 4, triesAllowed = 200;
    const std::vector<float> numbers = line.Numbers(value, 3, 3);
    // "clear" gives full widths around zero, not around the centre of the scattering; half of each
    // is compared with the distance on either side. Without it both are zero and no spot is
    // refused.
    const Vec2 clear = line.Find("clear") ? line.Pair(line.Find("clear")->value) * 0.5f : Vec2();
    const float variety = line.Number("vary", usualVariety);
    std::vector<Vec3> spots;
    std::vector<ModelPlacement> copies;
    for (int i = 0; i < CopyCount(line, numbers[0]); ++i) {
        Vec3 best;
        // Below any real room, so the first valid try is taken, and still negative afterwards if
        // all tries fell in the cleared area.
        float mostRoom = -1.0f;
        for (int tries = 0, valid = 0; tries < triesAllowed && valid < triesWanted; ++tries) {
            const Vec3 spot{random.Range(-0.5f, 0.5f) * numbers[1], 0.0f, random.Range(-0.5f, 0.5f) * numbers[2]};
            if (std::abs(centre.x + spot.x) < clear.x && std::abs(centre.z + spot.z) < clear.y) continue;
            ++valid;
            // Width plus depth is at least the diagonal of the area, so this start value never
            // hides a real distance. The first thing scattered has no others to keep away from and
            // takes its first valid try.
            float room = numbers[1] + numbers[2];
            for (const Vec3& other : spots) room = std::min(room, Distance(spot, other));
            if (room > mostRoom) std::tie(best, mostRoom) = std::pair(spot, room);
        }
        if (mostRoom < 0.0f) line.Fail("\"clear\" leaves no room to scatter in");
        spots.push_back(best);
        const Quat turn = FromYaw(random.Range(0.0f, 360.0f));
        copies.push_back({About(Flat(centre), best, turn, Vec3(1.0f + random.Range(-variety, variety)))});
    }
    return copies;
}

std::vector<ModelPlacement> RepeatsOf(const ModelLine& line, const ModelLine::Option& option, Vec3 centre,
                                      RandomGenerator& random) {
    const Vec3 hub = line.Find("about") ? line.Point(line.Find("about")->value) : Vec3();
    if (option.name == "m") return {{}, {glm::scale(Mat4(1.0f), {-1, 1, 1}), true}};
    // Only "m" sets the mirrored flag, because "mz" swaps front and back and leaves left and right
    // where they are.
    if (option.name == "mz") return {{}, {glm::scale(Mat4(1.0f), {1, 1, -1})}};
    if (option.name == "ring") return Ring(line, option.value, Axis::up, hub);
    if (option.name == "ringx") return Ring(line, option.value, Axis::right, hub);
    if (option.name == "ringz") return Ring(line, option.value, Axis::forward, hub);
    if (option.name == "row") return Row(line, option.value);
    if (option.name == "scatter") return Scatter(line, option.value, centre, random);
    // Options that repeat nothing give one unchanged placement, which leaves the list as it was.
    return {{}};
}

}  // namespace

std::vector<ModelPlacement> PlacementsOf(const ModelLine& line, Vec3 origin, Vec3 offset, RandomGenerator& random) {
    const auto *at = line.Find("at"), *rot = line.Find("rot"), *scale = line.Find("scale");
    if (at) offset += line.Point(at->value);
    const Quat rotation = FromYaw(line.Number("yaw", 0.0f)) * FromEuler(rot ? line.Point(rot->value) : Vec3());
    const Vec3 size = scale ? line.Size(scale->value) : Vec3(1.0f);
    if (size.x * size.y * size.z == 0.0f) line.Fail("a scale cannot be zero");

    std::vector<ModelPlacement> placements{{About(origin, offset, rotation, size)}};
    for (const ModelLine::Option& option : line.options) {
        std::vector<ModelPlacement> repeated;
        for (const ModelPlacement& repeat : RepeatsOf(line, option, origin + offset, random)) {
            for (const ModelPlacement& one : placements) {
                // The repeat acts on copies already placed, so order matters: "m ring=6" makes a
                // pair and turns it into 12 copies, while "ring=6 m" mirrors the finished ring.
                // Two mirrorings cancel out.
                repeated.push_back({repeat.transform * one.transform, repeat.mirrored != one.mirrored});
            }
        }
        placements = std::move(repeated);
    }
    return placements;
}
