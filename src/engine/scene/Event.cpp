/*
 * Turns each bound call into a guarded invocation on its target, looking up the target only when
 * its turn comes.
 */
#include "engine/scene/Event.h"

#include "engine/base/Error.h"

namespace Quenby {

void EventBase::Call(const std::vector<BoundCall>& calls, void* runTimeArgument) {
    // A call may destroy whatever holds the event.
    const std::vector<BoundCall> snapshot = calls;
    for (const BoundCall& call : snapshot) {
        Tracked* target = call.target.Target();
        if (!target) continue;

        std::vector<void*> arguments;
        for (const auto& argument : call.arguments) arguments.push_back(argument.get());
        // With no bound values the event's own argument is passed; a method without parameters
        // never reads it.
        if (arguments.empty()) arguments.push_back(runTimeArgument);
        RunGuarded(target,
                   [&] { call.targetClass->Invoke(dynamic_cast<void*>(target), *call.method, arguments.data()); });
    }
}

}  // namespace Quenby
