#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/List.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Class.h"

namespace Quenby {

class Component;

/// What stays as it is when an object gets another parent.
enum class Keep { Local, World };

/// A named node of the scene: a rectangle placed in its parent's, with components and ordered children.
/// Sibling order is draw and hit order. Objects at the top have the screen for a parent rectangle.
class Object final : public Tracked {
public:
    static void Describe(Class<Object>& c);

    /// A new active object of 100 x 100, last among the children of `parent` or at the top of the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// The first active object of that name anywhere in the scene; "a/b" goes on to a child.
    static Ref<Object> FindActive(std::string_view path);
    /// The first component of that class on an active object anywhere in the scene.
    template <class T>
    static Ref<T> FindActiveOfType() {
        return SceneRoot().GetInChildren<T>(false);
    }
    /// The unnamed node whose children are the top of the scene. It is nobody's Parent().
    static Object& SceneRoot();

    ~Object() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;
    std::string Label() const override { return Path(); }

    // Life.

    bool ActiveSelf() const { return m_Active; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    /// Runs the wake, enable or disable hooks below at once. Deactivating stops the routines below.
    void SetActive(bool active);
    /// Destroys it and all below it at the end of the frame.
    void Destroy();
    /// Runs the hooks and empties the handles now. The memory lasts to the end of the frame, so `this` stays safe.
    void DestroyNow();

    // Tree.

    Ref<Object> Parent() const;
    /// Makes it the last child of `parent`, or of the scene's top for nullptr.
    void SetParent(Object* parent, Keep keep = Keep::Local);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Object& Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    List<Ref<Object>> Children() const;
    /// Itself and everything below it, parents before children.
    List<Ref<Object>> Subtree(bool includeInactive = true);
    /// The child of that name or "/"-separated path, active or not.
    Ref<Object> Find(std::string_view path) const;
    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Components.

    /// On an active object, the new component wakes and is enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ClassOf<T>()));
    }
    Component& Add(const ClassInfo& info);
    /// The first component that is a T; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        return TryGet<T>();
    }
    /// The same as a plain pointer; T may also be an interface.
    template <class T>
    T* TryGet() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    Ref<Component> Get(const ClassInfo& info) const;
    template <class T>
    T& GetOrAdd() {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }
    /// The first T on itself or below, parents before children.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = true) const {
        if (!includeInactive && !m_ActiveInHierarchy) return {};
        if (T* found = TryGet<T>()) return found;
        for (const auto& child : m_Children) {
            if (Ref<T> found = child->GetInChildren<T>(includeInactive)) return found;
        }
        return {};
    }
    /// Every T on itself or below, parents before children.
    template <class T>
    List<Ref<T>> GetAllInChildren(bool includeInactive = true) {
        List<Ref<T>> all;
        for (const Ref<Object>& object : Subtree(includeInactive)) {
            for (const auto& component : object->m_Components) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        }
        return all;
    }
    /// The T on itself or on its nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParent() const {
        for (const Object* object = this; object; object = object->m_Parent) {
            if (T* found = object->TryGet<T>()) return found;
        }
        return {};
    }
    /// The live lists, for walks that run no game code (drawing, hit tests, layout).
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    const std::vector<std::unique_ptr<Object>>& ChildNodes() const { return m_Children; }

    // Rectangle. Anchors are fractions of the parent's rectangle and the pivot is a fraction of its own.

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot) { m_Pivot = pivot; }
    /// Its size beyond the span of its anchors: the size itself where they coincide.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const;
    /// Changes the size delta so that Size() gives `size`.
    void SetSize(Vec2 size);
    /// Its rectangle in its own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;

    // Place.

    /// The pivot, measured from the anchors.
    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { m_AnchoredPosition = position; }
    /// The pivot, measured from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// The pivot in the world.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// Distance along the view axis from the parent. It is kept for those who ask, and changes no picture.
    float LocalZ() const { return m_Z; }
    void SetLocalZ(float z) { m_Z = z; }
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { m_Scale = scale; }
    void SetScale(float scale) { m_Scale = Vec2(scale); }
    /// Degrees counter-clockwise from the parent, in [0, 360).
    float Angle() const { return m_Rotation.z; }
    void SetAngle(float degrees);
    void Rotate(float degrees) { SetAngle(Angle() + degrees); }
    float WorldAngle() const;
    void SetWorldAngle(float degrees);
    /// Degrees about x, y and z, each in [0, 360). A turn about x or y foreshortens the picture, as of a door.
    Vec3 Rotation() const { return m_Rotation; }
    void SetRotation(Vec3 degrees);

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    /// A screen point (a pointer's position) in its own space.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// The centre of its rectangle as a screen point.
    Vec2 ScreenCenter() const;

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class World;

    explicit Object(std::string name);

    Object& AttachChild(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    Component& AttachComponent(const ClassInfo& info);
    void RefreshActive();
    void MarkActive(List<Ref<Component>>& changed);
    void NotifyResized();
    Vec2 AnchorPoint() const;

    std::string m_Name;
    std::string m_Tag;
    Object* m_Parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    bool m_Active = true;
    bool m_ActiveInHierarchy = false;
    bool m_Dying = false;

    Vec2 m_AnchorMin{0.5f}, m_AnchorMax{0.5f}, m_Pivot{0.5f};
    Vec2 m_AnchoredPosition{0};
    Vec2 m_SizeDelta{100};
    Vec2 m_Scale{1};
    Vec3 m_Rotation{0};
    float m_Z = 0;
};

}  // namespace Quenby
