#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Serialize.h"
#include "engine/time/Random.h"

namespace Quenby {

class Animation;
class Graphic;
class Image;

/// Small operations on engine objects and texts; the first argument is the thing acted on.
inline namespace EngineExtensions {

// Searches. All begin with the node itself, unless they say otherwise, and look at inactive objects too.

/// The first result of `visitor(node, parameter)` that is neither empty nor `failValue`, level by level.
template <class R, class P, class Visitor>
R BFSVisit(Object& root, Visitor visitor, const P& parameter, const R& failValue = {}) {
    List<Ref<Object>> queue{root};
    for (int next = 0; next < queue.Count(); ++next) {
        const Ref<Object> node = queue[next];
        if (R result = visitor(*node, parameter); result != R{} && result != failValue) return result;
        for (const Ref<Object>& child : node->Children()) queue.push_back(child);
    }
    return failValue;
}

/// The same with each node before its children.
template <class R, class P, class Visitor>
R DFSVisit(Object& root, Visitor visitor, const P& parameter, const R& failValue = {}) {
    for (const Ref<Object>& node : root.Subtree()) {
        if (R result = visitor(*node, parameter); result != R{} && result != failValue) return result;
    }
    return failValue;
}

/// Breadth first.
Ref<Object> FindChild_ByName(Object& node, std::string_view name);
Ref<Object> FindChild_ByTag(Object& node, std::string_view tag);
/// Depth first.
Ref<Object> FindChildObjectByName(Object& node, std::string_view name);
/// Depth first, below the node only.
Ref<Object> GetChildByName(Object& node, std::string_view name, bool recursive = true, bool includeInactive = true);

/// The C on `child`, if there is a child.
template <class C>
Ref<C> ComponentOfFound(const Ref<Object>& child, bool reportError = true) {
    if (!child) return {};
    const Ref<C> component = child->Get<C>();
    if (!component && reportError) LogError("Component is null, type = {}", SimpleName(typeid(C)));
    return component;
}

/// The C on the child of that name or path.
template <class C>
Ref<C> FindComponent(Object& node, std::string_view name, bool reportError = true) {
    const Ref<Object> child = node.Find(name);
    if (!child && reportError) LogError("Transform is null, name = {}", name);
    return ComponentOfFound<C>(child, reportError);
}

template <class C>
Ref<C> FindComponent_BFS(Object& node, std::string_view childName) {
    return ComponentOfFound<C>(FindChild_ByName(node, childName));
}

template <class C>
Ref<C> FindComponent_DFS(Object& node, std::string_view childName) {
    const Ref<Object> child = FindChildObjectByName(node, childName);
    if (!child) LogError("cann't find child transform {} in {}", childName, node.Name());
    return ComponentOfFound<C>(child);
}

/// Appends the first C of each node, children before their parent.
template <class C>
void GetChildren(Object& node, bool includeInactive, List<Ref<C>>& list) {
    if (!includeInactive && !node.ActiveSelf()) return;
    for (const Ref<Object>& child : node.Children()) GetChildren(*child, includeInactive, list);
    if (const Ref<C> own = node.Get<C>()) list.push_back(own);
}

/// Both forms go all the way down: `recursive` puts children before their parent, the other form after it.
template <class C>
List<Ref<C>> FindComponentsInChildren(Object& node, bool recursive = true, bool includeInactive = true) {
    if (!recursive) return node.GetAllInChildren<C>(includeInactive);
    List<Ref<C>> list;
    GetChildren(node, includeInactive, list);
    return list;
}

template <class C>
Ref<C> GetComponentsInParent(const Ref<Object>& node) {
    return node ? node->GetInParent<C>() : nullptr;
}

void RemoveAllChild(Object& node, const Ref<Object>& exclude = {}, bool isImmediate = false);

// Positions.

void SetPositionX(Object& node, float x);
void SetPositionY(Object& node, float y);
void SetPositionZ(Object& node, float z);
void SetLocalPositionX(Object& node, float x);
void SetLocalPositionY(Object& node, float y);
void SetLocalPositionZ(Object& node, float z);
void SetAnchoredPositionX(Object& node, float x);
void SetAnchoredPositionY(Object& node, float y);
void SetAnchoredPositionZero(Object& node);
Vec3 GetPositionZ_Zero(const Object& node);
void InitTransformLocal(Object& node);
/// Local position 0 and scale 1; the rotation stays.
void Reset(const Ref<Object>& object);

// Visibility. A missing object or component is passed over, and one that is as wanted gets no hooks.

Ref<Object> SetActiveTry(const Ref<Object>& object, bool value);
Ref<Component> SetActiveTry(const Ref<Component>& component, bool value);
void SetActive(const Ref<Graphic>& graphic, bool value);

// Colours.

/// From 0 to 255.
void SetAlpha(Graphic& graphic, float alpha);
void SetColor(Graphic& graphic, float r, float g, float b, float a = 1);
void SetColor255(Graphic& graphic, float r, float g, float b, float a = 255);
void SetColorHex(Graphic& graphic, std::string_view text);
Color ToColorHex(std::string_view text);
/// Gives it a random light colour.
Color SetRandomColor(Image& image);

// Texts and numbers. A text that is no number gives the default.

/// A fraction is cut off: "12.5" is 12.
int ToInt(std::string_view text, int defaultValue = 0);
std::int64_t ToLong(std::string_view text, std::int64_t defaultValue = 0);
float ToFloat(std::string_view text, float defaultValue = 0);
/// What follows the first character of the last `value` in the text.
std::string GetLastSuffix(std::string_view text, std::string_view value);
List<std::string> Split_Regex(const std::string& text, const std::string& pattern);
std::string _ToDayHourMin(std::int64_t seconds);
std::string _ToMinSecond(std::int64_t seconds);

// Chance and lists.

/// A whole number from the first of the two to the second.
std::int64_t ToRandomValue(const List<std::int64_t>& range);
std::int64_t ToRandomValue(const List<std::string>& range);

template <class T>
void RandomSortList(List<T>& list) {
    Random::Shuffle(list);
}

template <class T>
bool IsNullOrEmpty(const List<T>& list) {
    return list.empty();
}

/// A copy of all that the record describes; nothing, after an error in the log, when that fails.
template <class T>
std::optional<T> CloneObj(const T& object) {
    try {
        return FromValue<T>(ToValue(object));
    } catch (const Error& error) {
        LogError("Clone 失败 {}", error.what());
        return std::nullopt;
    }
}

/// Shows the last frame of its default clip.
void PlayLastFrame(const Ref<Animation>& animation);

}  // namespace EngineExtensions
}  // namespace Quenby
