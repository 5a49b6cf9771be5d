/*
 * Queues messages from any thread and hands them to scene components by object and method name.
 */
#include "host/HostMessages.h"

#include "engine/scene/Component.h"

namespace Quenby {
namespace {

/// False when the component has no such method.
bool Offer(Component& component, const std::string& name, std::string text) {
    const MethodInfo* method = component.GetClass().FindMethod(name, 1);
    // An overload whose one parameter is not a string counts as no method, since Invoke gets only
    // an untyped pointer to the text.
    if (!method || method->parameters[0]().kind != Type::Kind::String) return false;

    void* arguments[] = {&text};
    // The cast to void* gives the address of the whole derived object, which can differ from that
    // of its Component part.
    RunGuarded(&component, [&] { component.GetClass().Invoke(dynamic_cast<void*>(&component), *method, arguments); });
    return true;
}

}  // namespace

void HostMessages::Post(std::string object, std::string method, std::string text) {
    const std::lock_guard lock(m_Mutex);
    m_Waiting.push_back({std::move(object), std::move(method), std::move(text)});
}

void HostMessages::Deliver() {
    std::vector<Message> messages;
    {
        const std::lock_guard lock(m_Mutex);
        // Swapping the queue out frees the lock before any receiver runs, so a receiver may call
        // Post without deadlock. What it posts waits for the next Deliver.
        messages.swap(m_Waiting);
    }
    for (const Message& message : messages) {
        List<Ref<Component>> receivers;
        if (const Ref<Object> object = Object::FindActive(message.object)) {
            // Collected before any call, because a receiver may change the object's components;
            // each reference is tested again before use.
            for (const auto& component : object->Components()) receivers.push_back(component.get());
        }
        bool taken = false;
        for (const Ref<Component>& receiver : receivers) {
            if (receiver && Offer(*receiver, message.method, message.text)) taken = true;
        }
        if (!taken) LogWarning("Nobody receives the host's message {}.{}", message.object, message.method);
    }
}

}  // namespace Quenby
