/*
 * Keeps GL copies of textures, keyed by address and checked against a weak pointer and a revision
 * number. Get makes or refreshes a copy while drawing; Prefetch may run before it to decode
 * several pictures on worker threads, while all GL calls stay on the calling thread. EndFrame
 * closes each frame: it reads and clears the marks that Get, Touch and Prefetch left, and evicts
 * by them.
 */
#include "engine/render/gl/GlTextures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace Quenby {
namespace {

constexpr double kKeepSeconds = 60;
// Counts idle copies only, at the size of their base level without mipmaps. Six pictures of 1024
// by 1024 at four bytes a pixel just fit.
constexpr std::size_t kSpareBytes = 24 << 20;
/// Uploads go through a unit of their own, so that they never disturb a batch being set up.
constexpr int kUploadUnit = 15;
/// The most threads that decode pictures for one frame. Few rooms bring more large pictures at once.
constexpr std::size_t kDecoders = 2;

/// True when every pixel was opaque.
bool Premultiply(Bitmap& bitmap) {
    bool opaque = true;
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        opaque = false;
        const auto scale = [alpha = pixel.a](int channel) {
            // Adding 127 rounds to the nearest value: channel 200 at alpha 200 gives 40127 / 255 =
            // 157, where plain division would give 156.
            return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
    return opaque;
}

}  // namespace

// Relies on `bitmap` being declared before `opaque`: members are initialised in that order, and
// Premultiply works on the stored bitmap.
GlPixels::GlPixels(Bitmap pixels) : bitmap(std::move(pixels)), opaque(Premultiply(bitmap)) {}

GlTexture::GlTexture() { glGenTextures(1, &m_Texture); }

GlTexture::~GlTexture() {
    // GL ignores the name 0, which a texture that was never a target still has.
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Texture);
}

void GlTexture::Upload(GlPixels pixels) {
    m_Opaque = pixels.opaque;
    // Mipmaps made from the old pixels no longer fit; the next Bind that wants them makes them
    // anew.
    m_HasMipmaps = false;
    Bind(kUploadUnit);
    const Bitmap& bitmap = pixels.bitmap;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

void GlTexture::MakeTarget(int width, int height) {
    Upload(Bitmap(width, height, Pixel::From(Color::Black())));
    // Get can reach this in the middle of drawing, so the caller's framebuffer is bound again
    // afterwards.
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, current);
}

void GlTexture::Bind(int unit, bool withMipmaps) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    if (withMipmaps && !std::exchange(m_HasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

GlTexture& GlTextures::Get(Texture& texture) {
    auto found = m_Entries.find(&texture);
    // A new texture may lie at the address of one that is gone.
    if (found != m_Entries.end() && found->second.source.expired()) m_Entries.erase(found);

    if (!texture.IsRenderTexture() && !IsCurrent(texture)) return Put(texture, GlPixels(texture.CopyPixels())).copy;
    // Reached by render textures, new or known, and by pictures that are current. A new render
    // texture keeps `bytes` at 0, which exempts it from eviction by age or budget.
    const auto [place, isNew] = m_Entries.try_emplace(&texture);
    Entry& entry = place->second;
    if (isNew) {
        entry.source = texture.weak_from_this();
        entry.copy.MakeTarget(texture.Width(), texture.Height());
    }
    entry.used = true;
    entry.unproven = false;
    return entry.copy;
}

bool GlTextures::IsCurrent(const Texture& texture) const {
    const auto found = m_Entries.find(&texture);
    // The revision alone is not enough: a new texture at a reused address could have the same
    // number as the one that is gone.
    return found != m_Entries.end() && !found->second.source.expired() && found->second.revision == texture.Revision();
}

void GlTextures::Touch(const Texture& texture) {
    const auto found = m_Entries.find(&texture);
    // An unproven copy is not counted, so only Get can save a prefetched picture from EndFrame.
    if (found != m_Entries.end() && !found->second.unproven) found->second.used = true;
}

GlTextures::Entry& GlTextures::Put(Texture& texture, GlPixels pixels) {
    if (const auto found = m_Entries.find(&texture); found != m_Entries.end() && found->second.source.expired()) {
        m_Entries.erase(found);
    }
    Entry& entry = m_Entries[&texture];
    entry.source = texture.weak_from_this();
    entry.copy.Upload(std::move(pixels));
    entry.revision = texture.Revision();
    entry.bytes = sizeof(Pixel) * texture.Width() * texture.Height();
    entry.used = true;
    entry.unproven = false;
    return entry;
}

void GlTextures::Prefetch(std::span<Texture* const> textures) {
    std::vector<Texture*> wanted;
    for (Texture* texture : textures) {
        // What is decoded already is only copied; GL is called on this thread alone.
        if (texture->IsRenderTexture() || texture->IsDecoded() || IsCurrent(*texture)) continue;
        if (std::ranges::find(wanted, texture) == wanted.end()) wanted.push_back(texture);
    }
    // A single picture gains nothing from a second thread, so it is left to Get.
    if (wanted.size() < 2) return;
    // The largest first, so that the longest decode does not start last.
    std::ranges::stable_sort(wanted, std::greater{}, [](const Texture* texture) {
        return static_cast<std::int64_t>(texture->Width()) * texture->Height();
    });

    std::mutex mutex;
    std::condition_variable decoded;
    std::deque<std::pair<Texture*, std::optional<GlPixels>>> ready;
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        for (std::size_t index; (index = next++) < wanted.size();) {
            std::optional<GlPixels> pixels;
            try {
                pixels.emplace(wanted[index]->CopyPixels());
            } catch (const std::exception&) {
                // Left to Get, which raises it where the picture is drawn.
            }
            const std::lock_guard lock(mutex);
            // Pushed even when decoding failed: the uploading loop waits for exactly one result
            // per wanted picture, and would otherwise never end.
            ready.emplace_back(wanted[index], std::move(pixels));
            decoded.notify_one();
        }
        Bitmap::ForgetThread();
    };
    // Declared after everything that the threads use, so that leaving the function, even by an
    // exception, joins them before those are destroyed.
    std::vector<std::jthread> decoders;
    for (std::size_t count = std::min(kDecoders, wanted.size()); decoders.size() < count;)
        decoders.emplace_back(decode);
    // Each is uploaded as soon as it is ready, so that few wait in memory at once.
    for (std::size_t uploaded = 0; uploaded < wanted.size(); ++uploaded) {
        std::unique_lock lock(mutex);
        decoded.wait(lock, [&] { return !ready.empty(); });
        auto [texture, pixels] = std::move(ready.front());
        ready.pop_front();
        // Uploading happens outside the lock, so that the decoders can hand over results
        // meanwhile.
        lock.unlock();
        if (!pixels) continue;
        Entry& entry = Put(*texture, std::move(*pixels));
        // Undoes the mark that Put set. Unless Get asks for the picture in this frame, EndFrame
        // drops it.
        entry.used = false;
        entry.unproven = true;
    }
}

void GlTextures::EndFrame(double now) {
    std::erase_if(m_Entries, [](const auto& entry) { return entry.second.source.expired() || entry.second.unproven; });

    std::vector<std::pair<double, const Texture*>> spare;
    for (auto& [texture, entry] : m_Entries) {
        if (std::exchange(entry.used, false)) {
            entry.lastUse = now;
        } else if (entry.bytes > 0) {
            spare.emplace_back(now - entry.lastUse, texture);
        }
    }
    // Youngest first, so the budget goes to the copies used last. With idle copies of 10 MiB each,
    // aged 1, 5 and 9 seconds, the sums are 10, 20 and 30, and the third goes. Evicted bytes stay
    // in the sum, so everything older goes too.
    std::ranges::sort(spare);
    std::size_t bytes = 0;
    for (const auto& [age, texture] : spare) {
        bytes += m_Entries.at(texture).bytes;
        if (bytes > kSpareBytes || age > kKeepSeconds) m_Entries.erase(texture);
    }
}

}  // namespace Quenby
