/*
 * Turns PNG and JPEG data into pixels in memory, and pixels back into PNG, by way of SDL surfaces.
 * A Bitmap starts with its bottom row and a surface with its top row, so both directions copy row
 * by row and flip on the way.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/base/Error.h"

namespace Quenby {
namespace {

constexpr int kLargestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Rounds to the nearest step, so 0.5 gives 128. Values above 1 are capped; negative ones and NaN
// fail the comparison and give 0.
std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

/// Surfaces have their top row first.
char* RowFromBottom(const SDL_Surface& surface, int y) {
    // With a height of 3, y = 0 is the surface's row 2. Rows are pitch bytes apart, which may be
    // more than their pixels take up.
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

// Holds the address of the string, which must outlive the stream. Only write is set, so the stream
// cannot be read, sought in or closed.
SDL_RWops StreamInto(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bitmap::Bitmap(int width, int height, Pixel fill) : width(width), height(height) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        Fail("A picture cannot be {} by {} pixels.", width, height);
    }
    // Widened before multiplying, so that the product is not worked out in int.
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // Both checks put the stream back where it was, so loading still starts at the first byte.
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get())))
        Fail("The data is not a PNG or JPEG picture.");
    // The false leaves closing the stream to its owner above.
    Surface surface(IMG_Load_RW(stream.get(), false), SDL_FreeSurface);
    // RGBA32 means the bytes r, g, b, a in that order on every platform, as in Pixel, so rows can
    // be copied as they are. A failed conversion leaves null, hence the check after it.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) Fail("The picture cannot be decoded: {}", SDL_GetError());

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(&bitmap.At(0, y), RowFromBottom(*surface, y), bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

void Bitmap::ForgetThread() { SDL_TLSCleanup(); }

std::string Bitmap::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface) Fail("The picture cannot be encoded: {}", SDL_GetError());
    for (int y = 0; y < height; ++y) std::memcpy(RowFromBottom(*surface, y), &At(0, y), width * sizeof(Pixel));

    std::string bytes;
    SDL_RWops stream = StreamInto(bytes);
    // Passes false because the stream is a local variable without a close function.
    if (IMG_SavePNG_RW(surface.get(), &stream, false) != 0) Fail("The picture cannot be encoded: {}", SDL_GetError());
    return bytes;
}

void Bitmap::SavePng(const std::string& path) const {
    const std::string bytes = EncodePng();
    std::ofstream file(path, std::ios::binary);
    // The flush belongs to the condition: a write that fails only when the buffer is emptied would
    // otherwise go unnoticed.
    if (!(file << bytes << std::flush)) Fail("The picture cannot be written to {}.", path);
}

}  // namespace Quenby
