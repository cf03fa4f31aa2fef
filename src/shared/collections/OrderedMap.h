/*
 * Keeps key-value pairs in a list and appends new ones at the end, so walking it gives the order
 * of insertion. `find` scans from the front, and `at`, `contains` and `try_emplace` build on it.
 * Additions pass through `try_emplace`, whose search keeps a key from being added twice.
 */
#pragma once

#include <algorithm>
#include <list>
#include <stdexcept>
#include <utility>

#include "shared/core/Errors.h"

namespace velmor {

/// A map that is walked in the order in which its keys were added, with the interface of `std::map`.
/// Keys need only `==`. Lookup is linear, so it is for small maps. References to entries survive other changes.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // The first of two equal keys wins: `{{1, 10}, {1, 20}}` leaves one entry, 1 with 10.
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(const Key& key) { return std::ranges::find(_entries, key, &value_type::first); }
    const_iterator find(const Key& key) const { return std::ranges::find(_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    Value& at(const Key& key) { return Checked(find(key))->second; }
    const Value& at(const Key& key) const { return Checked(find(key))->second; }
    // A missing key gets an entry with a value-initialized `Value`, so even a read can grow the
    // map, where `at` throws instead. `ListOperations::Gather` relies on this to start each group
    // empty.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const auto found = find(key); found != end()) return {found, false};
        return {_entries.emplace(end(), key, Value(std::forward<Args>(args)...)), true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }
    void insert_or_assign(const Key& key, Value value) {
        // `value` goes in as a copy, so it is still intact to be moved over an existing entry's
        // value. That entry keeps its place in the order.
        if (const auto [entry, added] = try_emplace(key, value); !added) entry->second = std::move(value);
    }

    iterator erase(iterator entry) { return _entries.erase(entry); }
    std::size_t erase(const Key& key) {
        return _entries.remove_if([&](const value_type& entry) { return entry.first == key; });
    }
    void clear() { _entries.clear(); }

    // Order counts: maps with the same entries added in a different order are unequal.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._entries == b._entries; }

private:
    template <class Iterator>
    Iterator Checked(Iterator entry) const {
        if (entry == end()) Throw<std::out_of_range>("the key is not in the map");
        return entry;
    }

    std::list<value_type> _entries;
};

}  // namespace velmor
