/*
 * Derives every service's identifier from one stored number, so nothing else has to be kept.
 * InstallTime reads that number or makes and writes it; InstallId mixes it with the purpose to
 * seed a generator.
 */
#include "platform/install_id.h"

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/random_generator.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/home.h"

namespace {

// The moment of the first start, which is all that the identifiers are made from.
struct InstallTime {
    InstallTime() {
        const auto file = Home::File("installed");
        const auto stored = ParseInt64(ReadFile(file).value_or(""));
        ticks = stored.value_or(Time::UtcNow().Ticks());
        // A file that does not hold a number also counts as a first start. It is overwritten, and
        // every identifier changes with it.
        isNew = !stored;
        if (isNew) WriteFile(file, std::to_string(ticks));
    }

    std::int64_t ticks;
    bool isNew;
};

}  // namespace

std::string InstallId(std::string_view purpose) {
    auto seed = static_cast<std::uint64_t>(World::Get<InstallTime>().ticks);
    // Unsigned arithmetic wraps on overflow, and the cast gives the same result whether or not
    // char is signed. From a seed of 1, the purpose "a" gives 1 * 131 + 97 = 228.
    for (const char c : purpose) seed = seed * 131 + static_cast<unsigned char>(c);

    RandomGenerator bits(seed);
    std::string id;
    for (int word = 0; word < 4; ++word) id += fmt::format("{:08x}", bits.NextBits());
    return id;
}

bool IsFirstStart() { return World::Get<InstallTime>().isNew; }
