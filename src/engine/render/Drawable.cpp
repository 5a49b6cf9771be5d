/*
 * Walks a subtree depth first: at an object the scopes of its enabled drawables are combined, then
 * come its own picture, its mask and its children. Transform and alpha travel down as arguments,
 * while the DrawList keeps the clip and the open masks. Views move their root's subtree and learn
 * where its batches end.
 */
#include "engine/render/Drawable.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace Quenby {
namespace {

class TreeWalk {
public:
    TreeWalk(DrawList& list, std::span<View> views) : m_List(list), m_Views(views) {}

    void Visit(const Object& object, Affine transform, float alpha) {
        for (const View& view : m_Views) {
            // Applied on the left, so the view moves the finished world placement, and the
            // children inherit it.
            if (view.root == &object) transform = view.transform * transform;
        }
        const DrawScope scope = Gather(object);
        if (alpha * scope.alpha > 0) Draw(object, scope, transform, alpha * scope.alpha);
        for (View& view : m_Views) {
            // Splitting keeps later shapes out of the subtree's last batch. This runs even at
            // alpha 0, while a root that is not visited keeps its -1.
            if (view.root == &object) view.endBatch = m_List.Split();
        }
    }

private:
    struct Part {
        const Component* component;
        Drawable* drawable;
    };

    /// Finds the object's drawables, and what they ask for together.
    DrawScope Gather(const Object& object) {
        DrawScope all;
        m_Parts.clear();
        for (const auto& component : object.Components()) {
            auto* drawable = component->Enabled() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
            if (!drawable) continue;
            m_Parts.push_back({component.get(), drawable});
            const DrawScope scope = drawable->Scope();
            all.alpha *= scope.alpha;
            // Picture, the later enumerator, wins over Rectangle.
            all.mask = std::max(all.mask, scope.mask);
            all.showOwnPicture &= scope.showOwnPicture;
        }
        return all;
    }

    void Draw(const Object& object, const DrawScope& scope, const Affine& transform, float alpha) {
        m_List.SetTransform(transform);
        m_List.SetAlpha(alpha);
        if (scope.showOwnPicture) DrawParts();

        const bool masks = scope.mask != DrawScope::Mask::None;
        if (masks) {
            m_List.BeginMask();
            if (scope.mask == DrawScope::Mask::Picture) {
                DrawParts();
            } else {
                m_List.AddQuad({}, object.LocalRect(), Color::White());
            }
            m_List.EndMask();
        }
        // The object's own parts must be drawn by now, for the children overwrite m_Parts.
        if (HasArea(m_List.Clip())) {
            for (const auto& child : object.ChildNodes()) {
                if (child->ActiveSelf()) Visit(*child, transform * child->LocalToParent(), alpha);
            }
        }
        if (masks) m_List.PopMask();
    }

    void DrawParts() {
        for (const Part& part : m_Parts) RunGuarded(part.component, [&] { part.drawable->Draw(m_List); });
    }

    DrawList& m_List;
    std::span<View> m_Views;
    /// Of the object being visited; its children use the list again.
    std::vector<Part> m_Parts;
};

}  // namespace

void DrawTree(const Object& root, DrawList& list, std::span<View> views) {
    const Affine transform = list.Transform();
    const float alpha = list.Alpha();
    // The root's own world transform replaces the list's, while the list's alpha is multiplied in.
    if (root.ActiveSelf()) TreeWalk(list, views).Visit(root, root.LocalToWorld(), alpha);
    list.SetTransform(transform);
    list.SetAlpha(alpha);
}

}  // namespace Quenby
