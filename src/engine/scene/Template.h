#pragma once

#include <future>

#include "engine/assets/Resource.h"
#include "engine/scene/Object.h"

namespace Quenby {

/// A compiled tree of objects to make copies of. Its payload is this JSON, with parents before their children:
///
///     {"objects": [{"parent": -1, "fields": {"name": "Door", "size": [80, 200]},
///                   "components": [{"class": "Button", "fields": {"onClick": [
///                       {"object": 0, "class": "Object", "method": "SetActive", "args": [false]}]}}]}]}
///
/// A reference is an object's position in that list; for a Ref to a component it means the first one of that class.
class Template : public Resource {
public:
    static constexpr std::string_view kKind = "template";

    explicit Template(ResourceSource source);
    Template(std::string name, Value data);

    /// Makes the objects, last under `parent` or at the top of the scene, and wakes those that are active.
    /// A template that cannot be loaded raises an Error and leaves nothing behind. A small one keeps what it parsed,
    /// for it is a piece that is made many times over.
    Object& Instantiate(Object* parent = nullptr) const;
    /// Reads and parses the payload on a thread of its own, for the next Instantiate, so that the main thread can get
    /// on with other work meanwhile: a chapter's tree takes milliseconds to parse. That Instantiate waits for it if it
    /// has to, and raises what went wrong there; the parsed form is not kept beyond it. Asking again changes nothing.
    void Prepare() const;

private:
    mutable std::function<std::string()> m_ReadBytes;
    mutable Value m_Data;
    mutable std::future<Value> m_Prepared;
};

/// Copies an object and all below it, with their described fields. References into the copied tree point at the
/// copies, the others where they did. Listeners added by code are not copied.
Object& Clone(Object& original, Object* parent);

}  // namespace Quenby
