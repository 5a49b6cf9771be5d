#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace Quenby {

/// Reads the samples of a sound file in memory, bit by bit.
class Decoder {
public:
    /// Raises an Error for bytes that are no mono or stereo sound file.
    explicit Decoder(std::shared_ptr<const std::string> bytes);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    int Rate() const { return m_Rate; }
    int Channels() const { return m_Channels; }
    /// The next frames, interleaved. Without `loop`, fewer than asked for at the end and none after it.
    std::vector<float> Read(int frames, bool loop);

private:
    std::shared_ptr<const std::string> m_Bytes;
    std::int64_t m_Offset = 0;
    sf_private_tag* m_File = nullptr;
    int m_Rate = 0;
    int m_Channels = 0;
};

}  // namespace Quenby
