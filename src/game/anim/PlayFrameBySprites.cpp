/*
 * Shows a list of sprites one by one on an Image, in a coroutine that waits between frames. Play
 * stops any earlier run, then AnimStart waits out the delay, awaits the chosen playing order and
 * applies the end type. A negative repeat count keeps the playing going, so the end type is then
 * not reached.
 */
#include "game/anim/PlayFrameBySprites.h"

namespace Quenby {

void PlayFrameBySprites::Describe(Class<PlayFrameBySprites, Component>& c) {
    c.Field("m_SpriteList", &PlayFrameBySprites::m_SpriteList)
        .Field("m_PlayType", &PlayFrameBySprites::m_PlayType)
        .Field("m_EndType", &PlayFrameBySprites::m_EndType)
        .Field("m_PlaySpd", &PlayFrameBySprites::m_PlaySpd)
        .Field("m_PlayOnEnable", &PlayFrameBySprites::m_PlayOnEnable)
        .Field("m_Delay", &PlayFrameBySprites::m_Delay)
        .Field("m_RepeatTime", &PlayFrameBySprites::m_RepeatTime)
        .Method("Play", &PlayFrameBySprites::Play)
        .Method("Stop", &PlayFrameBySprites::Stop);
}

void PlayFrameBySprites::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void PlayFrameBySprites::Play() {
    if (!m_MyImage) m_MyImage = Get<Image>();
    Stop();
    StartRoutine(AnimStart());
}

Routine PlayFrameBySprites::AnimStart() {
    if (m_Delay > 0) {
        m_MyImage->SetEnabled(false);
        co_await Seconds{m_Delay};
        m_MyImage->SetEnabled(true);
    }
    // Without the count test, an empty list repeated endlessly would loop without waiting.
    // PingPong needs a second sprite to move to. A list that is too short goes straight to End.
    if (m_PlayType == PlayFrameType::Forward && m_SpriteList.Count() >= 1) co_await PlayForward();
    if (m_PlayType == PlayFrameType::PingPong && m_SpriteList.Count() >= 2) co_await PlayPingPong();
    End();
}

Routine PlayFrameBySprites::PlayForward() {
    // Only a positive count goes down: -1 stays -1, and 0 shows nothing.
    for (int passes = m_RepeatTime; passes != 0; passes -= passes > 0) {
        for (int i = 0; i < m_SpriteList.Count(); ++i) {
            m_MyImage->SetSprite(m_SpriteList[i]);
            co_await Seconds{m_PlaySpd};
        }
    }
}

Routine PlayFrameBySprites::PlayPingPong() {
    int position = 0, direction = 1;
    for (int bounces = m_RepeatTime; bounces != 0; position += direction) {
        m_MyImage->SetSprite(m_SpriteList[position]);
        // The turn is made while an end sprite is showing, so it isn't shown twice. Three sprites
        // with two bounces give 0, 1, 2, 1, 0.
        if (!m_SpriteList.HasIndex(position + direction)) {
            direction = -direction;
            bounces -= bounces > 0;
        }
        co_await Seconds{m_PlaySpd};
    }
}

void PlayFrameBySprites::End() {
    if (m_EndType == PlayFrameEndType::Destroy) GetObject().Destroy();
    if (m_EndType == PlayFrameEndType::Disable) GetObject().SetActive(false);
}

}  // namespace Quenby
