/*
 * Turns a written clip into sorted keyframes that can be sampled at any moment. The constructor
 * runs one reader over the tracks; it stores gradual properties as channels of Vec4 keys, keeps
 * switches and sprites as lists of their own, and notes the latest key time on the way. That time
 * and the sorted events give the length when none is written, and the events are then checked
 * against it.
 */
#include "engine/anim/Clip.h"

#include <charconv>

#include "engine/base/Error.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Serialize.h"

namespace Quenby {
namespace {

/// Reads "1.5" or "1.5 OutBack".
template <class T>
Keyframe<T> ParseKey(std::string_view text, Ease ease, T value) {
    float time = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), time);
    // from_chars also accepts "inf" and "nan", which would upset the sorting and the length, hence
    // the test for a finite time.
    if (problem != std::errc() || !std::isfinite(time) || time < 0) Fail("The key \"{}\" is not a time", text);
    std::string_view easeName(end, text.data() + text.size());
    if (easeName.empty()) return {time, ease, std::move(value)};

    // For "1.5 OutBack" this leaves "OutBack". After nothing but spaces the search returns npos,
    // which min cuts to the length, so that remove_prefix does not run past the end.
    easeName.remove_prefix(std::min(easeName.size(), easeName.find_first_not_of(' ')));
    for (const Enumerator& known : EnumeratorsOf(ease)) {
        if (known.name == easeName) return {time, static_cast<Ease>(known.value), std::move(value)};
    }
    Fail("The key \"{}\" names an unknown ease", text);
}

/// Makes a clip's tracks out of the written ones, and notes the latest time in them.
class TrackReader {
public:
    float LastTime() const { return m_LastTime; }

    Clip::Track Read(const std::string& path, const TrackData& data) {
        using enum Clip::Property;
        if (data.rate < 0) Fail("The track \"{}\" has a rate below 0", path);
        Clip::Track track{.path = path,
                          .rate = data.rate,
                          .active = ReadKeys<bool>(data.active, data.ease),
                          .sprite = ReadKeys<Shared<Sprite>>(data.sprite, data.ease)};
        // A property without keys gets no channel, and Channel::At relies on that: it reads the
        // first key without asking.
        const auto add = [&](Clip::Property property, const auto& keys, const std::string& parameter = {}) {
            if (!keys.empty()) track.channels.push_back({property, ReadKeys<Vec4>(keys, data.ease), parameter});
        };
        // In the order in which they are applied: an offset counts from the position, an alpha overrides a colour's.
        add(Position, data.position);
        add(Offset, data.offset);
        add(Angle, data.angle);
        add(Scale, data.scale);
        // Where a track has both spellings, this channel is applied after the one above and wins.
        add(Scale, data.scaleXY);
        add(Size, data.size);
        add(Color, data.color);
        add(Alpha, data.alpha);
        add(Fill, data.fill);
        for (const auto& [parameter, keys] : data.material) add(Material, keys, parameter);
        return track;
    }

private:
    // A single number fills the four parts, so that a scale of 2 reaches the object as (2, 2).
    static Vec4 Stored(float value) { return Vec4(value); }
    static Vec4 Stored(Vec2 value) { return {value, 0, 0}; }
    static Vec4 Stored(Color value) { return {value.r, value.g, value.b, value.a}; }
    static bool Stored(bool value) { return value; }
    static Shared<Sprite> Stored(Shared<Sprite> value) { return value; }

    template <class T, class Written>
    List<Keyframe<T>> ReadKeys(const KeyMap<Written>& written, Ease ease) {
        List<Keyframe<T>> keys;
        for (const auto& [text, value] : written) {
            keys.push_back(ParseKey<T>(text, ease, Stored(value)));
            m_LastTime = std::max(m_LastTime, keys.back().time);
        }
        // Keys for the same time, such as "1" and "1.0", keep their order: the value runs up to
        // the first and jumps to the second.
        std::ranges::stable_sort(keys, {}, &Keyframe<T>::time);
        return keys;
    }

    float m_LastTime = 0;
};

}  // namespace

void TrackData::Describe(Class<TrackData>& c) {
    c.Field("ease", &TrackData::ease)
        .Field("rate", &TrackData::rate)
        .Field("position", &TrackData::position)
        .Field("offset", &TrackData::offset)
        .Field("angle", &TrackData::angle)
        .Field("scale", &TrackData::scale)
        .Field("scaleXY", &TrackData::scaleXY)
        .Field("size", &TrackData::size)
        .Field("alpha", &TrackData::alpha)
        .Field("color", &TrackData::color)
        .Field("fill", &TrackData::fill)
        .Field("active", &TrackData::active)
        .Field("sprite", &TrackData::sprite)
        .Field("material", &TrackData::material);
}

void ClipEvent::Describe(Class<ClipEvent>& c) {
    c.Field("at", &ClipEvent::at)
        .Field("call", &ClipEvent::call)
        .Field("with", &ClipEvent::with)
        .Field("child", &ClipEvent::child);
}

void ClipData::Describe(Class<ClipData>& c) {
    c.Field("length", &ClipData::length)
        .Field("loop", &ClipData::loop)
        .Field("tracks", &ClipData::tracks)
        .Field("events", &ClipData::events);
}

Vec4 Clip::Channel::At(float time) const {
    // The first key after `time`, so it lies later than the key before it and the division below
    // is not by 0. With linear keys 0: 0 and 2: 10, 0.5 s gives 0 + 10 * 0.25 = 2.5.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Vec4>::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe<Vec4>& last = next[-1];
    // Not glm::mix, which wobbles between two equal values and would have a still picture drawn again.
    return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

Clip::Clip(ResourceSource source) : Clip(source.name, FromValue<ClipData>(source.meta, {.refuseUnknown = true})) {}

Clip::Clip(std::string name, const ClipData& data)
    : Resource(std::move(name)), m_Loop(data.loop), m_Events(data.events) {
    TrackReader reader;
    for (const auto& [path, track] : data.tracks) m_Tracks.push_back(reader.Read(path, track));
    // The player steps through the events by a rising index and searches them by time. Events at
    // the same time fire in written order.
    std::ranges::stable_sort(m_Events, {}, &ClipEvent::at);

    // Needs the sorted events, whose last is the latest. Keys up to 1.5 s and an event at 2 s make
    // 2 s; a written length wins even where keys lie beyond it.
    m_Length = data.length > 0 ? data.length : std::max(reader.LastTime(), m_Events.empty() ? 0 : m_Events.back().at);
    for (const ClipEvent& event : m_Events) {
        if (event.at < 0 || event.at > m_Length) {
            Fail("The event {} at {} s lies outside the clip {}", event.call, event.at, Name());
        }
    }
}

}  // namespace Quenby
