/*
 * Runs two locks in which tapping two places exchanges their contents. In both, the first tap
 * selects and raises a place, a second tap on it lowers it again, and a tap elsewhere exchanges
 * the data, plays the movement and ends in Settle, which turns touch back on and tests for the
 * win. Both start from a random arrangement, and each keeps its pictures in step with its lists
 * through one method, SetPos or ShowCar.
 */
#include "chapters/m4/village/SwapLocks.h"

#include "engine/tween/Tweens.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {

void M4_JM::Describe(Class<M4_JM, LockBase>& c) {
    c.Field("m_Trans", &M4_JM::m_Trans)
        .Field("m_Sprs", &M4_JM::m_Sprs)
        .Field("m_Keys", &M4_JM::m_Keys)
        .Field("m_TriggerSound", &M4_JM::m_TriggerSound, Names::Sound);
}

void M4_JM::CloseInit() {
    LockBase::CloseInit();
    Clear();
    RandomInit();
}

void M4_JM::Clear() {
    // Each shelf starts with three zeros, so SetPos can write to any place of it by index.
    m_MyKeys.assign(m_Keys.size(), {});
    m_Pos_Index.assign(m_Trans.size(), 0);
}

void M4_JM::RandomInit() {
    List<int> pieces = CountUpTo(m_Sprs.Count());
    // All slots draw from one list of pieces. There must be at least as many slots as pictures.
    for (int slot = 0; slot < m_Sprs.Count(); ++slot) SetPos(slot, DrawFrom(pieces));
}

void M4_JM::ShowSolved() {
    Clear();
    int slot = 0;
    for (const KeyLayer& layer : m_Keys) {
        for (const int piece : layer.m_Layer) SetPos(slot++, piece);
    }
    // With two layers, slots 0 to 5 follow the key, and slots 6, 7 and on show pieces 0, 1 and on.
    for (int spare = 0; slot < m_Trans.Count(); ++spare) SetPos(slot++, spare);
}

// The one place that writes a slot, so list, picture and shelf agree. With three layers, slot 7 is
// place 1 of shelf 2, and slots from 9 on are spare and never count for the win.
void M4_JM::SetPos(int slot, int piece) {
    m_Pos_Index[slot] = piece;
    m_Trans[slot]->Get<Image>()->SetSprite(m_Sprs[piece]);
    if (slot < ShelfSlots()) m_MyKeys[slot / KeyLayer::kSize].m_Layer[slot % KeyLayer::kSize] = piece;
}

// A shelf slot grows and a spare slot rises. The rise is relative to the present height, so each
// raise needs one matching lowering, begun only after the raise has ended; otherwise the slot
// would come to rest at another height.
void M4_JM::Select(int slot, bool raise, Action then) {
    constexpr float kTime = 0.1f, kRaisedScale = 1.1f, kRaisedHeight = 50;
    const Ref<Object>& piece = m_Trans[slot];
    const float height = piece->LocalPosition().y + (raise ? kRaisedHeight : -kRaisedHeight);
    Tween move = slot < ShelfSlots() ? Tweens::Scale(piece, raise ? kRaisedScale : 1.f, kTime)
                                     : Tweens::MoveLocalY(piece, height, kTime);
    move.OnComplete(std::move(then));
}

void M4_JM::Btn_TriggerClick(int slot) {
    // Off until the movement ends, since a tap halfway would measure from a height in between.
    SetCanTouch(false);
    PlayEffectIfSet(m_TriggerSound);
    if (m_LastIndex != kNone && m_LastIndex != slot) return Exchange(slot);
    m_LastIndex = m_LastIndex == kNone ? slot : kNone;
    Select(slot, m_LastIndex == slot, {this, [] { SetCanTouch(true); }});
}

// The pieces change places at once, before the second slot is raised. m_LastIndex must keep its
// value until Settle, because lowerBoth still reads it.
void M4_JM::Exchange(int slot) {
    const int piece = m_Pos_Index[slot];
    SetPos(slot, m_Pos_Index[m_LastIndex]);
    SetPos(m_LastIndex, piece);
    const auto lowerBoth = [this, slot] {
        Select(slot, false);
        Select(m_LastIndex, false, {this, &M4_JM::Settle});
    };
    Select(slot, true, {this, lowerBoth});
}

void M4_JM::Settle() {
    SetCanTouch(true);
    m_LastIndex = kNone;
    if (CheckVictory()) LockOpen();
}

// Each shelf may match any layer in any order: with layers 0 1 2 and 3 4 5, shelves 5 3 4 and 2 0
// 1 win.
bool M4_JM::CheckVictory() const {
    return std::ranges::all_of(m_MyKeys, [this](const KeyLayer& shelf) {
        return std::ranges::any_of(m_Keys, [&](const KeyLayer& key) { return shelf.CheckTrue(key); });
    });
}

void CarKey::Describe(Class<CarKey>& c) {
    c.Field("Index", &CarKey::Index).Field("ColorIndex", &CarKey::ColorIndex).Field("m_Color", &CarKey::m_Color);
}

void M4CarLock::Describe(Class<M4CarLock, LockBase>& c) {
    c.Field("m_CarTrans", &M4CarLock::m_CarTrans)
        .Field("m_MainCars", &M4CarLock::m_MainCars)
        .Field("m_Cars", &M4CarLock::m_Cars)
        .Field("m_CarSprs", &M4CarLock::m_CarSprs)
        .Field("m_MainCarSprs", &M4CarLock::m_MainCarSprs)
        .Field("m_EndChat", &M4CarLock::m_EndChat, Names::Paragraph);
}

void M4CarLock::CloseInit() {
    LockBase::CloseInit();
    RandomInit();
}

void M4CarLock::PlayOpening() {
    ShowSolved();
    AfterChat(m_EndChat, {this, &M4CarLock::GiveRewards});
}

void M4CarLock::ShowSolved() {
    // Seven cars: trying each order of them that keeps neighbours agreeing costs nothing.
    List<CarKey> row;
    List<bool> used(m_Cars.Count(), false);
    // Depth-first search; the lambda gets itself as an argument in order to recurse. A car that
    // leads to a dead end is taken out again. With colours {1,2}, {1} and {2} for cars 0 to 2,
    // starting from car 0 fails both ways, and the result is 1, 0, 2.
    const auto extend = [&](const auto& self) -> bool {
        if (row.Count() == m_Cars.Count()) return true;
        for (int car = 0; car < m_Cars.Count(); ++car) {
            if (used[car] || (!row.empty() && !row.back().SharesColor(m_Cars[car]))) continue;
            used[car] = true;
            row.push_back(m_Cars[car]);
            if (self(self)) return true;
            row.pop_back();
            used[car] = false;
        }
        return false;
    };
    // If no row agrees, the cars stand in the order of m_Cars.
    if (!extend(extend)) row = m_Cars;
    m_Pos = row;
    for (int position = 0; position < m_Pos.Count(); ++position) {
        m_Pos[position].Index = position;
        // A lift still running would otherwise carry the car away from its resting height.
        Tweens::Kill(m_CarTrans[position]);
        m_CarTrans[position]->SetLocalPosition({m_CarTrans[position]->LocalPosition().x, 0});
        ShowCar(position);
    }
}

void M4CarLock::RandomInit() {
    List<int> kinds = CountUpTo(m_Cars.Count());
    m_Pos.clear();
    for (int position = 0; position < m_Cars.Count(); ++position) {
        m_Pos.push_back(m_Cars[DrawFrom(kinds)]);
        m_Pos.back().Index = position;
        m_CarTrans[position]->SetLocalPosition({m_CarTrans[position]->LocalPosition().x, 0});
        ShowCar(position);
    }
    m_Select = kNone;
}

void M4CarLock::ShowCar(int position) {
    const int picture = m_Pos[position].ColorIndex;
    m_CarTrans[position]->Get<Image>()->SetSprite(m_CarSprs[picture]);
    m_MainCars[position]->SetSprite(m_MainCarSprs[picture]);
}

// Heights are absolute here, 40 or 0, so lowering a car twice does no harm.
void M4CarLock::Lift(int position, bool raise, Action then) {
    constexpr float kTime = 0.15f, kRaisedHeight = 40;
    Tweens::MoveLocalY(m_CarTrans[position], raise ? kRaisedHeight : 0, kTime).OnComplete(std::move(then));
}

void M4CarLock::Btn_TriggerClick(int position) {
    // The selection is cleared before the exchange begins, so Settle has nothing to reset.
    if (m_Select != kNone && m_Select != position) return Exchange(std::exchange(m_Select, kNone), position);
    m_Select = m_Select == kNone ? position : kNone;
    Lift(position, m_Select == position);
}

void M4CarLock::Exchange(int first, int second) {
    SetCanTouch(false);
    // Index stays behind, for it names the position and not the car. The old pictures remain until
    // the second car is up, when lowerBoth shows the new ones.
    std::swap(m_Pos[first].ColorIndex, m_Pos[second].ColorIndex);
    std::swap(m_Pos[first].m_Color, m_Pos[second].m_Color);
    const auto lowerBoth = [this, first, second] {
        ShowCar(first);
        ShowCar(second);
        // Both take the same time, so one callback is enough to end the exchange.
        Lift(first, false, {this, &M4CarLock::Settle});
        Lift(second, false);
    };
    Lift(second, true, {this, lowerBoth});
}

void M4CarLock::Settle() {
    SetCanTouch(true);
    if (CheckVictory()) LockOpen();
}

bool M4CarLock::CheckVictory() const {
    // Stops one short, since ColorCheck reads the next position: seven cars make six pairs.
    for (int position = 0; position + 1 < m_Pos.Count(); ++position) {
        if (!ColorCheck(position)) return false;
    }
    return true;
}

}  // namespace Quenby
