/*
 * Hands each target a slot in a shared table of generations, which a Ref compares with the
 * generation it remembers.
 */
#include "engine/base/ref.h"

#include <vector>

namespace {

constinit std::uint32_t noTargetGeneration = 0;

struct Slots {
    std::vector<std::uint32_t> generations{noTargetGeneration};
    std::vector<std::uint32_t> free;
};

// Never destroyed: a Ref in a static may be read at any time.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

// Lets an empty Ref read slot 0 before the first target has created the table.
constinit std::uint32_t* RefTarget::generations = &noTargetGeneration;

RefTarget::RefTarget() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        // push_back may have moved the array.
        generations = slots.generations.data();
    } else {
        // A reused slot keeps its raised generation, so Refs to its former target stay empty.
        slot = slots.free.back();
        slots.free.pop_back();
    }
}

RefTarget::~RefTarget() {
    ++generations[slot];
    AllSlots().free.push_back(slot);
}

void EmptyRefError::Throw() { throw EmptyRefError(); }
