#pragma once
// A map from text (or another key type) to T that keeps its keys in insertion order, and a file's key order
// when read. Lookups walk the entries: meant for the small maps of records and settings.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Json {

template <class T, class K = std::string>
class OrderedMap {
    using KeyArg = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

public:
    using Entry = std::pair<K, T>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& entry : entries) Set(entry.first, entry.second);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    T* Find(KeyArg key) {
        for (auto& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    const T* Find(KeyArg key) const {
        for (const auto& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    bool Contains(KeyArg key) const { return Find(key) != nullptr; }

    // The value under `key`; a default value is appended when the key is new.
    T& operator[](KeyArg key) {
        if (T* found = Find(key)) return *found;
        return _entries.emplace_back(K(key), T{}).second;
    }
    // Replaces the value in place when the key exists, otherwise appends it.
    T& Set(K key, T value) {
        if (T* found = Find(key)) return *found = std::move(value);
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }
    bool Erase(KeyArg key) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->first == key) {
                _entries.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { _entries.clear(); }

    // Written out, not defaulted: a defaulted comparison would need T complete where T holds this map.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace Json
