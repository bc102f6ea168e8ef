#pragma once

#include <algorithm>
#include <iterator>

// The few list operations that the standard library makes long-winded.

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

// -1 when the item is not in the list.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Item>
bool Includes(const List& list, const Item& item) {
    return IndexOf(list, item) >= 0;
}

// Removes the first occurrence and says whether there was one.
template <class List, class Item>
bool EraseFirst(List& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}
