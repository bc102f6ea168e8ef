#pragma once

#include <map>
#include <vector>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/random.h"

// Operations on lists and maps.

namespace BraskUtils {

template <class List>
void Shuffle(List& items) {
    for (int n = Count(items); n > 1; --n) std::swap(items[Random::Range(0, n)], items[n - 1]);
}

template <class Map>
typename Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key,
                                       typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace BraskUtils

namespace Tolvane {

// One entry of a map that is written down as a list.
template <class Key, class Value>
struct GenericMapping {
    std::string ToString() const { return fmt::format("{} -> {}", key, value); }

    Key key;
    Value value;
};

namespace GeneicMappingUtility {

// Of two mappings with one key the later wins. A key that is a null pointer is skipped.
template <class Mappings>
auto ToDictionary(const Mappings& mappings) {
    using Key = decltype(Mappings::value_type::key);
    std::map<Key, decltype(Mappings::value_type::value)> dictionary;
    [[maybe_unused]] int index = -1;
    for (const auto& mapping : mappings) {
        ++index;
        if constexpr (requires { typename Key::element_type; } || std::is_pointer_v<Key>) {
            if (!mapping.key) {
                const bool indexed = std::random_access_iterator<typename Mappings::iterator>;
                Log::Warning("Invalid key value{} in generic mapping. Can't have null key value in dictionary",
                             indexed ? fmt::format(" at index {}", index) : "");
                continue;
            }
        }
        dictionary.insert_or_assign(mapping.key, mapping.value);
    }
    return dictionary;
}

}  // namespace GeneicMappingUtility
}  // namespace Tolvane

namespace ArrayHelper {

template <class T>
T& AddArrayElement(std::vector<T>& array, T element = {}) {
    return array.emplace_back(std::move(element));
}

template <class T>
void DeleteArrayElement(std::vector<T>& array, int index) {
    if (!HasIndex(array, index)) return Log::Warning("invalid index in DeleteArrayElement: {}", index);
    array.erase(array.begin() + index);
}

}  // namespace ArrayHelper

namespace TLUtils::Other {

template <class List>
void ShuffleArray(List& array) {
    for (int i = 0; i < Count(array); ++i) std::swap(array[i], array[Random::Range(i, Count(array))]);
}

template <class List, class T>
bool ArrayContains(const List& array, const T& element) {
    return Includes(array, element);
}

template <class List, class T>
bool ArrayContains(const List& array, const T& element, int& index) {
    index = IndexOf(array, element);
    return index >= 0;
}

template <class Target, class List>
std::vector<Target> ArrayCast(const List& array) {
    std::vector<Target> converted;
    for (const auto& element : array) converted.push_back(static_cast<Target>(element));
    return converted;
}

template <class List>
bool ArrayValueComparison(const List& array, const List& otherArray) {
    return std::ranges::equal(array, otherArray);
}

// Also sorts the array.
template <class T>
void CountArrayFrequencies(std::vector<T>& array, std::map<T, int>& counts) {
    std::ranges::stable_sort(array);
    for (const T& element : array) ++counts[element];
}

// Gives the newer map the entries of the older one that it lacks.
template <class Map>
Map& MergeDictionaries(const Map& older, Map& newer) {
    newer.insert(older.begin(), older.end());
    return newer;
}

}  // namespace TLUtils::Other

namespace PanelManagerExtensions {

template <class List>
auto ConvertToList(const List& array) {
    return std::vector(std::begin(array), std::end(array));
}

// These two fill the gap with the last element, so they do not keep the order.
template <class T>
void QuickRemove(std::vector<T>& list, int index) {
    std::swap(list.at(index), list.back());
    list.pop_back();
}

template <class T>
void QuickRemoveItem(std::vector<T>& list, const T& item) {
    if (const int index = IndexOf(list, item); index >= 0) QuickRemove(list, index);
}

}  // namespace PanelManagerExtensions
