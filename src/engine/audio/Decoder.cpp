/*
 * Lets libsndfile decode a sound file held in memory, through callbacks that read the shared bytes
 * at m_Offset. The constructor opens it and keeps its rate and channel count. Each Read then
 * continues where the last one stopped.
 */
#include "engine/audio/Decoder.h"

#include <sndfile.h>

#include <algorithm>

#include "engine/base/Error.h"

namespace Quenby {

Decoder::Decoder(std::shared_ptr<const std::string> bytes) : m_Bytes(std::move(bytes)) {
    SF_VIRTUAL_IO memory{};
    memory.get_filelen = [](void* self) -> sf_count_t { return std::ssize(*static_cast<Decoder*>(self)->m_Bytes); };
    memory.tell = [](void* self) -> sf_count_t { return static_cast<Decoder*>(self)->m_Offset; };
    memory.seek = [](sf_count_t offset, int whence, void* self) -> sf_count_t {
        Decoder& decoder = *static_cast<Decoder*>(self);
        const sf_count_t size = std::ssize(*decoder.m_Bytes);
        if (whence == SEEK_CUR) offset += decoder.m_Offset;
        if (whence == SEEK_END) offset += size;
        // The clamp keeps m_Offset within the string, since copy() throws when it starts past the
        // end.
        return decoder.m_Offset = std::clamp<sf_count_t>(offset, 0, size);
    };
    memory.read = [](void* to, sf_count_t count, void* self) -> sf_count_t {
        Decoder& decoder = *static_cast<Decoder*>(self);
        const auto copied =
            static_cast<sf_count_t>(decoder.m_Bytes->copy(static_cast<char*>(to), count, decoder.m_Offset));
        decoder.m_Offset += copied;
        return copied;
    };

    SF_INFO info{};
    // libsndfile hands `this` back to the callbacks on later reads, so the decoder must stay at
    // one address.
    m_File = sf_open_virtual(&memory, SFM_READ, &info, this);
    if (!m_File) Fail("{}", sf_strerror(nullptr));
    if (info.channels > 2) {
        // A constructor that throws runs no destructor, so the file is closed here.
        sf_close(m_File);
        Fail("It has {} channels", info.channels);
    }
    m_Rate = info.samplerate;
    m_Channels = info.channels;
}

Decoder::~Decoder() { sf_close(m_File); }

std::vector<float> Decoder::Read(int frames, bool loop) {
    std::vector<float> samples(static_cast<std::size_t>(frames) * m_Channels);
    const auto readFrom = [&](sf_count_t done) {
        return sf_readf_float(m_File, &samples[done * m_Channels], frames - done);
    };
    sf_count_t done = readFrom(0);
    // Rewinds as often as needed: 3000 looped frames fill a request for 8192 as 3000 + 3000 +
    // 2192.
    while (loop && done < frames && sf_seek(m_File, 0, SEEK_SET) == 0) {
        const sf_count_t more = readFrom(done);
        // A file without frames would otherwise loop forever.
        if (more <= 0) break;
        done += more;
    }
    samples.resize(done * m_Channels);
    return samples;
}

}  // namespace Quenby
