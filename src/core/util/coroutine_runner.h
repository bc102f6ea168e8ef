#pragma once

#include <string>

#include "engine/scene/routine.h"

// Runs routines that belong to no node, and keeps those that are registered under one key from running side by side.
// Once the game has quit, nothing starts.
namespace Tolvane::CoroutineRunner {

RoutineHandle StartCoroutine(Routine routine);
inline void StopCoroutine(RoutineHandle handle) { handle.Stop(); }  // Its key, if it has one, stays taken.

// Stops the routine that has the key; or, if asked to, leaves it running and throws std::runtime_error.
RoutineHandle StartRegisteredCoroutine(const std::string& key, Routine routine, bool throwOnDuplicate = false);
bool StopRegisteredCoroutine(const std::string& key);
bool HasRegisteredCoroutine(const std::string& key);

}  // namespace Tolvane::CoroutineRunner
