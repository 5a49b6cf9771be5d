#include "core/lib/Singleton.h"

#include "core/lib/StringUtil.h"

namespace Quenby {
namespace {

struct Statics {
    bool isUnitTestMode = false;
};

}  // namespace

bool MonoSingletonCreator::IsUnitTestMode() { return PerWorld<Statics>().isUnitTestMode; }

void MonoSingletonCreator::SetIsUnitTestMode(bool on) { PerWorld<Statics>().isUnitTestMode = on; }

Ref<Object> MonoSingletonCreator::FindObjectAtPath(std::string_view path, bool build) {
    if (path.empty()) return {};
    Ref<Object> parent;
    for (const std::string& name : Split(path, "/")) {
        Ref<Object> found = parent ? parent->Find(name) : Object::FindActive(name);
        if (!found && !build) return {};
        parent = found ? found : Object::Create(name, parent.Get());
    }
    return parent;
}

Object& MonoSingletonCreator::HomeOf(const std::type_info& type, std::string_view path) {
    if (World::Current().IsClosing()) Fail("{} was asked for while the game is closing", SimpleName(type));
    const Ref<Object> home = FindObjectAtPath(path, true);
    return home ? *home : Object::Create("Singleton of " + SimpleName(type));
}

void MonoSingletonCreator::DestroyHome(Component& service, bool atOnce) {
    if (!service.IsAlive()) return;
    Object* home = &service.GetObject();
    if (!IsUnitTestMode()) return atOnce ? home->DestroyNow() : home->Destroy();

    while (home->Parent()) home = home->Parent().Get();
    home->DestroyNow();
}

}  // namespace Quenby
