/*
 * Turns a text map of the floor into rows of tiles, and counts down the safe ones as they are
 * found.
 */
#include "puzzles/locks/rules/EscapeFloor.h"

#include <string_view>

namespace Quenby {
namespace {

// 1 is safe, 0 unsafe and X forbidden.
constexpr std::string_view kFloor =
    "1111X01111"
    "1111001111"
    "1111111111"
    "11100X0011"
    "1101X01010"
    "10X1001X01"
    "X1110X1111"
    "1110101110"
    "1101110101"
    "101111X011";

}  // namespace

EscapeFloor::EscapeFloor() : m_PasswordMap(kSide) {
    for (int tile = 0; tile < kTileCount; ++tile) {
        const bool isSafe = kFloor[tile] == '1';
        m_PasswordMap[tile / kSide].push_back(isSafe ? Safe : Unsafe);
        if (isSafe) ++m_Last;
        if (kFloor[tile] == 'X') m_ForbidZone.push_back(tile);
    }
}

void EscapeFloor::Find(int tile) {
    m_PasswordMap[tile / kSide][tile % kSide] = Found;
    // The tile's former state is not looked at, so m_Last reaches 0 at the right time only if
    // callers pass each Safe tile once.
    --m_Last;
}

}  // namespace Quenby
