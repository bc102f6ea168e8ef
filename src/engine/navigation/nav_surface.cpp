/*
 * Owns a crowd just while enabled, which is also when Navigation lists it, so listed surfaces have
 * one.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/base/lists.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/world.h"

void NavSurface::SetArea(const Rect& newArea) {
    if (area == newArea) return;
    area = newArea;
    // The old crowd releases its walkers, and their agents join again at their next step.
    if (crowd) crowd.emplace(area);
}

void NavSurface::OnEnable() {
    crowd.emplace(area);
    World::Get<Navigation>().surfaces.emplace_back(this);
}

void NavSurface::OnDisable() {
    EraseFirst(World::Get<Navigation>().surfaces, this);
    crowd.reset();
}
