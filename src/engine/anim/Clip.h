#pragma once

#include <string>

#include "engine/assets/Resource.h"
#include "engine/scene/Class.h"
#include "engine/tween/Ease.h"

namespace Quenby {

class Sprite;

/// Values by time, as written. A time may name the ease that leads up to it: `{0: 0, 1.5 OutBack: 30}`.
template <class T>
using KeyMap = OrderedMap<std::string, T>;

/// What a clip does to one object, as written.
struct TrackData {
    /// For keys that name none.
    Ease ease = Ease::Linear;
    /// How many times a second its gradual changes show; 0 for every frame. A slow drift shows no steps at a few a
    /// second, and costs a few pictures a second rather than every frame's.
    float rate = 0;
    KeyMap<Vec2> position;  ///< anchored
    KeyMap<Vec2> offset;    ///< from where the object rests
    KeyMap<float> angle;
    KeyMap<float> scale;
    KeyMap<Vec2> scaleXY;
    KeyMap<Vec2> size;
    KeyMap<float> alpha;  ///< of its canvas group, else of its graphic, else of a group that is added
    KeyMap<Color> color;
    KeyMap<float> fill;
    KeyMap<bool> active;  ///< before the first key, the opposite of it
    KeyMap<Shared<Sprite>> sprite;
    OrderedMap<std::string, KeyMap<float>> material;

    static void Describe(Class<TrackData>& c);
};

/// A call of a described method, on every component of the animated object (or of a child) that has it.
struct ClipEvent {
    float at = 0;
    std::string call;
    /// The argument, for a method that takes one.
    Value with;
    std::string child;

    static void Describe(Class<ClipEvent>& c);
};

/// A clip as written, and the meta of its resource. See docs/animation.md.
struct ClipData {
    /// 0 stands for the time of the last key or event.
    float length = 0;
    bool loop = false;
    /// By the path of a child; "." is the animated object itself.
    OrderedMap<std::string, TrackData> tracks;
    List<ClipEvent> events;

    static void Describe(Class<ClipData>& c);
};

/// One key of a clip, ready to be played.
template <class T>
struct Keyframe {
    float time = 0;
    Ease ease = Ease::Linear;
    T value{};
};

/// Keyframed changes to an object and its children, with events. An Animation or an Animator plays it.
class Clip : public Resource {
public:
    static constexpr std::string_view kKind = "clip";

    enum class Property { Position, Offset, Angle, Scale, Size, Color, Alpha, Fill, Material };
    /// The keys of one property that changes gradually.
    struct Channel {
        Property property;
        List<Keyframe<Vec4>> keys;
        std::string parameter;

        Vec4 At(float time) const;
    };
    struct Track {
        std::string path;
        /// Steps a second of its channels, or 0.
        float rate = 0;
        List<Channel> channels;
        List<Keyframe<bool>> active;
        List<Keyframe<Shared<Sprite>>> sprite;
    };

    explicit Clip(ResourceSource source);
    /// Raises an Error for a key that is not a time with an optional ease, or an event outside the clip.
    Clip(std::string name, const ClipData& data);

    float Length() const { return m_Length; }
    bool Loops() const { return m_Loop; }
    const List<Track>& Tracks() const { return m_Tracks; }
    /// By rising time.
    const List<ClipEvent>& Events() const { return m_Events; }

private:
    float m_Length = 0;
    bool m_Loop = false;
    List<Track> m_Tracks;
    List<ClipEvent> m_Events;
};

}  // namespace Quenby
