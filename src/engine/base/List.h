#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <type_traits>
#include <vector>

namespace Quenby {

[[noreturn]] void FailIndex(long long index, std::size_t count);

/// std::vector<bool> has no addressable elements, which field loading needs.
template <class T>
using ListStorage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

/// A vector with signed, checked indices: its length usually comes from a template or a save, not from the code.
template <class T>
class List : public ListStorage<T> {
    using Storage = ListStorage<T>;

public:
    using Storage::Storage;
    List() = default;
    List(Storage items) : Storage(std::move(items)) {}

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(long long index) const { return index >= 0 && index < Count(); }

    T& operator[](long long index) { return Storage::operator[](Checked(index)); }
    const T& operator[](long long index) const { return Storage::operator[](Checked(index)); }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[Count() - 1]; }
    const T& back() const { return (*this)[Count() - 1]; }
    void pop_back() { RemoveAt(Count() - 1); }

    /// The position of the first equal element, or -1.
    template <class U>
    int IndexOf(const U& value) const {
        const auto found = std::find(this->begin(), this->end(), value);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    template <class U>
    bool Contains(const U& value) const {
        return IndexOf(value) >= 0;
    }
    /// Removes the first equal element; false when there is none.
    template <class U>
    bool Remove(const U& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(long long index) { this->erase(this->begin() + Checked(index)); }

private:
    std::size_t Checked(long long index) const {
        if (!HasIndex(index)) FailIndex(index, this->size());
        return static_cast<std::size_t>(index);
    }
};

}  // namespace Quenby
