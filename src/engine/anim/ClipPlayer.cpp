/*
 * Plays clips on objects: one system per world steps the enabled players, and a forward step moves
 * the clip's time, shows the tracks at that moment and then fires the events it has passed. Begin
 * and ShowEnd load a clip, which looks up its target objects once, and jump to a moment through
 * SetClipTime. Showing and firing can run game code that stops or reloads this same player. Stops
 * and jumps therefore raise m_Take, and a step that finds it changed gives up.
 */
#include "engine/anim/ClipPlayer.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Serialize.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Quenby {

/// Steps the enabled players of a world.
class ClipPlayers : public Tracked {
public:
    ClipPlayers() { World::Current().AddSystem(Phase::Animation, {this, &ClipPlayers::Update}); }

    List<Ref<ClipPlayer>> enabled;

private:
    void Update() {
        // Loops over a copy, since the game code run by a step may enable or disable players. One
        // disabled meanwhile is still visited, but it has been stopped, so Advance returns at
        // once.
        for (const Ref<ClipPlayer>& player : List(enabled)) {
            // A clip that does not fit its object would fail again in every frame.
            if (player && !RunGuarded(player.Get(), [&] { player->Advance(); }) && player) player->Stop();
        }
    }
};

namespace {

Ref<Object> Resolve(Object& root, const std::string& path) {
    return path.empty() || path == "." ? Ref<Object>(root) : root.Find(path);
}

/// The last key at or before `time`; nullptr before the first.
template <class T>
const Keyframe<T>* KeyInForce(const List<Keyframe<T>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    return next == keys.begin() ? nullptr : &next[-1];
}

void SetAlpha(Object& object, float alpha) {
    auto* graphic = object.TryGet<Graphic>();
    if (graphic && !object.TryGet<CanvasGroup>()) {
        graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
    } else {
        object.GetOrAdd<CanvasGroup>().SetAlpha(alpha);
    }
}

void Fire(Object& root, const ClipEvent& event) {
    const Ref<Object> object = Resolve(root, event.child);
    if (!object) Fail("The clip event {} is for the child \"{}\", which is not there", event.call, event.child);

    const auto callOn = [&event](const ClassInfo& info, void* self) {
        const MethodInfo* method = info.FindMethod(event.call, event.with.IsNull() ? 0 : 1);
        if (!method) return false;
        std::shared_ptr<void> argument;
        if (!method->parameters.empty()) {
            const Type& type = method->parameters.front()();
            argument = type.create();
            ReadValue(type, argument.get(), event.with);
        }
        void* const arguments[] = {argument.get()};
        info.Invoke(self, *method, arguments);
        return true;
    };
    // Copied before the first call, because a called method may add or remove components.
    List<Ref<Component>> components;
    for (const auto& component : object->Components()) components.push_back(component.get());
    bool heard = false;
    for (const Ref<Component>& component : components) {
        // The cast yields the address of the complete object, which can differ from that of its
        // Component base.
        if (component) heard |= callOn(component->GetClass(), dynamic_cast<void*>(component.Get()));
    }
    if (!heard) Fail("No component has a method {} for the clip event", event.call);
}

}  // namespace

void ClipPlayer::Describe(Class<ClipPlayer, Component>& c) {
    c.Field("playOnEnable", &ClipPlayer::m_PlayOnEnable)
        .Field("speed", &ClipPlayer::m_Speed)
        .Method("Stop", &ClipPlayer::Stop)
        .Method("SetSpeed", &ClipPlayer::SetSpeed);
}

void ClipPlayer::OnEnable() {
    // Has to come before PlayDefault: Load takes a player that is not on this list for a disabled
    // one.
    PerWorld<ClipPlayers>().enabled.push_back(this);
    m_StartFrame = Time::Frame();
    // A clip asked for while disabled takes the place of the default one. The exchange stands
    // first so that the request is used up even when playOnEnable is off.
    if (!std::exchange(m_Requested, false) && m_PlayOnEnable) PlayDefault();
}

void ClipPlayer::OnDisable() {
    PerWorld<ClipPlayers>().enabled.Remove(this);
    Stop();
}

void ClipPlayer::Stop() {
    m_Playing = false;
    m_Requested = false;
    ++m_Take;
}

void ClipPlayer::Load(Shared<Clip> clip) {
    Stop();
    // Puts pushed objects back to rest before the record of them goes. Otherwise an object resting
    // at 100 and pushed by 30 would enter the next clip with 130 as its rest.
    for (const Displacement& displacement : List(m_Displacements)) {
        if (displacement.object) Displace(*displacement.object, Vec2(0));
    }
    m_Displacements.clear();
    m_Requested = !PerWorld<ClipPlayers>().enabled.Contains(this);
    m_StartFrame = Time::Frame();
    m_Time = 0;
    m_Current = std::move(clip);
    m_Targets.clear();
    if (!m_Current) return;
    for (const Clip::Track& track : m_Current->Tracks()) {
        // A missing object still takes its place in the list, because Show pairs tracks and
        // targets by index.
        m_Targets.push_back(Resolve(GetObject(), track.path));
        if (!m_Targets.back())
            LogError("{}: the clip {} has a track for \"{}\", which is not there", Label(), m_Current->Name(),
                     track.path);
    }
}

void ClipPlayer::Begin(Shared<Clip> clip) {
    Load(std::move(clip));
    // Set before the frame is shown: showing can run game code that stops the player, and that
    // must not be undone here.
    m_Playing = static_cast<bool>(m_Current);
    SetClipTime(m_Speed < 0 ? CurrentClipLength() : 0);
}

void ClipPlayer::ShowEnd(Shared<Clip> clip) {
    Load(std::move(clip));
    SetClipTime(CurrentClipLength());
}

void ClipPlayer::SetClipTime(float seconds) {
    if (!m_Current) return;
    ++m_Take;
    m_Time = std::clamp(seconds, 0.f, m_Current->Length());
    // An event exactly at this time is still to come, so one at 0 fires with the first forward
    // step after Begin.
    SkipEventsBefore(m_Time);
    Show();
}

void ClipPlayer::SkipEventsBefore(float time) {
    const List<ClipEvent>& events = m_Current->Events();
    m_NextEvent = static_cast<int>(std::ranges::lower_bound(events, time, {}, &ClipEvent::at) - events.begin());
}

void ClipPlayer::Advance() {
    const float step = Time::Delta() * m_Speed;
    if (!m_Playing || step == 0 || m_StartFrame == Time::Frame()) return;
    const float length = m_Current->Length();
    // A loop of length 0 has no remainder to wrap to, so it ends like a clip that does not loop.
    const bool loops = m_Current->Loops() && length > 0;
    const float time = m_Time + step;

    if (step < 0) {
        m_Playing = loops || time > 0;
        // glm::mod takes the sign of the length, unlike fmod: -0.25 in a clip of 2 s becomes 1.75.
        SetClipTime(loops ? glm::mod(time, length) : time);
        return;
    }
    if (time < length) {
        MoveTo(time);
    } else if (loops) {
        // In a clip of 2 s, a step from 1.9 to 2.2 first fires what is left up to 2, then starts
        // over and fires what lies up to 0.2.
        if (!MoveTo(length)) return;
        m_NextEvent = 0;
        MoveTo(std::fmod(time, length));
    } else {
        // It has ended by the time of its last events, so that their handlers can play it again.
        m_Playing = false;
        if (MoveTo(length)) OnClipEnded();
    }
}

bool ClipPlayer::MoveTo(float time) {
    const int take = m_Take;
    const Shared<Clip> clip = m_Current;
    m_Time = time;
    Show();
    while (take == m_Take && clip->Events().HasIndex(m_NextEvent) && clip->Events()[m_NextEvent].at <= time) {
        // The index moves on before the handler runs, so a failing event is not repeated and a
        // jump made by the handler keeps the index it has set.
        RunGuarded(this, [&] { Fire(GetObject(), clip->Events()[m_NextEvent++]); });
    }
    return take == m_Take;
}

void ClipPlayer::Show() {
    const int take = m_Take;
    const Shared<Clip> clip = m_Current;
    // Switching an object runs game code, which may take this player over.
    for (int i = 0; i < clip->Tracks().Count() && take == m_Take; ++i) {
        Object* object = m_Targets[i].Get();
        if (!object) continue;
        const Clip::Track& track = clip->Tracks()[i];
        // At a rate of 4, 0.9 s shows as floor(3.6) / 4 = 0.75 s. Sprites and switches below go by
        // the exact time.
        const float time = track.rate > 0 ? std::floor(m_Time * track.rate) / track.rate : m_Time;
        for (const Clip::Channel& channel : track.channels) ShowChannel(*object, channel, time);
        if (!track.sprite.empty()) {
            const auto* key = KeyInForce(track.sprite, m_Time);
            object->Get<Image>()->SetSprite((key ? *key : track.sprite.front()).value);
        }
        if (!track.active.empty()) {
            const auto* key = KeyInForce(track.active, m_Time);
            const bool active = key ? key->value : !track.active.front().value;
            if (active != object->ActiveSelf()) object->SetActive(active);
        }
    }
}

void ClipPlayer::ShowChannel(Object& object, const Clip::Channel& channel, float time) {
    using Property = Clip::Property;
    const Vec4 value = channel.At(time);
    switch (channel.property) {
        case Property::Position:
            object.SetAnchoredPosition(value);
            // The position is absolute, so an earlier push no longer counts. With position 100 and
            // offset 5 in one track, the object stands at 105 in frame after frame instead of
            // drifting.
            std::erase_if(m_Displacements, [&](const Displacement& old) { return old.object == &object; });
            break;
        case Property::Offset: Displace(object, value); break;
        case Property::Angle: object.SetAngle(value.x); break;
        case Property::Scale: object.SetScale(Vec2(value)); break;
        case Property::Size: object.SetSize(value); break;
        case Property::Color: object.Get<Graphic>()->SetColor({value.r, value.g, value.b, value.a}); break;
        case Property::Alpha: SetAlpha(object, value.x); break;
        case Property::Fill: object.Get<Image>()->SetFillAmount(value.x); break;
        case Property::Material: object.Get<Graphic>()->GetMaterial()->SetFloat(channel.parameter, value.x); break;
    }
}

void ClipPlayer::Displace(Object& object, Vec2 offset) {
    auto known = std::ranges::find_if(m_Displacements, [&](const Displacement& old) { return old.object == &object; });
    if (known == m_Displacements.end()) known = m_Displacements.insert(known, {object});
    // If something else has moved the object, its rest has moved with it.
    if (object.AnchoredPosition() != known->rest + known->offset)
        known->rest = object.AnchoredPosition() - known->offset;
    // An object pushed by 30 from 100 and then moved by other code to 150 now has its rest at 120;
    // an offset of 40 puts it at 160.
    known->offset = offset;
    object.SetAnchoredPosition(known->rest + offset);
}

}  // namespace Quenby
