#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// A table with one marker in each row. One tap picks a marker up, and a tap in its row puts it down there.
/// The triggers are the cells, row by row; only those with a marker are visible.
class LockTable : public LockBase {
public:
    static constexpr int kNoRow = -1;

    static void Describe(Class<LockTable, LockBase>& c);

    void Btn_TriggerClick(int cell) override;

    /// For each row, the column of the answer and that of the marker.
    List<int> m_Key, m_CurrentKey;
    /// The number of columns.
    int m_KeyNum = 0;
    /// The row whose marker is picked up.
    int m_CurrentSelect = kNoRow;

protected:
    void CloseInit() override;
    void OpenInit() override;

private:
    void PickUp(int cell);
    void PutDown(int cell);
    bool IsRight() const;

    /// The cell of the marker that is picked up.
    int m_LastPos = 0;
};

}  // namespace Quenby
