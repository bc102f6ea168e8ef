#pragma once

#include <vector>

#include "engine/scene/world.h"

// The components of one kind that are active and enabled, in the order they became so.
template <class T>
class DrawnList {
public:
    static void Add(T* component) { World::Get<DrawnList>().components.emplace_back(component); }
    static void Remove(const T* component) { std::erase(World::Get<DrawnList>().components, component); }
    static const std::vector<Ref<T>>& All() { return World::Get<DrawnList>().components; }

private:
    std::vector<Ref<T>> components;
};
