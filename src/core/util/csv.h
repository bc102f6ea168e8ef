#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace TLUtils::CSV {

using Rows = std::vector<std::vector<std::string>>;

// The rows of a shipped table below its header, or nothing when it has none. Fields cannot be quoted.
inline std::optional<Rows> PopulateFromCSV(std::string_view asset, bool isTabs = true) {
    const std::vector<std::string> lines = Split(Assets::ReadText(asset), '\n');
    Rows rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!line.empty()) rows.push_back(Split(line.substr(0, line.find_last_not_of('\r') + 1), isTabs ? '\t' : ','));
    }
    if (!rows.empty()) return rows;
    Log::Error("There was no data in this CSV: {}", asset);
    return std::nullopt;
}

}  // namespace TLUtils::CSV
