/*
 * Arranges layout controllers in a per-world pass and measures what objects ask for. Controllers
 * join the LayoutPass when enabled; MarkDirty only sets flags, and the pass later finds
 * controllers that are flagged, resized or changed and rebuilds from the outermost group around
 * them. Layout::Measure merges the sources on an object with its LayoutElement, and
 * ContentSizeFitter sizes its object by the result. RebuildNow does the same rebuild at once,
 * without waiting for the pass or running its followers.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/World.h"
#include "engine/ui/LayoutGroup.h"

namespace Quenby {

/// Keeps the enabled controllers, and arranges those whose circumstances have changed.
class LayoutPass : public Tracked {
public:
    LayoutPass() { World::Current().AddSystem(Phase::Layout, {this, &LayoutPass::Run}); }

    void Add(LayoutController& controller) { m_Controllers.push_back(controller); }
    void Remove(LayoutController& controller) { m_Controllers.Remove(&controller); }
    void AddFollower(Action work) { m_Followers.push_back(std::move(work)); }

    static void Rebuild(Object& object) {
        // A fitter may resize a child after its group has placed it, so rounds are repeated until no size moves.
        constexpr int kMostRounds = 4;
        List<Ref<LayoutController>> controllers;
        // Starts at the top because a new size here can shift siblings and resize the groups
        // above.
        Collect(OutermostGroup(object), controllers);
        for (int round = 0; round < kMostRounds; ++round) {
            // Widths are done for the whole tree before heights, so a height that depends on a
            // width is measured against this round's width.
            for (const Axis axis : {kAxisX, kAxisY}) {
                for (const auto& controller : controllers) {
                    if (controller) controller->Arrange(axis);
                }
            }
            bool resized = false;
            for (const auto& controller : controllers) {
                // The |= does not short-circuit, so each live controller is settled even after one
                // has reported a new size.
                if (controller) resized |= Settle(*controller);
            }
            if (!resized) break;
        }
    }

private:
    void Run() {
        // By index: a hook that reacts to a new size may enable or disable controllers.
        for (int i = 0; i < m_Controllers.Count(); ++i) {
            LayoutController* controller = m_Controllers[i].Get();
            // A rebuild settles the whole tree it covers, so other controllers in it are usually
            // up to date when their turn comes.
            if (controller && IsOutOfDate(*controller)) Rebuild(controller->GetObject());
        }
        // Followers leave the list here, once their action has become empty.
        std::erase_if(m_Followers, [](const Action& work) { return !work; });
        // Calls a copy, since the work may add a follower and so move the list's storage.
        for (int i = 0; i < m_Followers.Count(); ++i) Action(m_Followers[i]).CallGuarded();
    }

    static bool IsOutOfDate(const LayoutController& controller) {
        return controller.m_Dirty || controller.m_ArrangedSize != controller.GetObject().Size() ||
               controller.HasChanged();
    }

    /// Marks it up to date; true when its size is not what it last was.
    static bool Settle(LayoutController& controller) {
        controller.m_Dirty = false;
        controller.Remember();
        const Vec2 size = controller.GetObject().Size();
        return std::exchange(controller.m_ArrangedSize, size) != size;
    }

    static Object& OutermostGroup(Object& object) {
        const Ref<Object> parent = object.Parent();
        const LayoutGroup* group = parent ? parent->TryGet<LayoutGroup>() : nullptr;
        // A button in a row in a column yields the column; a disabled group, or an object that is
        // no member of its group, ends the climb.
        return group && group->Enabled() && LayoutGroup::IsMember(object) ? OutermostGroup(*parent) : object;
    }

    /// Parents come before children, and an object is sized before its children are placed in it.
    static void Collect(const Object& object, List<Ref<LayoutController>>& controllers) {
        // Marks where this object's own controllers begin. Children are not collected yet, so
        // groups go to the end and the others in front of them: a group followed by a fitter comes
        // out as fitter, group.
        const int first = controllers.Count();
        for (const auto& component : object.Components()) {
            auto* controller = dynamic_cast<LayoutController*>(component.get());
            if (!controller || !controller->Enabled()) continue;
            const bool placesChildren = dynamic_cast<LayoutGroup*>(controller) != nullptr;
            controllers.insert(placesChildren ? controllers.end() : controllers.begin() + first, controller);
        }
        for (const auto& child : object.ChildNodes()) {
            if (child->ActiveSelf()) Collect(*child, controllers);
        }
    }

    List<Ref<LayoutController>> m_Controllers;
    List<Action> m_Followers;
};

void Layout::RebuildNow(Object& object) { LayoutPass::Rebuild(object); }

// The work runs after every pass, even one that rearranged nothing.
void Layout::AfterEachPass(Action work) { PerWorld<LayoutPass>().AddFollower(std::move(work)); }

void Layout::MarkDirty(Object& object) {
    // The parent is included because its group places this object. Higher groups need no flag, as
    // a rebuild climbs to them.
    for (const Object* affected : {&object, object.Parent().Get()}) {
        if (!affected) continue;
        for (const auto& component : affected->Components()) {
            if (auto* controller = dynamic_cast<LayoutController*>(component.get())) controller->m_Dirty = true;
        }
    }
}

LayoutSize Layout::Measure(const Object& object, Axis axis) {
    const LayoutElement* element = object.TryGet<LayoutElement>();
    const LayoutSize stated = element && element->Enabled() ? element->Stated(axis) : LayoutSize{};

    // Sources merge by maximum, then stated numbers of 0 or more override. Preferred sizes of 40
    // and 60 give 60, a stated 50 makes it 50, and a minimum of 70 raises it to 70.
    LayoutSize size{0, 0, 0};
    for (const auto& component : object.Components()) {
        const auto* source = dynamic_cast<const LayoutSource*>(component.get());
        if (!source || !component->Enabled()) continue;
        const LayoutSize asked = source->Measure(axis);
        size.min = std::max(size.min, asked.min);
        size.preferred = std::max(size.preferred, asked.preferred);
        size.flexible = std::max(size.flexible, asked.flexible);
    }
    if (stated.min >= 0) size.min = stated.min;
    if (stated.preferred >= 0) size.preferred = stated.preferred;
    if (stated.flexible >= 0) size.flexible = stated.flexible;
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

void LayoutController::OnEnable() {
    PerWorld<LayoutPass>().Add(*this);
    Layout::MarkDirty(GetObject());
}

void LayoutController::OnDisable() {
    PerWorld<LayoutPass>().Remove(*this);
    // Flags what remains on this object and its parent, so that they are arranged again without
    // this controller.
    Layout::MarkDirty(GetObject());
}

void LayoutElement::Describe(Class<LayoutElement, Component>& c) {
    c.Field("ignore", &LayoutElement::m_IgnoreLayout)
        .Field("minWidth", &LayoutElement::m_MinWidth)
        .Field("minHeight", &LayoutElement::m_MinHeight)
        .Field("preferredWidth", &LayoutElement::m_PreferredWidth)
        .Field("preferredHeight", &LayoutElement::m_PreferredHeight)
        .Field("flexibleWidth", &LayoutElement::m_FlexibleWidth)
        .Field("flexibleHeight", &LayoutElement::m_FlexibleHeight);
}

void LayoutElement::SetIgnoreLayout(bool ignore) { Layout::Change(*this, m_IgnoreLayout, ignore); }
void LayoutElement::SetPreferredWidth(float width) { Layout::Change(*this, m_PreferredWidth, width); }
void LayoutElement::SetPreferredHeight(float height) { Layout::Change(*this, m_PreferredHeight, height); }

LayoutSize LayoutElement::Stated(Axis axis) const {
    if (axis == kAxisX) return {m_MinWidth, m_PreferredWidth, m_FlexibleWidth};
    return {m_MinHeight, m_PreferredHeight, m_FlexibleHeight};
}

void ContentSizeFitter::Describe(Class<ContentSizeFitter, LayoutController>& c) {
    c.Field("horizontal", &ContentSizeFitter::m_HorizontalFit).Field("vertical", &ContentSizeFitter::m_VerticalFit);
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) { Layout::Change(*this, m_HorizontalFit, mode); }
void ContentSizeFitter::SetVerticalFit(FitMode mode) { Layout::Change(*this, m_VerticalFit, mode); }

void ContentSizeFitter::Arrange(Axis axis) {
    const FitMode mode = axis == kAxisX ? m_HorizontalFit : m_VerticalFit;
    if (mode == FitMode::Unconstrained) return;
    const LayoutSize asked = Layout::Measure(GetObject(), axis);
    Vec2 size = GetObject().Size();
    // Only this axis changes, so the other one's result stands. Settle notices a new size and so
    // brings on another round.
    size[axis] = mode == FitMode::MinSize ? asked.min : asked.preferred;
    GetObject().SetSize(size);
}

}  // namespace Quenby
