/*
 * Keeps a table from class to factory beside the class registry, so that callers can list the
 * classes derived from a base and build one of each.
 */
#include "dev/panel/DevUtility.h"

#include "engine/scene/Component.h"

namespace Quenby::Develope {
namespace {

// Built on the first call, so a class may register from any translation unit, however early.
auto& Factories() {
    static std::unordered_map<const ClassInfo*, std::unique_ptr<Tracked> (*)()> factories;
    return factories;
}

}  // namespace

void DevUtility::Register(const ClassInfo& info, Factory factory) {
    ClassRegistry::Add(info);
    Factories()[&info] = factory;
}

std::unique_ptr<Tracked> DevUtility::Create(const ClassInfo& info) {
    if (info.IsA(ClassOf<Component>())) {
        LogInfo("不应该 对Mono的派生类 {} 进行new操作,跳过", info.name);
        return nullptr;
    }
    // A class can be in the registry with no factory here; it then yields null, which
    // CreateInherit passes over.
    const auto factory = Factories().find(&info);
    return factory == Factories().end() ? nullptr : factory->second();
}

std::vector<const ClassInfo*> DevUtility::GetInherit(const ClassInfo& baseType) {
    std::vector<const ClassInfo*> derived;
    for (const ClassInfo* info : ClassRegistry::All()) {
        if (CheckBase(*info, baseType)) derived.push_back(info);
    }
    return derived;
}

bool DevUtility::CheckBase(const ClassInfo& type, const ClassInfo& baseType) {
    // The test starts at the parent, which is what keeps a class from counting as derived from
    // itself. A class with no parent fails at once.
    return type.base && type.base->IsA(baseType);
}

Shared<Texture> DevUtility::CreateTexture(int width, int height, Color color) {
    return Texture::Create(width, height, color);
}

}  // namespace Quenby::Develope
