#pragma once

#include "engine/assets/Resource.h"

namespace Quenby {

/// A sound or a piece of music. The payload is Ogg Vorbis or WAV and the meta is `{"seconds": 1.5}`.
/// It is decoded bit by bit while it sounds, so holding one costs next to nothing.
class AudioClip : public Resource {
public:
    static constexpr std::string_view kKind = "sound";

    explicit AudioClip(ResourceSource source);

    /// In seconds.
    float Length() const { return m_Length; }
    /// The encoded file, shared among all who are playing it. Raises an Error when it cannot be read.
    std::shared_ptr<const std::string> Payload() const;

private:
    float m_Length;
    std::function<std::string()> m_ReadBytes;
    mutable std::weak_ptr<const std::string> m_Payload;
};

}  // namespace Quenby
