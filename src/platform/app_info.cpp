/*
 * Hands out GAME_VERSION as a view, so callers need not see the macro.
 */
#include "platform/app_info.h"

std::string_view AppInfo::Version() { return GAME_VERSION; }
