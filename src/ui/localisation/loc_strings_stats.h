#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The string table as a translator sees it: by key, with the texts exactly as they are written in the file.
class Loc_StringsStats {
public:
    struct Loc_StringsStat {
        std::string iD, english, arabic, brazilian_Portuguese, chinese_Simplified, chinese_Traditional, french, german,
            italian, japanese, korean, russian, spanish, thai;
    };

    // Throws DataError for a short line or a repeated key.
    static Loc_StringsStats ReadFromString(std::string_view text);

    std::vector<Loc_StringsStat> stats;
    std::map<std::string, Loc_StringsStat, std::less<>> statsById;
};
