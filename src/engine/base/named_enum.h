#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares an enum class whose members know their names, for saves, data files, analytics and the log:
//
//     NAMED_ENUM(Currency, Coins, Gems, StableExpansion);
//
// A member may be given a decimal value ("Everything = -1"). Inside a class use NAMED_MEMBER_ENUM.
#define NAMED_ENUM(Name, ...) NAMED_ENUM_WITH(, Name, __VA_ARGS__)
#define NAMED_MEMBER_ENUM(Name, ...) NAMED_ENUM_WITH(friend, Name, __VA_ARGS__)
#define NAMED_ENUM_WITH(linkage, Name, ...)                                                            \
    enum class Name { __VA_ARGS__ };                                                                   \
    [[maybe_unused]] linkage constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
    static_assert(true)

template <class E>
concept NamedEnum = requires(E e) {
    EnumDeclaration(e);
};

// The names and values of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<int>& Values() const { return values; }

private:
    std::vector<std::string> names;
    std::vector<int> values;
};

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E member) { return static_cast<int>(member); }

// The member's name, or its number when the value is no member.
template <NamedEnum E>
std::string EnumName(E member) {
    return EnumTable::Of<E>().NameOf(ToInt(member));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// The members in the order of their declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> members;
    for (const int value : EnumTable::Of<E>().Values()) members.push_back(static_cast<E>(value));
    return members;
}

// The member with this value, for numbers that come from outside.
template <NamedEnum E>
std::optional<E> EnumFromInt(int value) {
    for (const int member : EnumTable::Of<E>().Values()) {
        if (member == value) return static_cast<E>(value);
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr int EnumCount() {
    const std::string_view declaration = EnumDeclaration(E{});
    int count = declaration.ends_with(',') ? 0 : 1;
    for (const char c : declaration) count += c == ',';
    return count;
}

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E member, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(EnumName(member), context);
    }
};
