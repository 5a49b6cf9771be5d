/*
 * Arranges the children of an object in rows, columns or grids, one axis at a time. Measuring adds
 * up what the members ask for, and arranging turns the room that the object has into a start and a
 * size for each member, which a shared placing step writes to the child. Setters go through the
 * layout's change check, so setting an equal value causes no new arrangement. Starts are measured
 * from the left or the top edge throughout, and only the placing step turns them into upward
 * coordinates.
 */
#include "engine/ui/LayoutGroup.h"

namespace Quenby {

void LayoutGroup::Describe(Class<LayoutGroup, LayoutController>& c) {
    c.Field("padding", &LayoutGroup::m_Padding).Field("alignment", &LayoutGroup::m_ChildAlignment);
}

void LayoutGroup::SetPadding(Vec4 padding) { Layout::Change(*this, m_Padding, padding); }
void LayoutGroup::SetChildAlignment(Alignment alignment) { Layout::Change(*this, m_ChildAlignment, alignment); }

bool LayoutGroup::IsMember(const Object& child) {
    if (!child.ActiveSelf()) return false;
    const LayoutElement* element = child.TryGet<LayoutElement>();
    // A disabled LayoutElement does not count, so its child is placed even if it is set to be
    // ignored.
    return !(element && element->Enabled() && element->IgnoreLayout());
}

List<Ref<Object>> LayoutGroup::Members() const {
    List<Ref<Object>> members = GetObject().Children();
    std::erase_if(members, [](const Ref<Object>& child) { return !IsMember(*child); });
    return members;
}

// Records active children in child order, including those the group does not place. HasChanged
// must skip the same children, or the two walks would fall out of step.
void LayoutGroup::Remember() {
    m_Seen.clear();
    for (const auto& child : GetObject().ChildNodes()) {
        if (child->ActiveSelf()) m_Seen.push_back({child.get(), child->SizeDelta()});
    }
}

bool LayoutGroup::HasChanged() const {
    auto seen = m_Seen.begin();
    for (const auto& child : GetObject().ChildNodes()) {
        if (!child->ActiveSelf()) continue;
        // True for an added child, a changed order or a changed size.
        if (seen == m_Seen.end() || seen->child != child.get() || seen->size != child->SizeDelta()) return true;
        ++seen;
    }
    // Entries left over belong to children that were removed or deactivated at the end.
    return seen != m_Seen.end();
}

float LayoutGroup::LeadingShare(Axis axis) const {
    const Vec2 fractions = FractionsOf(m_ChildAlignment);
    // The vertical fraction is turned round because starts run down from the top.
    return axis == kAxisX ? fractions.x : 1 - fractions.y;
}

// With 200 units inside a padding of 10, a centred thing of 80 starts at 10 + 120 * 0.5 = 70. One
// of 240 starts at -10, so it overflows evenly on both sides.
float LayoutGroup::AlignedStart(Axis axis, float size) const {
    return m_Padding[axis] + (InnerSize(axis) - size) * LeadingShare(axis);
}

void LayoutGroup::Place(Object& child, Axis axis, float start, float size) {
    constexpr Vec2 kUpperLeft{0, 1};
    Vec2 fullSize = child.Size();
    fullSize[axis] = size;
    // With both anchors on one point, the size delta is the full size. The old size has to be read
    // before the anchors move.
    child.SetAnchors(kUpperLeft, kUpperLeft);
    child.SetSizeDelta(fullSize);

    Vec2 position = child.AnchoredPosition();
    // The anchored position is that of the pivot, and y grows upwards: a start of 30, a size of 40
    // and a pivot of 0.5 give -50.
    position[axis] = axis == kAxisX ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

void LinearLayout::Describe(Class<LinearLayout, LayoutGroup>& c) {
    c.Field("spacing", &LinearLayout::m_Spacing)
        .Field("controlWidth", &LinearLayout::m_ControlWidth)
        .Field("controlHeight", &LinearLayout::m_ControlHeight)
        .Field("expandWidth", &LinearLayout::m_ExpandWidth)
        .Field("expandHeight", &LinearLayout::m_ExpandHeight)
        .Field("reverse", &LinearLayout::m_Reverse);
}

void LinearLayout::SetSpacing(float spacing) { Layout::Change(*this, m_Spacing, spacing); }

void LinearLayout::SetControlsSize(bool width, bool height) {
    Layout::Change(*this, m_ControlWidth, width);
    Layout::Change(*this, m_ControlHeight, height);
}

void LinearLayout::SetExpands(bool width, bool height) {
    Layout::Change(*this, m_ExpandWidth, width);
    Layout::Change(*this, m_ExpandHeight, height);
}

LayoutSize LinearLayout::MeasureChild(const Object& child, Axis axis) const {
    const float ownSize = child.Size()[axis];
    // An uncontrolled child states its own size as both least and preferred, so it is never
    // squeezed.
    LayoutSize size = Controls(axis) ? Layout::Measure(child, axis) : LayoutSize{ownSize, ownSize, 0};
    if (axis == kAxisX ? m_ExpandWidth : m_ExpandHeight) size.flexible = std::max(size.flexible, 1.f);
    return size;
}

// Sums the children along the direction and takes the largest across it. Three children that
// prefer 50, with a spacing of 10 and a padding of 5 at each end, prefer 150 + 20 + 10 = 180.
LayoutSize LinearLayout::Measure(Axis axis) const {
    const List<Ref<Object>> members = Members();
    const bool isAlong = axis == m_Direction;
    const auto combine = [isAlong](float total, float one) { return isAlong ? total + one : std::max(total, one); };

    LayoutSize total{0, 0, 0};
    for (const Ref<Object>& child : members) {
        const LayoutSize size = MeasureChild(*child, axis);
        total = {combine(total.min, size.min), combine(total.preferred, size.preferred),
                 combine(total.flexible, size.flexible)};
    }
    const float gaps = TotalPadding(axis) + (isAlong ? m_Spacing * std::max(members.Count() - 1, 0) : 0);
    return {total.min + gaps, total.preferred + gaps, total.flexible};
}

void LinearLayout::Arrange(Axis axis) {
    List<Ref<Object>> members = Members();
    if (axis != m_Direction) {
        for (const Ref<Object>& child : members) {
            if (!child) continue;
            const LayoutSize size = MeasureChild(*child, axis);
            // Across the direction, a flexible child fills the inner room and others get their
            // wish up to that room. The least size still wins afterwards, even if it overflows.
            const float wanted = size.flexible > 0 ? InnerSize(axis) : std::min(size.preferred, InnerSize(axis));
            const float cell = std::max(size.min, wanted);
            PlaceInCell(*child, axis, AlignedStart(axis, cell), cell);
        }
        return;
    }

    // Each child gets its least size, then an equal part of the rest of its wish, then its share of what is left.
    const LayoutSize total = Measure(axis);
    // The padding stays in, since the measured totals contain it too.
    const float room = GetObject().Size()[axis];
    const float wishes = total.preferred - total.min;
    // With a least total of 100 and a preferred one of 200, a room of 150 grants half of each
    // wish. A room of 260 grants all and leaves 60 to share by flexibility.
    const float granted = wishes > 0 ? glm::clamp((room - total.min) / wishes, 0.f, 1.f) : 1;
    const float spare = std::max(room - total.preferred, 0.f);
    const float share = total.flexible > 0 ? spare / total.flexible : 0;
    const float used = total.min + wishes * granted + share * total.flexible;

    if (m_Reverse) std::ranges::reverse(members);
    // AlignedStart adds the leading padding itself, so the padding is taken out of the used length
    // here.
    float start = AlignedStart(axis, used - TotalPadding(axis));
    for (const Ref<Object>& child : members) {
        if (!child) continue;
        const LayoutSize size = MeasureChild(*child, axis);
        const float cell = glm::mix(size.min, size.preferred, granted) + size.flexible * share;
        PlaceInCell(*child, axis, start, cell);
        start += cell + m_Spacing;
    }
}

// A child that keeps its own size is aligned within its cell: 60 in a centred cell of 100 leaves
// 20 before it.
void LinearLayout::PlaceInCell(Object& child, Axis axis, float start, float cellSize) const {
    const float size = Controls(axis) ? cellSize : child.Size()[axis];
    Place(child, axis, start + (cellSize - size) * LeadingShare(axis), size);
}

void GridLayout::Describe(Class<GridLayout, LayoutGroup>& c) {
    c.Field("cellSize", &GridLayout::m_CellSize)
        .Field("spacing", &GridLayout::m_Spacing)
        .Field("columns", &GridLayout::m_Columns);
}

void GridLayout::SetCellSize(Vec2 size) { Layout::Change(*this, m_CellSize, size); }
void GridLayout::SetSpacing(Vec2 spacing) { Layout::Change(*this, m_Spacing, spacing); }
void GridLayout::SetColumns(int columns) { Layout::Change(*this, m_Columns, columns); }

int GridLayout::ColumnsFor(int count) const {
    constexpr float kRoundingError = 0.001f;
    const float pitch = std::max(m_CellSize.x + m_Spacing.x, 1.f);
    // The last column needs no spacing after it, so one is added to the room: 320 units hold three
    // cells of 100 spaced by 10, as 330 / 110 = 3. The small addition keeps an exact fit from
    // being rounded down.
    const int fitting = static_cast<int>((InnerSize(kAxisX) + m_Spacing.x + kRoundingError) / pitch);
    // At least 1 even without members, because callers divide by it.
    return std::max(1, std::min(m_Columns > 0 ? m_Columns : fitting, count));
}

float GridLayout::Extent(Axis axis, int count) const {
    if (count == 0) return 0;
    const int columns = ColumnsFor(count);
    // Rows round up: 7 cells in 3 columns need 3 rows.
    const int cells = axis == kAxisX ? columns : (count + columns - 1) / columns;
    return cells * (m_CellSize[axis] + m_Spacing[axis]) - m_Spacing[axis];
}

LayoutSize GridLayout::Measure(Axis axis) const {
    const float size = Extent(axis, Members().Count()) + TotalPadding(axis);
    return {size, size, 0};
}

void GridLayout::Arrange(Axis axis) {
    const List<Ref<Object>> members = Members();
    const int columns = ColumnsFor(members.Count());
    const float start = AlignedStart(axis, Extent(axis, members.Count()));
    for (int i = 0; i < members.Count(); ++i) {
        // In 3 columns, index 4 lands in column 1 and row 1. A short last row begins where the
        // others do, since the block is aligned as a whole.
        const int cell = axis == kAxisX ? i % columns : i / columns;
        if (members[i]) Place(*members[i], axis, start + cell * (m_CellSize[axis] + m_Spacing[axis]), m_CellSize[axis]);
    }
}

}  // namespace Quenby
