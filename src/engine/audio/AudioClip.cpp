/*
 * Builds a clip from its meta and reads the encoded payload on demand, keeping it only while some
 * player holds it.
 */
#include "engine/audio/AudioClip.h"

namespace Quenby {

AudioClip::AudioClip(ResourceSource source)
    : Resource(std::move(source.name)),
      m_Length(source.meta["seconds"].AsFloat()),
      m_ReadBytes(std::move(source.readBytes)) {}

std::shared_ptr<const std::string> AudioClip::Payload() const {
    auto payload = m_Payload.lock();
    if (!payload) m_Payload = payload = std::make_shared<const std::string>(m_ReadBytes());
    return payload;
}

}  // namespace Quenby
