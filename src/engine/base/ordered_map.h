#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

// A small map that keeps its entries in the order they were added, for tables whose order is saved or shown.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    // Adds a default value for a new key. Adding moves the entries, as in a vector.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }

    const Value* Find(const Key& key) const {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value& At(const Key& key) const {
        const Value* value = Find(key);
        return value ? *value : throw std::out_of_range("The map has no such key");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    bool Erase(const Key& key) {
        return std::erase_if(entries, [&key](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};
