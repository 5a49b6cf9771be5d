#pragma once

// Locks in which two places exchange their contents: tap one, then the other.

#include "game/scene/Remarks.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Three pieces that belong together.
struct KeyLayer {
    static constexpr int kSize = 3;

    static void Describe(Class<KeyLayer>& c) { c.Field("m_Layer", &KeyLayer::m_Layer); }

    /// True for the same pieces in any order.
    bool CheckTrue(const KeyLayer& other) const { return std::ranges::is_permutation(m_Layer, other.m_Layer); }

    List<int> m_Layer = List<int>(kSize, 0);
};

/// Shelves of three slots, and then some spare slots. It opens when every shelf holds the pieces of one layer.
class M4_JM : public LockBase {
public:
    static constexpr int kNone = -1;

    static void Describe(Class<M4_JM, LockBase>& c);

    void Btn_TriggerClick(int slot) override;
    bool CheckVictory() const;

    /// The slots, each with an image.
    Objects m_Trans;
    /// A picture for each piece.
    List<Shared<Sprite>> m_Sprs;
    List<KeyLayer> m_Keys;
    std::string m_TriggerSound;

    /// The piece in each slot.
    List<int> m_Pos_Index;
    /// The selected slot.
    int m_LastIndex = kNone;

protected:
    void CloseInit() override;
    /// Each shelf holds its layer in the order of the key, for the parts of a shelf may lie in any order when it is
    /// solved, or anywhere after a skip.
    void ShowSolved() override;

private:
    int ShelfSlots() const { return m_Keys.Count() * KeyLayer::kSize; }
    void Clear();
    void RandomInit();
    void SetPos(int slot, int piece);
    void Select(int slot, bool raise, Action then = {});
    void Exchange(int slot);
    void Settle();

    List<KeyLayer> m_MyKeys;
};

/// A car, and where it stands.
struct CarKey {
    static void Describe(Class<CarKey>& c);

    bool SharesColor(const CarKey& other) const {
        return std::ranges::find_first_of(m_Color, other.m_Color) != m_Color.end();
    }

    int Index = 0;
    /// Its picture.
    int ColorIndex = 0;
    List<int> m_Color;
};

/// A row of cars. It opens when an exchange leaves every two neighbours with a colour in common.
class M4CarLock : public LockBase {
public:
    static constexpr int kNone = -1;

    static void Describe(Class<M4CarLock, LockBase>& c);

    void Btn_TriggerClick(int position) override;
    bool CheckVictory() const;

    /// By position. Each has an image, and rests at local height 0.
    Objects m_CarTrans;
    /// The same row, shown a second time.
    Images m_MainCars;
    List<CarKey> m_Cars;
    List<Shared<Sprite>> m_CarSprs, m_MainCarSprs;
    std::string m_EndChat;

    /// The car at each position.
    List<CarKey> m_Pos;
    /// The selected position.
    int m_Select = kNone;

protected:
    void CloseInit() override;
    /// The cars stand in a row in which every two neighbours share a colour, as they did when it was solved: the
    /// first such row, counting through the cars in order, resting. Many rows agree, and the one shown is always the
    /// same, so that a restart does not change it.
    void ShowSolved() override;
    void PlayOpening() override;

private:
    void RandomInit();
    /// Compares it with the next one.
    bool ColorCheck(int position) const { return m_Pos[position].SharesColor(m_Pos[position + 1]); }
    void ShowCar(int position);
    void Lift(int position, bool raise, Action then = {});
    void Exchange(int first, int second);
    void Settle();
};

}  // namespace Quenby
