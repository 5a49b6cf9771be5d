/*
 * Works out where each object of a template lies and what part of it can be hit, and writes that
 * into the fields of the object and its graphics. PlaceTree goes from parent to child: a Placer
 * settles one object's rectangle, and Inside turns it into the surroundings of the children. The
 * hits come after the rectangle, because their insets are measured against it. Keys are read with
 * y down from a top left corner, while rectangles have y up, so values are flipped on the way.
 */
#include "pack/Placement.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/Serialize.h"
#include "pack/Art.h"
#include "pack/Schema.h"

namespace Quenby::Pack {
namespace {

const Vec2 kMiddle{0.5f};
constexpr double kAlphaHitThreshold = 0.3;

/// What an object is placed in. All rectangles are in the space of the screen, y up, without scales and turns.
struct Surroundings {
    Rect parent;
    /// The top left corner that boxes are measured from.
    Vec2 boxOrigin;
    /// What a group above said about the hits of its layers.
    const Node* hit = nullptr;
};

Vec2 TopLeft(const Rect& rect) { return {rect.min.x, rect.max.y}; }

Rect FromTopLeft(Vec2 origin, Vec4 box) {
    // Box y runs downwards and names the top edge, so the height comes off too. From the origin
    // (-100, 50), the box [10, 20, 30, 40] spans (-90, -10) to (-60, 30).
    const Vec2 min(origin.x + box.x, origin.y - box.y - box.w);
    return {min, min + Vec2(box.z, box.w)};
}

/// `size` stands in for a width and a height that are left out.
Vec4 ReadBox(const Node& node, Vec2 size) {
    const std::vector<double> numbers = node.AsNumbers(2, 4);
    if (numbers.size() == 3) node.RefuseShape("[x, y] or [x, y, w, h]");
    return numbers.size() == 2 ? Vec4(numbers[0], numbers[1], size)
                               : Vec4(numbers[0], numbers[1], numbers[2], numbers[3]);
}

Vec2 ReadPair(const Node& node) {
    if (node.IsScalar()) return Vec2(float(node.AsNumber()));
    const std::vector<double> numbers = node.AsNumbers(2, 2);
    return {numbers[0], numbers[1]};
}

/// "top-left", or a pair of fractions.
Vec2 ReadFraction(const Node& node) {
    // A scalar that is a number goes to ReadPair and counts for both axes.
    if (!node.IsScalar() || ParseNumber(node.text)) return ReadPair(node);
    Vec2 fraction = kMiddle;
    // Each word sets one axis and the other stays in the middle: "top" is (0.5, 1) and "top-left"
    // is (0, 1).
    for (const std::string& word : Split(node.text, '-')) {
        if (word == "left" || word == "right") {
            fraction.x = word == "left" ? 0 : 1;
        } else if (word == "bottom" || word == "top") {
            fraction.y = word == "bottom" ? 0 : 1;
        } else if (word != "center") {
            node.RefuseShape("center, top, bottom-left or the like");
        }
    }
    return fraction;
}

/// The axes along which an object follows its parent's size, and the margins that it keeps.
struct Stretch {
    glm::bvec2 along{false};
    Vec2 low{0}, high{0};

    explicit Stretch(const Node* node) {
        if (!node || node->text == "false") return;
        // "x" and "y" leave the other axis alone; anything else that gets here, be it "true", a
        // number or a list, stretches both.
        along = {node->text != "y", node->text != "x"};
        if (node->IsList()) {
            const std::vector<double> margins = node->AsNumbers(4, 4);
            // Margins are written as left, top, right, bottom. With y up the low side is left and
            // bottom, so [1, 2, 3, 4] gives low (1, 4) and high (3, 2).
            low = {margins[0], margins[3]};
            high = {margins[2], margins[1]};
        } else if (along.x && along.y && node->text != "true") {
            low = high = ReadPair(*node);
        }
    }
};

/// Places one object.
class Placer {
public:
    Placer(Draft& draft, const Surroundings& around, const Catalog& catalog)
        : m_Draft(draft), m_Around(around), m_Catalog(catalog), m_Rect(around.parent) {}

    // If a step refuses, m_Rect may still be the parent's rectangle that it was constructed with,
    // so the children have something to be placed in.
    void Run() {
        WritePlainFields();
        WriteRectangle();
        SliceImage();
        SettleHits();
    }

    /// What its children are placed in.
    Surroundings Inside() const {
        // Boxes below the root are all measured from the same corner, whatever their parent's
        // place, until an object with art starts a new one.
        Surroundings inside{m_Rect, m_Draft.parent ? m_Around.boxOrigin : TopLeft(m_Rect), m_Around.hit};
        if (m_Draft.art) {
            // The art lies centred on the object, so this is its top left corner, even if the
            // object has another size. What was said about hits further up ends here.
            inside.boxOrigin = m_Rect.Center() + m_Draft.art->size * Vec2(-0.5f, 0.5f);
            inside.hit = nullptr;
        }
        // Only a single word is passed down. A list describes the shape of this object alone.
        if (const Node* hit = Key("hit"); hit && hit->IsScalar()) inside.hit = hit;
        return inside;
    }

private:
    const Node* Key(const std::string& name) const { return m_Draft.keys.Find(name); }

    /// A layer's place holds over the one that a used template gives.
    const Node* PlaceKey(const std::string& name) const {
        return m_Draft.layer && m_Draft.inheritedKeys.contains(name) ? nullptr : Key(name);
    }

    void Write(std::string_view field, Vec2 value, Vec2 usual) {
        // The usual value is left out, so `usual` has to be what a missing field stands for.
        if (value != usual) m_Draft.objectFields.Set(field, ToValue(value));
    }

    void WritePlainFields() {
        Value& fields = m_Draft.objectFields;
        fields.Set("name", Key("name") ? Key("name")->AsText() : m_Draft.name);
        if (const Node* tag = Key("tag")) fields.Set("tag", tag->AsText());
        const bool isHidden = m_Draft.layer && m_Draft.layer->hidden;
        // A written "active" wins both ways: it can also show a layer that is hidden in the
        // drawing.
        if (Key("active") ? !Key("active")->AsBool() : isHidden) fields.Set("active", false);
        if (const Node* scale = Key("scale")) Write("scale", ReadPair(*scale), Vec2(1));
        if (const Node* z = Key("z")) fields.Set("z", z->AsNumber());

        std::vector<double> turns = Key("rotation") ? Key("rotation")->AsNumbers(3, 3) : std::vector<double>(3);
        // Replaces the third of the three turns and leaves the other two.
        if (const Node* angle = Key("angle")) turns[2] = angle->AsNumber();
        if (Key("rotation") || Key("angle")) fields.Set("rotation", Value::Array(turns.begin(), turns.end()));
    }

    /// Nullptr also for a name that is wrong, which is reported with the other fields.
    const Asset* OwnSprite() const try {
        const DraftComponent* image = m_Draft.FindComponent("Image");
        const Node* name = image ? image->fields.Find("sprite") : nullptr;
        return name && !name->text.empty() ? &ResolveSprite(*name, &m_Draft, m_Catalog) : nullptr;
    } catch (const Mistake&) {
        return nullptr;
    }

    // The first that applies counts: the layer's box, the drawing, the sprite, and else the
    // parent's size.
    Vec2 NaturalSize() const {
        if (m_Draft.layer) return {m_Draft.layer->box.z, m_Draft.layer->box.w};
        if (m_Draft.art) return m_Draft.art->size;
        const Asset* sprite = OwnSprite();
        return sprite ? FromValue<Vec2>(sprite->meta["size"]) : m_Around.parent.Size();
    }

    /// The rectangle that a box or a layer asks for.
    std::optional<Rect> GivenRect(Vec2 size) const {
        // A box is measured from the corner of the art, a rect from that of the parent. A layer's
        // own place counts only if there is neither of them and no stretch.
        if (const Node* box = PlaceKey("box")) return FromTopLeft(m_Around.boxOrigin, ReadBox(*box, size));
        if (const Node* rect = PlaceKey("rect")) return FromTopLeft(TopLeft(m_Around.parent), ReadBox(*rect, size));
        if (!m_Draft.layer || PlaceKey("stretch")) return std::nullopt;
        // A written size that differs from the layer's makes it grow or shrink around the layer's
        // centre, not from its corner.
        const Vec2 center = FromTopLeft(m_Around.boxOrigin, m_Draft.layer->box).Center();
        return Rect{center - size / 2.f, center + size / 2.f};
    }

    /// The fractions of the parent's rectangle that it hangs between.
    Rect Anchors(const Stretch& stretch) const {
        Rect anchors{kMiddle, kMiddle};
        if (const Node* anchor = Key("anchor"); anchor && anchor->items.size() > 2) {
            const std::vector<double> numbers = anchor->AsNumbers(4, 4);
            anchors = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
        } else if (anchor) {
            anchors.min = anchors.max = ReadFraction(*anchor);
        }
        // Picks by axis: a stretched one spans the parent from 0 to 1, and the other keeps its
        // anchors.
        return {glm::mix(anchors.min, Vec2(0), stretch.along), glm::mix(anchors.max, Vec2(1), stretch.along)};
    }

    // The written fields follow one model: the size is the span between the anchors plus
    // sizeDelta, and the pivot lies at the anchor point plus position. Everything below solves for
    // these two.
    void WriteRectangle() {
        const Stretch stretch(PlaceKey("stretch"));
        const Rect anchors = Anchors(stretch);
        const Vec2 span = anchors.Size() * m_Around.parent.Size();
        const Node* sizeKey = PlaceKey("size");
        const Node* posKey = PlaceKey("pos");
        const Vec2 wantedSize = sizeKey ? ReadPair(*sizeKey) : NaturalSize();
        const std::optional<Rect> given = GivenRect(wantedSize);

        Vec2 pivot = Key("pivot") ? ReadFraction(*Key("pivot")) : kMiddle;
        if (const Node* origin = Key("origin")) {
            // The pivot is a fraction of this rectangle, so an empty one would mean a division by
            // zero.
            if (!given || given->Size().x * given->Size().y == 0)
                Refuse(origin->place, "an origin needs a box or a layer");
            // The origin is a point in box coordinates, turned into a fraction of the rectangle.
            // With the corner at (0, 0), the box [10, 20, 40, 20] starts at (10, -40); the origin
            // [30, 30] lies at (30, -30), which is (20, 10) further on, so the pivot is (0.5,
            // 0.5).
            pivot = (m_Around.boxOrigin + ReadPair(*origin) * Vec2(1, -1) - given->min) / given->Size();
        }
        const Vec2 anchorPoint = m_Around.parent.min + anchors.min * m_Around.parent.Size() + span * pivot;

        Vec2 position = posKey ? ReadPair(*posKey) : Vec2(0);
        Vec2 sizeDelta = wantedSize;
        if (given) {
            // Puts the pivot where it falls in the given rectangle, whatever the anchors are. A
            // written pos is taken as it stands.
            if (!posKey) position = given->min + given->Size() * pivot - anchorPoint;
            // The anchors already contribute the span: a width of 150 between anchors that are 200
            // apart is written as -50.
            sizeDelta = (sizeKey ? wantedSize : given->Size()) - span;
        }
        // Runs only if no box, rect or layer has fixed the rectangle.
        for (int axis = 0; axis < 2 && !given; ++axis) {
            if (stretch.along[axis]) {
                // In a parent 200 wide with margins of 10 and 30 and the pivot in the middle,
                // sizeDelta is -40 and position 10 - 20 = -10, so the object runs from 10 to 170.
                // Adding zero turns a negative zero into a plain one.
                sizeDelta[axis] = -(stretch.low[axis] + stretch.high[axis]) + 0.f;
                position[axis] += stretch.low[axis] + sizeDelta[axis] * pivot[axis];
            } else if (anchors.Size()[axis] != 0 && !sizeKey) {
                // Between anchors that lie apart, an object without a size fills the span exactly.
                // A written size is added to the span instead.
                sizeDelta[axis] = 0;
            }
        }

        // Computed back from the values that are written, so children and hits are measured
        // against the very same rectangle.
        const Vec2 min = anchorPoint + position - (span + sizeDelta) * pivot;
        m_Rect = {min, min + span + sizeDelta};
        m_Draft.rect = m_Rect;
        Write("anchorMin", anchors.min, kMiddle);
        Write("anchorMax", anchors.max, kMiddle);
        Write("pivot", pivot, kMiddle);
        Write("position", position, Vec2(0));
        m_Draft.objectFields.Set("size", ToValue(sizeDelta));
    }

    void SetUnlessWritten(DraftComponent& component, const std::string& field, Node value) const {
        // A field that the author wrote wins over one that is derived here.
        if (!component.fields.Find(field)) component.fields.Set(field, std::move(value));
    }
    Node Word(const char* text) const { return Node::Scalar(text, m_Draft.place); }

    void SliceImage() {
        const Asset* sprite = OwnSprite();
        if (sprite && sprite->meta.Find("border"))
            SetUnlessWritten(*m_Draft.FindComponent("Image"), "type", Word("Sliced"));
    }

    // A class that is not on the schema's list of passive ones counts as interactive. Without
    // components the answer is false.
    bool IsInteractive() const {
        const auto passive = Schema("passive").AsList();
        return std::ranges::any_of(m_Draft.components, [passive](const DraftComponent& component) {
            return std::ranges::count(passive, component.info->name, &Node::text) == 0;
        });
    }

    /// Whether an object with nothing to draw needs something to be hit by.
    bool NeedsInvisibleImage() const {
        if (const Node* hit = Key("hit")) {
            const auto below = m_Draft.Subtree();
            // The subtree starts with the object itself, which is skipped. An object with layers
            // below it is a group: its word on hits is meant for them, so it gets no image of its
            // own unless it is a layer too.
            const bool isGroup = std::any_of(below.begin() + 1, below.end(), [](const Draft* d) { return d->layer; });
            return hit->IsList() || (hit->text != "false" && (m_Draft.layer || !isGroup));
        }
        // Without a "hit" key only an interactive leaf with an area of its own, from a layer or a
        // box, gets one.
        return m_Draft.children.empty() && (m_Draft.layer || Key("box")) && IsInteractive();
    }

    void SettleHits() {
        const Node* hit = Key("hit");
        // Called for its check: a word other than "alpha" has to be a boolean.
        if (hit && !hit->IsList() && hit->text != "alpha") hit->AsBool();
        if (!m_Draft.FindComponent("Graphic") && NeedsInvisibleImage()) {
            Node fields = Node::Map(m_Draft.place);
            fields.Set("color", Word("ffffff00"));
            // Goes in front of the other components. The insertion can move them, so no reference
            // to one may be held across it.
            m_Draft.components.emplace(m_Draft.components.begin(), FindClass("Image"), "", std::move(fields));
        }

        const bool isInteractive = IsInteractive();
        // A layer without a word of its own takes the group's, except that "false" on a group does
        // not silence an interactive layer.
        if (!hit && m_Draft.layer && m_Around.hit && !(isInteractive && m_Around.hit->text == "false"))
            hit = m_Around.hit;
        // With nothing said, a layer takes hits only if it is interactive, and an object that is
        // no layer does so in any case. A list is not "false", so it counts as yes.
        const bool takesHits = hit ? hit->text != "false" : isInteractive || !m_Draft.layer;
        for (DraftComponent& component : m_Draft.components) {
            if (!IsKindOf(*component.info, "Graphic")) continue;
            if (!takesHits) SetUnlessWritten(component, "raycast", Word("false"));
            ShapeHits(component, hit);
        }
    }

    void ShapeHits(DraftComponent& graphic, const Node* hit) const {
        if (hit && hit->text == "alpha") {
            if (!IsKindOf(*graphic.info, "Image")) return;
            SetUnlessWritten(graphic, "alphaHit", Node::Scalar(fmt::format("{}", kAlphaHitThreshold), hit->place));
            return;
        }
        Rect own = m_Rect, shape;
        if (hit && hit->IsList()) {
            // A list of two numbers moves the area and keeps the object's size.
            shape = FromTopLeft(m_Around.boxOrigin, ReadBox(*hit, m_Rect.Size()));
        } else if (m_Draft.layer && m_Draft.layer->hit != Vec4(0)) {
            // Measured against the layer, so that the shape goes along when the object is put elsewhere.
            own = FromTopLeft({}, m_Draft.layer->box);
            shape = FromTopLeft({}, m_Draft.layer->hit);
        } else {
            return;
        }
        // Insets are written as left, top, right, bottom. An area from (10, 5) to (80, 40) in an
        // object from (0, 0) to (100, 50) has low (10, 5) and high (20, 10), which gives [10, 10,
        // 20, 5]. An area that sticks out gives negative insets.
        const Vec2 low = shape.min - own.min, high = own.max - shape.max;
        SetUnlessWritten(graphic, "hitInsets", Node::Numbers({low.x, high.y, high.x, low.y}, m_Draft.place));
    }

    Draft& m_Draft;
    const Surroundings& m_Around;
    const Catalog& m_Catalog;
    Rect m_Rect;
};

void PlaceTree(Draft& draft, const Surroundings& around, const Catalog& catalog, Report& report) {
    Placer placer(draft, around, catalog);
    draft.Guard(report, draft.place, [&placer] { placer.Run(); });
    // Taken after Run, since it depends on the rectangle that was found there. The children are
    // placed even if this object was refused, so their mistakes are reported in the same run.
    const Surroundings inside = placer.Inside();
    for (const auto& child : draft.children) PlaceTree(*child, inside, catalog, report);
}

}  // namespace

void PlaceObjects(Draft& root, const Catalog& catalog, Report& report) {
    // The screen is centred on (0, 0), and the root is placed in it as in a parent.
    const Rect screen{-kScreenSize / 2.f, kScreenSize / 2.f};
    PlaceTree(root, {screen, TopLeft(screen)}, catalog, report);
}

}  // namespace Quenby::Pack
