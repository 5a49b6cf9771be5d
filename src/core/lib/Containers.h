#pragma once

#include <algorithm>

#include "engine/scene/Class.h"

namespace Quenby {

/// A map as the two lists that a record can hold, whatever the type of its keys.
template <class K, class V>
struct SerializationDictionary {
    List<K> keys;
    List<V> values;

    SerializationDictionary() = default;
    explicit SerializationDictionary(const OrderedMap<K, V>& target) {
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    static void Describe(Class<SerializationDictionary>& c) {
        c.Field("keys", &SerializationDictionary::keys).Field("values", &SerializationDictionary::values);
    }

    /// Keys and values without a partner are left out.
    OrderedMap<K, V> ToDictionary() const {
        OrderedMap<K, V> target;
        for (int i = 0; i < std::min(keys.Count(), values.Count()); ++i) target[keys[i]] = values[i];
        return target;
    }
};

/// A list as a record of its own.
template <class T>
struct SerializationList {
    List<T> target;

    static void Describe(Class<SerializationList>& c) { c.Field("target", &SerializationList::target); }
    const List<T>& ToList() const { return target; }
};

/// A map of maps: `map[key1][key2]`.
template <class K1, class K2, class V>
class MultiKeyDictionary : public OrderedMap<K1, OrderedMap<K2, V>> {
public:
    bool ContainsKey(const K1& key1, const K2& key2) const {
        const auto* inner = this->Find(key1);
        return inner && inner->Contains(key2);
    }
};

}  // namespace Quenby
