#pragma once

#include <deque>
#include <unordered_map>
#include <utility>

namespace Quenby {

/// A map that is walked and saved in insertion order. Adding an entry keeps references to the others valid.
template <class K, class V>
class OrderedMap {
public:
    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// The value under `key`, added as a default when the key is new.
    V& operator[](const K& key) {
        const auto [place, isNew] = m_Places.try_emplace(key, m_Entries.size());
        if (isNew) m_Entries.emplace_back(key, V{});
        return m_Entries[place->second].second;
    }
    /// Adds an entry unless the key is taken; true when it was added.
    bool TryAdd(const K& key, V value) {
        if (!m_Places.try_emplace(key, m_Entries.size()).second) return false;
        m_Entries.emplace_back(key, std::move(value));
        return true;
    }
    const V* Find(const K& key) const {
        const auto place = m_Places.find(key);
        return place == m_Places.end() ? nullptr : &m_Entries[place->second].second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool Contains(const K& key) const { return m_Places.contains(key); }
    bool Remove(const K& key) {
        const auto place = m_Places.find(key);
        if (place == m_Places.end()) return false;
        const std::size_t removed = place->second;
        m_Places.erase(place);
        m_Entries.erase(m_Entries.begin() + removed);
        for (auto& other : m_Places) other.second -= other.second > removed;
        return true;
    }

    int Count() const { return static_cast<int>(m_Entries.size()); }
    bool empty() const { return m_Entries.empty(); }
    void clear() {
        m_Entries.clear();
        m_Places.clear();
    }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::deque<std::pair<K, V>> m_Entries;
    std::unordered_map<K, std::size_t> m_Places;
};

}  // namespace Quenby
