#include "pack/TapTargets.h"

#include <cairo.h>

#include <algorithm>
#include <map>

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "pack/Schema.h"

namespace Quenby::Pack {
namespace {

/// Where a room keeps its close-ups, which are screens of their own.
constexpr std::string_view kCloseUpParent = "Pop";
/// The smaller side of a hit box, in units, that a fingertip meets reliably.
constexpr float kLeast = 60;
/// How far past its picture, grown to the least size, a hit box may reach, in units and as a share of the picture's
/// size: a finger aims at the picture.
constexpr float kSlack = 30;
constexpr float kSlackShare = 0.25f;
/// A hit box that meets less than this share of its picture is mostly somewhere else.
constexpr float kLeastOnPicture = 0.5f;
/// The share of a target's face that a target above it may cover before the one below is hard to reach.
constexpr float kMostHidden = 0.34f;
/// A target that covers this share of its room or close-up is a state of the whole screen.
constexpr float kWholeScreen = 0.9f;
/// A target of which less than one part in this many is in sight is hidden by pictures, not by taps.
constexpr int kLeastInSight = 10;
/// The spacing, in units, of the points at which targets are compared.
constexpr float kStep = 4;

float Area(const Rect& rect) {
    const Vec2 size = glm::max(rect.Size(), Vec2(0));
    return size.x * size.y;
}

Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
Rect Around(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
bool IsEmpty(const Rect& rect) { return Area(rect) <= 0; }

/// "49 × 83", with the sizes as a designer measures them.
std::string SizeText(const Rect& rect) { return fmt::format("{:.0f} × {:.0f}", rect.Size().x, rect.Size().y); }

/// The pixels of a layer's picture that are solid enough to be seen as the thing: its faint shadow or glow is not
/// where a player aims.
class Solid {
public:
    static constexpr std::uint32_t kSolidAlpha = 128;

    explicit Solid(const std::string& file) {
        cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
            m_Width = cairo_image_surface_get_width(surface);
            m_Height = cairo_image_surface_get_height(surface);
            const unsigned char* bytes = cairo_image_surface_get_data(surface);
            const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
            m_Sums.assign(std::size_t(m_Width + 1) * std::size_t(m_Height + 1), 0);
            for (int y = 0; y < m_Height; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + y * stride);
                for (int x = 0; x < m_Width; ++x) {
                    const bool isSolid = row[x] >> 24 >= kSolidAlpha;
                    At(x + 1, y + 1) = At(x, y + 1) + At(x + 1, y) - At(x, y) + isSolid;
                    if (!isSolid) continue;
                    m_Bounds =
                        m_Count++ ? Rect{glm::min(m_Bounds.min, Vec2(x, y)), glm::max(m_Bounds.max, Vec2(x + 1, y + 1))}
                                  : Rect{Vec2(x, y), Vec2(x + 1, y + 1)};
                }
            }
        }
        cairo_surface_destroy(surface);
    }

    bool IsRead() const { return m_Width > 0; }
    Vec2 Size() const { return {m_Width, m_Height}; }
    /// Counted in pixels from the top left.
    int Count() const { return m_Count; }
    const Rect& Bounds() const { return m_Bounds; }
    int CountIn(Rect pixels) const {
        const auto clamp = [this](float value, int most) { return std::clamp(int(std::lround(value)), 0, most); };
        const int x0 = clamp(pixels.min.x, m_Width), x1 = clamp(pixels.max.x, m_Width);
        const int y0 = clamp(pixels.min.y, m_Height), y1 = clamp(pixels.max.y, m_Height);
        if (x0 >= x1 || y0 >= y1) return 0;
        return int(Sum(x1, y1) - Sum(x0, y1) - Sum(x1, y0) + Sum(x0, y0));
    }

    /// Each picture is read once in a run, whichever chapter asks.
    static const Solid& Of(const std::string& file) {
        static std::mutex mutex;
        static std::map<std::string, std::unique_ptr<Solid>> known;
        const std::scoped_lock lock(mutex);
        auto& solid = known[file];
        if (!solid) solid = std::make_unique<Solid>(file);
        return *solid;
    }

private:
    std::int64_t& At(int x, int y) { return m_Sums[std::size_t(y) * std::size_t(m_Width + 1) + std::size_t(x)]; }
    std::int64_t Sum(int x, int y) const { return m_Sums[std::size_t(y) * std::size_t(m_Width + 1) + std::size_t(x)]; }

    int m_Width = 0, m_Height = 0, m_Count = 0;
    Rect m_Bounds;
    std::vector<std::int64_t> m_Sums;
};

/// A picture on screen, and what of it is solid.
struct Piece {
    Rect rect;
    /// Nullptr for a picture that is not a layer of a drawing, which counts as solid all over.
    const Solid* solid = nullptr;
    /// What a mask above lets be seen of it.
    Rect clip = rect;

    /// The solid part of a rectangle of the screen, in pixels of the picture.
    Rect ToPixels(const Rect& area) const {
        const Vec2 scale = solid->Size() / glm::max(rect.Size(), Vec2(1));
        return {Vec2(area.min.x - rect.min.x, rect.max.y - area.max.y) * scale,
                Vec2(area.max.x - rect.min.x, rect.max.y - area.min.y) * scale};
    }
    Rect SolidBounds() const {
        if (!solid) return Overlap(rect, clip);
        const Vec2 scale = rect.Size() / glm::max(solid->Size(), Vec2(1));
        const Rect& b = solid->Bounds();
        const Rect bounds{Vec2(rect.min.x + b.min.x * scale.x, rect.max.y - b.max.y * scale.y),
                          Vec2(rect.min.x + b.max.x * scale.x, rect.max.y - b.min.y * scale.y)};
        return Overlap(bounds, clip);
    }
    /// How much of it is solid, and how much of that lies in `area`, in pixels of the picture.
    std::pair<float, float> SolidIn(const Rect& area) const {
        const Rect seen = Overlap(rect, clip);
        if (!solid) return {Area(seen), Area(Overlap(seen, area))};
        return {float(solid->CountIn(ToPixels(seen))), float(solid->CountIn(ToPixels(Overlap(seen, area))))};
    }
};

/// The picture file of a layer, found through the drawing that the layer belongs to.
const Solid* SolidOf(const Draft& draft) {
    if (!draft.layer || draft.layer->picture.empty()) return nullptr;
    for (const Draft* above = &draft; above; above = above->parent) {
        const Drawing* art = above->art;
        if (!art || art->layers.Count() == 0) continue;
        const Layer* first = &art->layers[0];
        if (draft.layer < first || draft.layer >= first + art->layers.Count()) continue;
        const Solid& solid = Solid::Of(art->folder + "/" + draft.layer->picture);
        return solid.IsRead() && solid.Count() > 0 ? &solid : nullptr;
    }
    return nullptr;
}

/// What the compiled components of one object take and show.
struct Surface {
    /// Whether something of it takes hits, and the box where it does.
    std::optional<Rect> hit;
    /// What of it is drawn.
    std::optional<Piece> drawn;
    /// It has a component that answers input.
    bool answers = false;
};

/// Whether a component of the class takes a tap, a press or a drag. Asked of a component made for the question, since
/// input finds its handlers by the interfaces that they derive from.
bool AnswersInput(const ClassInfo& info) {
    static std::mutex mutex;
    static std::map<const ClassInfo*, bool> known;
    const std::scoped_lock lock(mutex);
    if (const auto found = known.find(&info); found != known.end()) return found->second;
    bool answers = false;
    if (info.create) {
        const std::unique_ptr<Component> component(info.create());
        answers = dynamic_cast<PointerClickHandler*>(component.get()) ||
                  dynamic_cast<PointerDownHandler*>(component.get()) || dynamic_cast<DragHandler*>(component.get());
    }
    return known[&info] = answers;
}

bool IsOn(const Value& fields, std::string_view name, bool usual) {
    const Value* value = fields.Find(name);
    return value && value->IsBool() ? value->AsBool() : usual;
}

/// The four numbers of a compiled vector, or zeros.
Vec4 Four(const Value* value) {
    Vec4 four{0};
    if (!value || !value->IsArray()) return four;
    for (std::size_t i = 0; i < std::min<std::size_t>(4, value->AsArray().size()); ++i)
        four[int(i)] = value->AsArray()[i].AsFloat();
    return four;
}

bool HasClass(const Value& object, std::string_view name) {
    const Value* components = object.Find("components");
    return components && std::ranges::any_of(components->AsArray(), [name](const Value& component) {
               return component["class"].AsString() == name;
           });
}

/// `clip` is what the masks above it let through, of hits as of pictures.
Surface SurfaceOf(const Draft& draft, const Value& object, const Rect& clip) {
    Surface surface;
    const Value* components = object.Find("components");
    if (!components) return surface;
    for (const Value& component : components->AsArray()) {
        const ClassInfo* info = FindClass(component["class"].AsString());
        const Value& fields = component["fields"];
        if (!info || !IsOn(fields, "enabled", true)) continue;
        if (!IsKindOf(*info, "Graphic")) {
            surface.answers |= AnswersInput(*info);
            continue;
        }
        const Vec4 color = fields.Find("color") ? Four(fields.Find("color")) : Vec4(1);
        const bool hasPicture = IsKindOf(*info, "Image") ? fields.Find("sprite") && fields["sprite"].IsString() &&
                                                               !fields["sprite"].AsString().empty()
                                                         : true;
        if (color.a > 0 && hasPicture) surface.drawn = Piece{draft.rect, SolidOf(draft), clip};
        if (!IsOn(fields, "raycast", true)) continue;
        const float padding = fields.Find("hitPadding") ? fields["hitPadding"].AsFloat() : 0;
        const Vec4 insets = Four(fields.Find("hitInsets")) - padding;
        const Rect hit =
            Overlap({draft.rect.min + Vec2(insets[0], insets[3]), draft.rect.max - Vec2(insets[2], insets[1])}, clip);
        if (IsEmpty(hit)) continue;
        surface.hit = surface.hit ? Around(*surface.hit, hit) : hit;
    }
    return surface;
}

/// The objects that content switches on and off, by the component that does it. A field of references switches
/// them on when its name says "True" or "Show" and off when it says "False" or "Hide"; an event does it by SetActive.
/// One that stops an object taking hits ("RayCastFalse") takes it away as a target as surely as hiding it.
class Switches {
public:
    /// `roots` are the objects of the rooms and close-ups, whose being open is no matter of switches.
    Switches(const Value& objects, const std::set<int>& roots) : m_Objects(objects), m_Roots(roots) {
        int record = 0;
        for (std::size_t index = 0; index < objects.AsArray().size(); ++index) {
            const Value* components = objects.AsArray()[index].Find("components");
            for (const Value& component : components ? components->AsArray() : Value::Array()) {
                if (const ClassInfo* info = FindClass(component["class"].AsString()))
                    Read(component["fields"], *info, record);
                m_Owners.push_back(int(index));
                ++record;
            }
        }
    }

    /// The object and those above it, up to its room or close-up; and which of them start hidden.
    std::pair<std::vector<int>, std::vector<int>> PathOf(int object) const {
        std::vector<int> path, asleep;
        for (int step = object; step >= 0 && !m_Roots.contains(step);
             step = m_Objects.AsArray()[step]["parent"].AsInt()) {
            path.push_back(step);
            if (!IsOn(m_Objects.AsArray()[step]["fields"], "active", true)) asleep.push_back(step);
        }
        return {path, asleep};
    }

    /// Whether the object can come on screen only after one of the components `gone` has run: each that shows it is
    /// one of them, or is on something that itself comes only after one of them.
    bool ComesAfter(int object, const std::set<int>& gone, int depth = 0) const {
        constexpr int kDeepest = 8;
        const std::vector<int> asleep = PathOf(object).second;
        const std::set<int> shows = Of(asleep, true);
        if (shows.empty() || depth > kDeepest) return false;
        return std::ranges::all_of(shows, [&](int record) {
            return gone.contains(record) || ComesAfter(m_Owners[std::size_t(record)], gone, depth + 1);
        });
    }

    /// The components that switch on, or off, any of these objects.
    std::set<int> Of(const std::vector<int>& objects, bool on) const {
        std::set<int> records;
        const auto& by = on ? m_On : m_Off;
        for (const int object : objects) {
            if (const auto found = by.find(object); found != by.end())
                records.insert(found->second.begin(), found->second.end());
        }
        return records;
    }

private:
    void Read(const Value& fields, const ClassInfo& info, int record) {
        if (!fields.IsObject()) return;
        for (const auto& [name, value] : fields.AsObject()) {
            const FieldInfo* field = info.FindField(name);
            if (!field) continue;
            const Type* type = &field->type();
            while (type->kind == Type::Kind::List) type = &type->element();
            // An open lock takes no more input: its triggers go when it shows what it opened.
            const bool isTrigger = IsKindOf(info, "LockBase") && name.find("Trigger") != name.npos;
            const bool on = name.find("True") != name.npos || name.find("Show") != name.npos;
            const bool off = name.find("False") != name.npos || name.find("Hide") != name.npos || isTrigger;
            Visit(value, [&](const Value& element) {
                if (type->kind == Type::Kind::Record) Read(element, type->classInfo(), record);
                if (type->kind == Type::Kind::Ref && element.IsInteger() && on != off)
                    (on ? m_On : m_Off)[element.AsInt()].insert(record);
                if (type->kind == Type::Kind::Event && element.IsObject() &&
                    element["method"].AsString() == "SetActive") {
                    const Value::Array& args = element["args"].AsArray();
                    if (!args.empty() && args[0].IsBool())
                        (args[0].AsBool() ? m_On : m_Off)[element["object"].AsInt()].insert(record);
                }
            });
        }
    }

    template <class F>
    static void Visit(const Value& value, const F& each) {
        if (!value.IsArray()) return each(value);
        for (const Value& element : value.AsArray()) Visit(element, each);
    }

    const Value& m_Objects;
    std::set<int> m_Roots;
    /// The object of each component.
    std::vector<int> m_Owners;
    std::map<int, std::set<int>> m_On, m_Off;
};

/// A thing that a player taps, with all that bubbles up to it.
struct Target {
    const Draft* draft;
    int index;
    Rect hit;
    /// Around the solid parts of its pictures.
    std::optional<Rect> drawn;
    std::vector<Piece> pieces;
    bool startsActive = true;
    /// The components that can bring it on screen, and those that take it off.
    std::set<int> shownBy, hiddenBy;

    /// Where a player looks for it: the part of its hit box over its picture.
    Rect Face() const {
        if (!drawn || IsEmpty(Overlap(hit, *drawn))) return hit;
        return Overlap(hit, *drawn);
    }
};

/// Whether `shown` cannot be on screen while `other` is: it comes only once the other has been taken off.
bool Replaces(const Target& shown, const Target& other, const Switches& switches) {
    return switches.ComesAfter(shown.index, other.hiddenBy);
}

/// A target that starts hidden, and that no content shows, is shown by its code: with what else, the content does not
/// say.
bool IsKnown(const Target& target) { return target.startsActive || !target.shownBy.empty(); }

bool CanBeActiveTogether(const Target& a, const Target& b, const Switches& switches) {
    if (a.startsActive && b.startsActive) return true;
    if (a.startsActive) return !Replaces(b, a, switches);
    if (b.startsActive) return !Replaces(a, b, switches);
    return !(Replaces(a, b, switches) || Replaces(b, a, switches));
}

bool IsAbove(const Draft* draft, const Draft* ancestor) {
    for (const Draft* step = draft->parent; step; step = step->parent) {
        if (step == ancestor) return true;
    }
    return false;
}

/// Its path, and the layer of the drawing that it shows, which is where a mended hit box may go.
std::string Named(const Target& target) {
    const Draft& draft = *target.draft;
    return draft.layer ? fmt::format("{} (layer \"{}\")", draft.Path(), draft.layer->id) : draft.Path();
}

/// One room, or one close-up: what is on screen at once, in drawing order, which is also the order of hits.
class Screen {
public:
    Screen(const Draft& root, const std::vector<Draft*>& drafts, const Value& objects, const Switches& switches,
           const std::set<const Draft*>& roots)
        : m_Switches(switches), m_Screen(root.rect), m_Origin(root.rect.min.x, root.rect.max.y) {
        std::map<const Draft*, int> owner;
        std::map<const Draft*, Rect> clips{{&root, root.rect}};
        for (const Draft* draft : Members(root, roots)) {
            const int index = draft->index;
            const Value& object = objects.AsArray()[index];
            Rect& clip = clips[draft] = clips.contains(draft->parent) ? clips[draft->parent] : root.rect;
            if (HasClass(object, "Mask")) clip = Overlap(clip, draft->rect);
            const Surface surface = SurfaceOf(*draft, object, clip);
            const auto above = owner.find(draft->parent);
            const int own = surface.answers ? index : above != owner.end() ? above->second : -1;
            owner[draft] = own;
            if (own < 0) continue;
            Target& target = Find(*drafts[own], switches);
            if (surface.hit) target.hit = m_Hit[own] ? Around(target.hit, *surface.hit) : *surface.hit;
            m_Hit[own] |= surface.hit.has_value();
            if (!surface.drawn) continue;
            const Rect solid = surface.drawn->SolidBounds();
            target.drawn = target.drawn ? Around(*target.drawn, solid) : solid;
            target.pieces.push_back(*surface.drawn);
        }
        std::erase_if(m_Targets, [this](const Target& target) { return !m_Hit[target.index]; });
    }

    void Check(Report& report) const {
        for (std::size_t i = 0; i < m_Targets.size(); ++i) {
            const Target& target = m_Targets[i];
            report.Guard(
                target.draft->place, [&] { CheckOne(target); }, [&] { return target.draft->Path(); });
            CheckHidden(i, report);
        }
    }

private:
    static std::vector<const Draft*> Members(const Draft& root, const std::set<const Draft*>& roots) {
        std::vector<const Draft*> members;
        std::vector<const Draft*> stack;
        for (auto child = root.children.rbegin(); child != root.children.rend(); ++child) stack.push_back(child->get());
        while (!stack.empty()) {
            const Draft* draft = stack.back();
            stack.pop_back();
            if (roots.contains(draft) || draft->name == kCloseUpParent) continue;
            members.push_back(draft);
            for (auto child = draft->children.rbegin(); child != draft->children.rend(); ++child)
                stack.push_back(child->get());
        }
        return members;
    }

    Target& Find(const Draft& draft, const Switches& switches) {
        const auto found = std::ranges::find(m_Targets, draft.index, &Target::index);
        if (found != m_Targets.end()) return *found;
        Target& target = m_Targets.emplace_back(Target{&draft, draft.index, draft.rect});
        const auto [path, asleep] = switches.PathOf(draft.index);
        target.startsActive = asleep.empty();
        target.shownBy = switches.Of(asleep, true);
        target.hiddenBy = switches.Of(path, false);
        return target;
    }

    void CheckOne(const Target& target) const {
        const Rect& hit = target.hit;
        if (std::min(hit.Size().x, hit.Size().y) < kLeast) {
            Refuse(target.draft->place,
                   "{} is {} units where it is tapped: a finger needs {:.0f} across its smaller side", Named(target),
                   SizeText(hit), kLeast);
        }
        if (!target.drawn || Area(*target.drawn) <= 0 || IsWholeScreen(target)) return;
        const Rect& drawn = *target.drawn;
        float solid = 0, met = 0;
        for (const Piece& piece : target.pieces) {
            const auto [all, in] = piece.SolidIn(hit);
            solid += all;
            met += in;
        }
        const float onPicture = met / std::max(solid, 1.f);
        if (onPicture < kLeastOnPicture) {
            Refuse(target.draft->place, "{} is tapped at {} but meets only {:.0f}% of its picture at {}", Named(target),
                   RectText(hit), onPicture * 100, RectText(drawn));
        }
        const Vec2 grown =
            glm::max(drawn.Size(), Vec2(kLeast)) / 2.f + glm::max(Vec2(kSlack), drawn.Size() * kSlackShare);
        const Rect allowed{drawn.Center() - grown, drawn.Center() + grown};
        if (!IsEmpty(Overlap(hit, allowed)) && Area(Overlap(hit, allowed)) < Area(hit) - 1) {
            Refuse(target.draft->place, "{} is tapped at {}, far past its picture at {}", Named(target), RectText(hit),
                   RectText(drawn));
        }
    }

    /// A target as large as its screen stands for the whole of it, as "not yet" does until something is done there.
    bool IsWholeScreen(const Target& target) const { return Area(target.hit) >= kWholeScreen * Area(m_Screen); }

    /// Samples where the target at `index` is seen, that is its face less the pictures of the targets drawn over it,
    /// and names each target above that takes too many of those taps.
    void CheckHidden(std::size_t index, Report& report) const {
        const Target& below = m_Targets[index];
        std::vector<const Target*> above;
        for (std::size_t j = index + 1; j < m_Targets.size(); ++j) {
            const Target& other = m_Targets[j];
            if (IsAbove(other.draft, below.draft) || IsAbove(below.draft, other.draft) || IsWholeScreen(other))
                continue;
            if (IsKnown(other) && CanBeActiveTogether(below, other, m_Switches)) above.push_back(&other);
        }
        if (above.empty() || !IsKnown(below)) return;

        const Rect face = below.Face();
        std::vector<int> taken(above.size());
        int seen = 0;
        for (float y = face.min.y + kStep / 2; y < face.max.y; y += kStep) {
            for (float x = face.min.x + kStep / 2; x < face.max.x; x += kStep) {
                const Vec2 point(x, y);
                const bool isCovered = std::ranges::any_of(
                    above, [point](const Target* other) { return other->drawn && other->drawn->Contains(point); });
                if (isCovered) continue;
                ++seen;
                for (std::size_t k = 0; k < above.size(); ++k) taken[k] += above[k]->hit.Contains(point);
            }
        }
        // What the pictures above cover all but a sliver of is out of sight, and nobody looks for it there.
        const int samples = int(std::ceil(face.Size().x / kStep) * std::ceil(face.Size().y / kStep));
        if (seen * kLeastInSight < samples) return;
        for (std::size_t k = 0; k < above.size(); ++k) {
            const float share = seen ? float(taken[k]) / float(seen) : 0;
            const Target& other = *above[k];
            // One with nothing drawn that covers all of another stands in for it, as a "not yet" does over a thing
            // that cannot be used yet; one that covers only a part leaves the rest of it hard to find.
            const bool standsIn = !other.drawn && share > 0.99f;
            if (share < kMostHidden || standsIn) continue;
            report.Guard(other.draft->place, [&] {
                Refuse(other.draft->place, "{} {} {} where that is seen, so that it cannot be tapped there",
                       Named(other), share > 0.99f ? "covers all of" : fmt::format("takes {:.0f}% of", share * 100),
                       Named(below));
            });
        }
    }

    /// "[x, y, w, h]" from the top left of the room or close-up, as boxes are written.
    std::string RectText(const Rect& rect) const {
        return fmt::format("[{:.0f}, {:.0f}, {:.0f}, {:.0f}]", rect.min.x - m_Origin.x, m_Origin.y - rect.max.y,
                           rect.Size().x, rect.Size().y);
    }

    const Switches& m_Switches;
    Rect m_Screen;
    Vec2 m_Origin;
    std::vector<Target> m_Targets;
    std::map<int, bool> m_Hit;
};

}  // namespace

void CheckTapTargets(const std::vector<Draft*>& drafts, const Value& objects, Report& report) {
    const ClassInfo* room = FindClass(Schema("roomClass").text);
    const ClassInfo* closeUp = FindClass(Schema("closeUpClass").text);
    if (!room) return;
    std::set<const Draft*> roots;
    for (const Draft* draft : drafts) {
        const bool isCloseUp =
            closeUp && draft->parent && draft->parent->name == kCloseUpParent && draft->Has(*closeUp);
        if (draft->parent && (draft->Has(*room) || isCloseUp)) roots.insert(draft);
    }
    if (roots.empty()) return;
    std::set<int> rootIndices;
    for (const Draft* root : roots) rootIndices.insert(root->index);
    const Switches switches(objects, rootIndices);
    for (const Draft* root : roots) Screen(*root, drafts, objects, switches, roots).Check(report);
}

}  // namespace Quenby::Pack
