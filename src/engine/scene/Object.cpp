/*
 * Keeps the tree of objects and carries activation and destruction through it. Each object owns
 * its children and components; AttachChild and Detach are how it gains and loses a child. Neither
 * runs hooks: RefreshActive does, once the flags of the whole branch are settled. Hooks may change
 * the tree, so the walks that run them go over snapshots of handles and test each handle before
 * use.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

/// Removes the first name from a "/"-separated path and returns it.
std::string_view TakeSegment(std::string_view& path) {
    // For "a/b" this returns "a" and leaves "b". Without a slash it takes everything and leaves
    // the path empty, which callers read as the last name.
    const std::size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    path.remove_prefix(slash == path.npos ? path.size() : slash + 1);
    return segment;
}

void CollectSubtree(Object& object, bool includeInactive, List<Ref<Object>>& found) {
    // Nothing below an inactive object is active in the hierarchy, so the whole branch can be left
    // out.
    if (!includeInactive && !object.ActiveInHierarchy()) return;
    found.emplace_back(object);
    for (const auto& child : object.ChildNodes()) CollectSubtree(*child, includeInactive, found);
}

}  // namespace

void Object::Describe(Class<Object>& c) {
    c.Field("name", &Object::m_Name)
        .Field("tag", &Object::m_Tag)
        .Field("active", &Object::m_Active)
        .Field("anchorMin", &Object::m_AnchorMin)
        .Field("anchorMax", &Object::m_AnchorMax)
        .Field("pivot", &Object::m_Pivot)
        .Field("position", &Object::m_AnchoredPosition)
        .Field("size", &Object::m_SizeDelta)
        .Field("scale", &Object::m_Scale)
        .Field("rotation", &Object::m_Rotation)
        .Field("z", &Object::m_Z)
        .Method("SetActive", &Object::SetActive)
        .Method("SetAsLastSibling", &Object::SetAsLastSibling);
}

Object::Object(std::string name) : m_Name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : SceneRoot()).AttachChild(std::unique_ptr<Object>(new Object(std::move(name))));
    // A new object starts as inactive in the hierarchy and takes its parent's state only here,
    // after it is attached.
    object.RefreshActive();
    return object;
}

Ref<Object> Object::FindActive(std::string_view path) {
    const std::string_view first = TakeSegment(path);
    for (const Ref<Object>& object : SceneRoot().Subtree(false)) {
        // Subtree begins with the scene root itself, which has no parent and is no match.
        if (!object->m_Parent || object->m_Name != first) continue;
        const Ref<Object> found = path.empty() ? object : object->Find(path);
        // A miss does not end the search: for "a/b", if the first "a" has no child "b", a later
        // "a" is tried.
        if (found && found->ActiveInHierarchy()) return found;
    }
    return {};
}

Object& Object::SceneRoot() { return *World::Current().m_Root; }

std::string Object::Path() const {
    const Ref<Object> parent = Parent();
    return parent ? parent->Path() + "/" + m_Name : m_Name;
}

void Object::SetActive(bool active) {
    m_Active = active;
    RefreshActive();
}

void Object::RefreshActive() {
    // Every flag is settled before any hook runs, so that a hook sees the tree as it is going to be.
    List<Ref<Component>> changed;
    MarkActive(changed);
    for (const Ref<Component>& component : changed) {
        // A hook that ran earlier in this loop may have destroyed the component and emptied its
        // handle.
        if (component) component->Refresh();
    }
}

void Object::MarkActive(List<Ref<Component>>& changed) {
    const bool active = m_Active && !m_Dying && m_Parent && m_Parent->m_ActiveInHierarchy;
    // Below this object, activity depends on this flag and the children's own, so when it stays
    // the same the walk can stop here.
    if (std::exchange(m_ActiveInHierarchy, active) == active) return;
    for (const auto& component : m_Components) changed.emplace_back(component.get());
    for (const auto& child : m_Children) child->MarkActive(changed);
}

void Object::Destroy() { World::Current().m_Doomed.emplace_back(this); }

void Object::DestroyNow() {
    // m_Dying also stops a second entry, as when a hook calls DestroyNow on the object being
    // destroyed.
    if (!IsAlive() || std::exchange(m_Dying, true)) return;
    // With m_Dying set the branch turns inactive, so its components are disabled before the loop
    // below runs any OnDestroy.
    RefreshActive();
    for (const Ref<Object>& object : Subtree()) {
        // Walked by index, with handle and size tested each round, because a hook may add
        // components or destroy the object.
        for (std::size_t i = 0; object && i < object->m_Components.size(); ++i) object->m_Components[i]->Shutdown();
    }
    if (!IsAlive()) return;  // a hook destroyed an ancestor, and this with it

    // The subtree is collected afresh, since the hooks may have added or moved objects.
    for (const Ref<Object>& object : Subtree()) {
        for (const auto& component : object->m_Components) component->Expire();
        object->Expire();
    }
    World::Current().m_Graveyard.push_back(Detach());
}

Ref<Object> Object::Parent() const {
    // The scene root counts as no parent, which keeps it out of Path. World::Exists comes first
    // because SceneRoot needs a current World.
    const bool isAtTop = !m_Parent || (World::Exists() && m_Parent == &SceneRoot());
    return isAtTop ? nullptr : m_Parent;
}

void Object::SetParent(Object* parent, Keep keep) {
    Object& target = parent ? *parent : SceneRoot();
    if (!IsAlive() || !target.IsAlive()) Fail("{} cannot move under {}: one is destroyed", m_Name, target.m_Name);
    // Covers the object itself and all below it; such a move would make the branch its own owner.
    if (target.IsWithin(*this)) Fail("{} cannot move under itself", Path());

    // Measured before the move, since the new parent changes what these return.
    const Affine world = LocalToWorld();
    const float worldAngle = WorldAngle();
    const Vec2 size = Size();
    target.AttachChild(Detach());
    if (keep == Keep::World) {
        SetSize(size);
        SetWorldAngle(worldAngle);
        const Affine moved = LocalToWorld();
        // Scale is corrected by the ratio of old to new axis lengths: an object of scale 1 that
        // leaves a parent of scale 2 for one of scale 1 had axes of length 2, now has 1, and gets
        // scale 2. A flattened transform is skipped, as its axis length could be zero.
        if (moved.IsInvertible()) {
            m_Scale *= Vec2(glm::length(world.xAxis) / glm::length(moved.xAxis),
                            glm::length(world.yAxis) / glm::length(moved.yAxis));
        }
        SetPosition(world.origin);
    }
    // Hooks run only if the new parent changes the activity; a move between two active parents
    // disables nothing.
    RefreshActive();
    if (Size() != size) NotifyResized();
}

// Links the child without updating its activity; the caller must follow with RefreshActive.
Object& Object::AttachChild(std::unique_ptr<Object> child) {
    if (!IsAlive()) Fail("{} is destroyed and takes no child", m_Name);
    child->m_Parent = this;
    return *m_Children.emplace_back(std::move(child));
}

// Needs a parent. The returned pointer is the sole owner, so dropping it would delete the whole
// branch.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = m_Parent->m_Children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    m_Parent = nullptr;
    return self;
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail("{} has no child number {}", Path(), index);
    return *m_Children[index];
}

List<Ref<Object>> Object::Children() const {
    List<Ref<Object>> children;
    for (const auto& child : m_Children) children.emplace_back(child.get());
    return children;
}

List<Ref<Object>> Object::Subtree(bool includeInactive) {
    List<Ref<Object>> found;
    CollectSubtree(*this, includeInactive, found);
    return found;
}

Ref<Object> Object::Find(std::string_view path) const {
    const std::string_view name = TakeSegment(path);
    for (const auto& child : m_Children) {
        // The first child of that name decides; a later sibling of the same name is not tried if
        // the rest of the path fails.
        if (child->m_Name == name) return path.empty() ? Ref<Object>(*child) : child->Find(path);
    }
    return {};
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    if (!m_Parent) return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    const auto from = siblings.begin() + SiblingIndex();
    // Out-of-range indices go to the nearest end. With children A B C D, moving A to 2 rotates the
    // first three to give B C A D; moving it back to 0 takes the other branch.
    const auto to = siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Object::SetAsLastSibling() {
    if (m_Parent) SetSiblingIndex(m_Parent->ChildCount() - 1);
}

Component& Object::Add(const ClassInfo& info) {
    Component& component = AttachComponent(info);
    // Comes after the object and class are set, because the hooks it runs may use both.
    component.Refresh();
    return component;
}

Component& Object::AttachComponent(const ClassInfo& info) {
    if (!IsAlive()) Fail("{} is destroyed and takes no {}", m_Name, info.name);
    if (!info.create) Fail("{} is not a component that can be made", info.name);
    Component& component = *m_Components.emplace_back(info.create());
    component.m_Object = this;
    component.m_Class = &info;
    return component;
}

Ref<Component> Object::Get(const ClassInfo& info) const {
    for (const auto& component : m_Components) {
        if (component->GetClass().IsA(info)) return component.get();
    }
    return {};
}

}  // namespace Quenby
