/*
 * Reads the text as a number first, and only then as a trimmed group name.
 */
#include "services/remote/control_group.h"

#include "engine/base/strings.h"

std::optional<ControlGroup> ParseControlGroup(std::string_view text) {
    if (const auto number = ParseInt(text)) return EnumFromInt<ControlGroup>(*number);
    return ParseEnum<ControlGroup>(Trim(text));
}
