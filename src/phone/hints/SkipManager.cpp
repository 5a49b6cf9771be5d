/*
 * Hands out one manager per world and passes price lookups on to the table that Init reads.
 */
#include "phone/hints/SkipManager.h"

#include "engine/scene/World.h"

namespace Quenby {
namespace {

struct Statics {
    Ref<SkipManager> m_Instance;
};

}  // namespace

SkipManager& SkipManager::Instance() {
    Ref<SkipManager>& instance = PerWorld<Statics>().m_Instance;
    // An expired reference is left in place, so a destroyed manager is not quietly replaced by a
    // new one without a table.
    if (instance.IsExpired()) {
        LogWarning(" SkipManager is NUll");
    } else if (!instance) {
        instance = Object::Create("SkipManager").Add<SkipManager>();
    }
    return *instance;
}

void SkipManager::Init(const std::string& fileName) { ReadOptionalTable(m_SkipData, fileName, "跳过配置文件错误!"); }

int SkipManager::GetSkipGold(const std::string& ID) const {
    LogInfo("{}", m_SkipData ? "里面" : "外面");
    return m_SkipData ? m_SkipData->GetGold(ID) : -1;
}

}  // namespace Quenby
