#pragma once

#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/Layout.h"

namespace Quenby {

/// Places the active children of its object, except those whose LayoutElement says to ignore them.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    static void Describe(Class<LayoutGroup, LayoutController>& c);

    /// Whether a group on its parent would place it.
    static bool IsMember(const Object& child);

    /// Left, top, right, bottom.
    Vec4 Padding() const { return m_Padding; }
    void SetPadding(Vec4 padding);
    void SetChildAlignment(Alignment alignment);

protected:
    void Remember() override;
    bool HasChanged() const override;

    List<Ref<Object>> Members() const;
    float TotalPadding(Axis axis) const { return m_Padding[axis] + m_Padding[axis + 2]; }
    /// The room inside the padding.
    float InnerSize(Axis axis) const { return GetObject().Size()[axis] - TotalPadding(axis); }
    /// Where something of that size begins when it is aligned, measured from the left or the top edge.
    float AlignedStart(Axis axis, float size) const;
    /// How much of the spare room comes before an aligned thing.
    float LeadingShare(Axis axis) const;
    /// `start` is measured from the left or the top edge.
    static void Place(Object& child, Axis axis, float start, float size);

private:
    struct Seen {
        Ref<Object> child;
        Vec2 size;
    };

    Vec4 m_Padding{0};
    Alignment m_ChildAlignment = Alignment::UpperLeft;
    std::vector<Seen> m_Seen;
};

/// A row or a column. Children keep their own size unless the group controls it; then they get what they ask for.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Class<LinearLayout, LayoutGroup>& c);

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    void SetControlsSize(bool width, bool height);
    /// Whether spare room is shared out among the children.
    void SetExpands(bool width, bool height);

    LayoutSize Measure(Axis axis) const override;

protected:
    explicit LinearLayout(Axis direction) : m_Direction(direction) {}
    void Arrange(Axis axis) override;

private:
    bool Controls(Axis axis) const { return axis == kAxisX ? m_ControlWidth : m_ControlHeight; }
    LayoutSize MeasureChild(const Object& child, Axis axis) const;
    void PlaceInCell(Object& child, Axis axis, float start, float cellSize) const;

    Axis m_Direction;
    float m_Spacing = 0;
    bool m_ControlWidth = false, m_ControlHeight = false;
    bool m_ExpandWidth = false, m_ExpandHeight = false;
    bool m_Reverse = false;
};

/// From left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(kAxisX) {}
};

/// From top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(kAxisY) {}
};

/// Cells of one size, row by row from the upper left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Class<GridLayout, LayoutGroup>& c);

    Vec2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 spacing);
    /// 0 for as many as fit.
    void SetColumns(int columns);

    LayoutSize Measure(Axis axis) const override;

protected:
    void Arrange(Axis axis) override;

private:
    int ColumnsFor(int count) const;
    float Extent(Axis axis, int count) const;

    Vec2 m_CellSize{100};
    Vec2 m_Spacing{0};
    int m_Columns = 0;
};

}  // namespace Quenby
