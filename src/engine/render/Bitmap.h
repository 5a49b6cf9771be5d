#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Quenby {

/// A colour in eight bits a channel.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, with straight alpha and its bottom row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG; anything else raises an Error. Safe on any thread.
    static Bitmap Decode(std::string_view bytes);
    /// Frees what decoding kept for the calling thread, such as the reason of a failure. For a thread about to end.
    static void ForgetThread();
    std::string EncodePng() const;
    /// Raises an Error when the file cannot be written.
    void SavePng(const std::string& path) const;

    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    /// Unchecked.
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace Quenby
