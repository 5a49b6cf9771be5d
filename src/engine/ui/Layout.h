#pragma once

#include "engine/scene/Component.h"

namespace Quenby {

/// The index of a direction in a Vec2.
using Axis = int;
inline constexpr Axis kAxisX = 0;
inline constexpr Axis kAxisY = 1;

/// The room that something asks for along one axis. A negative number states nothing.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its share of whatever room is left over.
    float flexible = -1;
};

/// A component that knows how much room its object needs.
struct LayoutSource {
    virtual ~LayoutSource() = default;
    /// Widths are settled before heights are asked for.
    virtual LayoutSize Measure(Axis axis) const = 0;
};

/// Lays out the objects that carry an enabled LayoutController: in Phase::Layout, and only after a change.
class Layout {
public:
    /// Lays out the object and all below it now, along with the groups that it is part of.
    static void RebuildNow(Object& object);
    /// To be called when a LayoutSource on the object would now answer differently.
    static void MarkDirty(Object& object);
    /// Sets a field that layouts depend on.
    template <class T>
    static void Change(Component& owner, T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        MarkDirty(owner.GetObject());
    }
    /// What the object's sources ask for together, with no negative number left.
    static LayoutSize Measure(const Object& object, Axis axis);
    /// Runs `work` in every frame once the layouts are settled, for as long as its owner lives.
    static void AfterEachPass(Action work);
};

/// A component that sets the size of its object or the places of its children.
class LayoutController : public Component {
public:
    static void Describe(Class<LayoutController, Component>& c) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Arrange(Axis axis) = 0;
    /// Notes what the arrangement was based on, beyond the object's own size, and tells whether that has changed.
    virtual void Remember() {}
    virtual bool HasChanged() const { return false; }

private:
    friend class Layout;
    friend class LayoutPass;

    Vec2 m_ArrangedSize{0};
    bool m_Dirty = true;
};

/// Overrules what its object's other components ask of a layout, or takes the object out of its parent's layout.
class LayoutElement : public Component {
public:
    static void Describe(Class<LayoutElement, Component>& c);

    bool IgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore);
    // A negative number leaves the matter to the other components.
    float PreferredWidth() const { return m_PreferredWidth; }
    void SetPreferredWidth(float width);
    float PreferredHeight() const { return m_PreferredHeight; }
    void SetPreferredHeight(float height);

    LayoutSize Stated(Axis axis) const;

protected:
    void OnEnable() override { Layout::MarkDirty(GetObject()); }
    void OnDisable() override { Layout::MarkDirty(GetObject()); }

private:
    bool m_IgnoreLayout = false;
    float m_MinWidth = -1, m_MinHeight = -1;
    float m_PreferredWidth = -1, m_PreferredHeight = -1;
    float m_FlexibleWidth = -1, m_FlexibleHeight = -1;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };
inline Enumerators EnumeratorsOf(FitMode) { return {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}}; }

/// Gives its object the size that the object's text, picture or layout group asks for.
class ContentSizeFitter : public LayoutController {
public:
    static void Describe(Class<ContentSizeFitter, LayoutController>& c);

    FitMode HorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode mode);

protected:
    void Arrange(Axis axis) override;

private:
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace Quenby
