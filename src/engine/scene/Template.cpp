/*
 * Makes object trees, either from a template's JSON or by copying a living tree. Both ways work in
 * two passes: first the objects and components are made, then the component fields are filled,
 * because a reference may point at something later in the tree. ObjectBuilder holds the unfinished
 * tree apart from the scene until Finish attaches it and activates it. An error before that
 * destroys the partial tree along with the builder.
 */
#include "engine/scene/Template.h"

#include <unordered_map>

#include "engine/io/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Serialize.h"

namespace Quenby {

/// Builds a tree outside the scene, so that no hook runs before every field and reference is in place.
class ObjectBuilder {
public:
    // A null parent means the root, which the builder owns. Any other object belongs to its parent
    // from the start, so owning the root is owning the whole tree.
    Object& AddObject(Object* parent) {
        std::unique_ptr<Object> object(new Object({}));
        if (parent) return parent->AttachChild(std::move(object));
        if (m_Root) Fail("a template has one root");
        m_Root = std::move(object);
        return *m_Root;
    }

    static Component& AddComponent(Object& object, const ClassInfo& info) { return object.AttachComponent(info); }

    Object& Finish(Object* parent) {
        if (!m_Root) Fail("a template has one root");
        Object& root = (parent ? *parent : Object::SceneRoot()).AttachChild(std::move(m_Root));
        // Has to come last: activation may run hooks, and they expect the finished tree in its
        // final place. The root has been moved out by now, so a builder serves for one tree.
        root.RefreshActive();
        return root;
    }

private:
    std::unique_ptr<Object> m_Root;
};

namespace {

/// The largest payload whose parsed form a template keeps: a piece of a board, not a room or a chapter.
constexpr std::size_t kKeptPayload = 4 << 10;

// The span looks into `object`, which must outlive it.
std::span<const Value> ComponentsOf(const Value& object) {
    const Value& components = object["components"];
    return components.IsNull() ? std::span<const Value>() : components.AsArray();
}

Object& Build(const Value& data, Object* parent) {
    const Value::Array& entries = data["objects"].AsArray();
    ObjectBuilder builder;
    List<Object*> objects;
    for (const Value& entry : entries) {
        const int parentIndex = entry["parent"].AsInt();
        // The index is looked up among the objects made so far, hence the rule that parents come
        // before their children.
        Object& object = builder.AddObject(parentIndex < 0 ? nullptr : objects[parentIndex]);
        objects.push_back(&object);
        // No objects are passed in these options, so an object's own fields cannot hold
        // references. Only component fields can.
        ReadFields(ClassOf<Object>(), &object, entry["fields"], {.refuseUnknown = true});
        object.SetRotation(object.Rotation());  // brings the angles into [0, 360)
        for (const Value& component : ComponentsOf(entry)) {
            const std::string& className = component["class"].AsString();
            const ClassInfo* info = ClassRegistry::Find(className);
            if (!info) Fail("{}: there is no class {}", object.Name(), className);
            ObjectBuilder::AddComponent(object, *info);
        }
    }

    // Now every number can be resolved, so a button on object 0 may call a method of object 3.
    const ReadOptions options{.objects = objects, .refuseUnknown = true};
    for (int i = 0; i < objects.Count(); ++i) {
        // Components carry no number of their own. They are matched to the entries by order, so
        // the first pass must attach exactly one for each entry, in sequence.
        auto next = objects[i]->Components().begin();
        for (const Value& entry : ComponentsOf(entries[i])) {
            Component& component = **next++;
            try {
                // The cast to void* gives the address of the whole object, which is what the
                // fields of its most derived class are located from. A plain Component pointer may
                // differ under multiple inheritance.
                ReadFields(component.GetClass(), dynamic_cast<void*>(&component), entry["fields"], options);
            } catch (const Error& error) {
                Fail("{}: {}", component.Label(), error.what());
            }
        }
    }
    return builder.Finish(parent);
}

/// Copies a tree, turning references into it towards the copies.
class Cloner {
public:
    Object& Run(Object& original, Object* parent) {
        CopyTree(original, nullptr);
        // Waits until the tree is complete, because Turned() can only redirect a reference whose
        // target is already in m_Copies.
        for (const auto& [from, to] : m_Components) {
            CopyFields(from->GetClass(), dynamic_cast<void*>(to), dynamic_cast<void*>(from));
        }
        return m_Builder.Finish(parent);
    }

private:
    void CopyTree(Object& from, Object* parent) {
        Object& to = m_Builder.AddObject(parent);
        m_Copies[&from] = &to;
        CopyFields(ClassOf<Object>(), &to, &from);
        for (const auto& component : from.Components()) {
            Component& copy = ObjectBuilder::AddComponent(to, component->GetClass());
            m_Copies[component.get()] = &copy;
            m_Components.emplace_back(component.get(), &copy);
        }
        for (const auto& child : from.ChildNodes()) CopyTree(*child, &to);
    }

    void CopyFields(const ClassInfo& info, void* to, void* from) {
        for (const FieldInfo* field : info.AllFields()) {
            Copy(field->type(), info.Locate(to, *field), info.Locate(from, *field));
        }
    }

    void Copy(const Type& type, void* to, void* from) {
        switch (type.kind) {
            case Type::Kind::Ref: *static_cast<RefBase*>(to) = Turned(*static_cast<RefBase*>(from)); break;
            case Type::Kind::Record: CopyFields(type.classInfo(), to, from); break;
            case Type::Kind::List:
            case Type::Kind::Map:
                type.clear(to);
                for (int i = 0; i < type.count(from); ++i) {
                    // A List has no keyAt and ignores the key, so an empty one will do.
                    Copy(type.element(), type.add(to, type.keyAt ? type.keyAt(from, i) : ""), type.at(from, i));
                }
                break;
            case Type::Kind::Event: CopyEvent(*static_cast<EventBase*>(to), *static_cast<EventBase*>(from)); break;
            default: type.copy(to, from);
        }
    }

    void CopyEvent(EventBase& to, const EventBase& from) {
        // This copies the argument pointers, not the values, so for a moment both events share
        // them. The loop gives the copy values of its own and redirects any references inside
        // them.
        to.BoundCalls() = from.BoundCalls();
        for (BoundCall& call : to.BoundCalls()) {
            call.target = Turned(call.target);
            for (std::size_t i = 0; i < call.arguments.size(); ++i) {
                const Type& type = call.method->parameters[i]();
                const std::shared_ptr<void> original = std::exchange(call.arguments[i], type.create());
                Copy(type, call.arguments[i].get(), original.get());
            }
        }
    }

    RefBase Turned(const RefBase& reference) const {
        // A target outside the copied tree, or none at all, isn't found and the reference stays as
        // it is.
        const auto copy = m_Copies.find(reference.Target());
        return copy == m_Copies.end() ? reference : RefBase(copy->second);
    }

    ObjectBuilder m_Builder;
    std::unordered_map<const Tracked*, Tracked*> m_Copies;
    std::vector<std::pair<Component*, Component*>> m_Components;
};

}  // namespace

Template::Template(ResourceSource source)
    : Resource(std::move(source.name)), m_ReadBytes(std::move(source.readBytes)) {}

Template::Template(std::string name, Value data) : Resource(std::move(name)), m_Data(std::move(data)) {}

Object& Template::Instantiate(Object* parent) const {
    try {
        // A chapter's tree is large and wanted once a visit, so the parsed form is not kept.
        if (m_Prepared.valid()) return Build(std::exchange(m_Prepared, {}).get(), parent);
        // Without a reader, m_Data already holds the parsed tree: it was given to the constructor
        // or kept by an earlier call.
        if (!m_ReadBytes) return Build(m_Data, parent);
        const std::string bytes = m_ReadBytes();
        if (bytes.size() > kKeptPayload) return Build(ParseJson(bytes), parent);
        // The reader is dropped only after parsing has succeeded, so a failed attempt can be
        // repeated. A payload of exactly 4096 bytes is still kept; a larger one is read and parsed
        // again each time.
        m_Data = ParseJson(bytes);
        m_ReadBytes = {};
        return Build(m_Data, parent);
    } catch (const Error& error) {
        Fail("The template \"{}\" cannot be loaded: {}", Name(), error.what());
    }
}

void Template::Prepare() const {
    // Without a reader the tree is already parsed, and a valid future means that a parse is
    // waiting to be used. The task takes its own copy of the reader, so it does not depend on this
    // member. A future from std::async waits in its destructor, so dropping the template meanwhile
    // blocks until the parse ends.
    if (!m_ReadBytes || m_Prepared.valid()) return;
    // The payload's reader may be called on any thread, and parsing touches nothing else.
    m_Prepared = std::async(std::launch::async, [read = m_ReadBytes] { return ParseJson(read()); });
}

Object& Clone(Object& original, Object* parent) { return Cloner().Run(original, parent); }

}  // namespace Quenby
