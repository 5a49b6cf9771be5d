#pragma once

#include <unistd.h>

#include <utility>

namespace Quenby {

/// An open file or socket of the operating system, closed with this value.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : m_Number(number) {}
    Descriptor(Descriptor&& other) noexcept : m_Number(std::exchange(other.m_Number, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(m_Number, other.m_Number);
        return *this;
    }
    ~Descriptor() { Close(); }

    explicit operator bool() const { return m_Number >= 0; }
    int Number() const { return m_Number; }
    /// False when the system reports, only now, that a write was lost.
    bool Close() { return m_Number < 0 || ::close(std::exchange(m_Number, -1)) == 0; }

private:
    int m_Number;
};

}  // namespace Quenby
