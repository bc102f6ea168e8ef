/*
 * Lists itself with Navigation while enabled; its footing is worked out on request, so a moved or
 * scaled node counts from the next step.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/base/lists.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/world.h"

Footing NavObstacle::GetFooting() const { return {Flat(GetNode().Position()), radius * GetNode().Scale().z}; }

void NavObstacle::OnEnable() { World::Get<Navigation>().obstacles.emplace_back(this); }

void NavObstacle::OnDisable() { EraseFirst(World::Get<Navigation>().obstacles, this); }
