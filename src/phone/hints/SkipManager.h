#pragma once

#include "engine/scene/Component.h"
#include "phone/hints/HintTables.h"

namespace Quenby {

/// The table of what skipping each lock is worth in gold. Skips are free, and do not ask it.
class SkipManager : public Component {
public:
    /// Made on first use. Once its object has been destroyed, this warns and raises an Error.
    static SkipManager& Instance();

    void Init(const std::string& fileName);
    /// -1 without a row or a table.
    int GetSkipGold(const std::string& ID) const;

private:
    std::unique_ptr<SkipConfig> m_SkipData;
};

}  // namespace Quenby
