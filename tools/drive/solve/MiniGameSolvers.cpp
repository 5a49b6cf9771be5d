// The mini-games of swaps, codes and handles.

#include "drive/solve/Moves.h"
#include "drive/solve/Solver.h"
#include "puzzles/minigames/CameraGame.h"
#include "puzzles/minigames/ClockGame.h"
#include "puzzles/minigames/CodeLocks.h"
#include "puzzles/minigames/CutDoll.h"
#include "puzzles/minigames/FigureGame.h"
#include "puzzles/minigames/SwapGames.h"

namespace Quenby {
namespace {

/// How far from its pivot the pointer leads a hand or a limb.
constexpr float kLeverLength = 100;

Vec2 Heading(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

/// The fraction from 0 to 1 at which `miss` is least.
template <class Miss>
float BestFraction(Miss miss) {
    // Trying evenly spaced fractions needs no smooth or steadily rising `miss`, which suits angles
    // that wrap. Over a full turn the samples lie a quarter of a degree apart. On a tie the lower
    // fraction stays.
    constexpr int kSamples = 1440;
    float best = 0;
    for (int sample = 1; sample <= kSamples; ++sample) {
        const float fraction = static_cast<float>(sample) / kSamples;
        if (miss(fraction) < miss(best)) best = fraction;
    }
    return best;
}

/// Sorts by exchanges. `partner(i)` is the trigger whose exchange with i puts something right, or i if all is well.
template <class Partner>
void SortByExchanges(Player& player, LockBase& lock, const int& selected, Partner partner) {
    // Each call chooses a single tap, so an exchange takes two calls. `selected` refers to the
    // lock's own field, and so shows what the previous tap did.
    TapUntilOpen(player, lock, [&] {
        ReadDialogue(player);
        const int count = lock.m_Triggers.Count();
        // A selected trigger that is already right still has to be paired, so the next one is
        // tapped, wrapping at the end: 3 of 4 leads to 0. Later exchanges mend what that disturbs.
        if (selected >= 0) return partner(selected) != selected ? partner(selected) : (selected + 1) % count;
        for (int trigger = 0; trigger < count; ++trigger) {
            if (partner(trigger) != trigger) return trigger;
        }
        return 0;
    });
}

void SolveShadows(Player& player, ShadowGame1& game) {
    // The number in a slot is the slot it belongs to. With 2, 1, 0, slot 0 is exchanged with slot
    // 2 and both are right.
    SortByExchanges(player, game, game.lastClick, [&](int slot) { return game.m_Indexs[slot]; });
}

void SolveBooks(Player& player, SwitchBookGame& game) {
    // Here the partner is the place where the wanted book now stands: with 5, 7 and the keys 7, 5,
    // place 0 gets 1.
    SortByExchanges(player, game, game.m_LastIndex, [&](int book) { return game.m_MyKeys.IndexOf(game.m_Keys[book]); });
}

// An entry that began wrong is typed to its end, and so cleared.
void SolveComputer(Player& player, LockBookStoreComputer& lock) {
    TapUntilOpen(player, lock, [&] {
        ReadDialogue(player);
        // The deal is read only once the first trigger can be tapped. If the lock stops taking
        // input meanwhile, the 0 is harmless, as TapTrigger then does nothing.
        if (!AwaitReach(player, lock, lock.m_Triggers[0]->GetObject())) return 0;
        return lock.m_Dealt.IndexOf(lock.m_Key[lock.CurrentIndex]);
    });
}

void SolveWithConfirm(Player& player, LockTextWithConfirm& lock) {
    // The last trigger confirms, and the symbols of the key are themselves trigger indices. With
    // 11 triggers, the key 3, 1 is tapped as 3, 1, 10.
    const int confirm = lock.m_Triggers.Count() - 1;
    ReadDialogue(player);
    // Symbols entered earlier would come before the key, so they are confirmed away first.
    if (lock.CurrentIndex > 0) TapTrigger(player, lock, confirm);
    for (const int symbol : lock.m_Key) {
        TapTrigger(player, lock, symbol);
        if (lock.AcceptsInput()) ReadDialogue(player);
    }
    TapTrigger(player, lock, confirm);
}

void SolveCamera(Player& player, CameraGame& game) {
    const auto set = [&](CameraGameDrag2& slider, float value) {
        // The slider gives a value for a fraction, not the reverse, so the fraction is found by
        // sampling. The saturation aims at the middle of its allowed range: 0.4 to 0.6 gives 0.5.
        const float fraction = BestFraction([&](float at) { return std::abs(slider.ValueAt(at) - value); });
        Object& handle = slider.GetObject();
        DragPointerTo(player, game, handle, {handle.LocalPosition().x, slider.HeightAt(fraction)});
    };
    set(game.SaturationSlider(), (game.m_SaturationErrorRange.x + game.m_SaturationErrorRange.y) / 2);
    set(game.BlurSlider(), game.m_BlurKey);
}

void SolveClock(Player& player, ClockGame& game) {
    const auto set = [&](ClockDrag& hand, int position) {
        // The half step aims at the middle of a position, away from its edges. With 30 degrees a
        // position, position 2 is aimed at 75 degrees from the axis.
        const float angle = AngleOf(hand.m_StandardAxis) + hand.PerAngle() * (static_cast<float>(position) + 0.5f);
        DragPointerTo(player, game, hand.GetObject(), hand.m_Origin + Heading(angle) * kLeverLength);
    };
    // From the lowest hand up; one that is covered has those above it turned away first.
    const auto hands = game.GetObject().GetAllInChildren<ClockDrag>();
    // CanTap below answers at once and does not wait, so touch has to be free before it is asked.
    AwaitTouch(player);
    for (int index = 0; index < hands.Count(); ++index) {
        // The target is counted back from the number of positions: key 3 of 12 gives position 9.
        // The key is found by the hand's index in m_Drags, which need not match the order of
        // `hands`.
        ClockDrag& hand = *hands[index];
        // Hands above are turned half a lap away, topmost first, until this one can be tapped.
        // Their own turn comes later, so moving them spoils nothing already set.
        for (int above = hands.Count() - 1; above > index && !Player::CanTap(hand.GetObject()); --above) {
            set(*hands[above], hands[above]->m_CurrentIndex + hands[above]->Positions() / 2);
        }
        set(hand, hand.Positions() - game.m_Key[game.m_Drags.IndexOf(hands[index])]);
    }
}

void SolveFigures(Player& player, FigureGame& game) {
    const auto strike = [&](const FigureGame::Limbs& figure, const FigureGame::FigureKey& pose) {
        int index = 0;
        // Angles and limbs are matched by order alone, so the two must run alike.
        for (const float key : pose.Angles()) {
            DragFigure& limb = *figure[index++];
            const auto heading = [&](float swing) {
                return Heading(AngleOf(limb.m_StandardAxis) +
                               glm::mix(limb.MinRotateLimit, limb.MaxRotateLimit, swing));
            };
            // The limb decides its own angle for a pointer direction, so directions between its
            // limits are tried and the one that brings it nearest the key is used.
            const auto miss = [&](float swing) { return std::abs(DeltaAngle(limb.AngleTowards(heading(swing)), key)); };
            const Vec2 lever = heading(BestFraction(miss)) * kLeverLength;
            DragPointerTo(player, game, limb.GetObject(), limb.m_Origin + lever);
        }
    };
    // Starting at the current pose lets a game that is partly played go on from there.
    for (int pose = game.m_currentIndex; pose < game.m_GreenFigureKey.Count(); ++pose) {
        strike(game.RedFigure, game.m_RedFigureKey[pose]);
        strike(game.GreenFigure, game.m_GreenFigureKey[pose]);
        PressBound(player, game, "InputKey");
    }
}

void SolveCutDoll(Player& player, CutDoll& game) {
    constexpr float kPush = 40, kLongestRun = 60;
    Object& lever = game.GetObject().GetInChildren<CutDollRocker>()->GetObject();
    if (!AwaitReach(player, game, lever)) return;
    if (!game.CanCutDoll()) {
        // The push goes right while the machine is left of kStringRight, otherwise left.
        const float way = game.m_CutMachine->AnchoredPosition().x < CutDoll::kStringRight ? 1 : -1;
        const Vec2 grip = Player::PointOn(lever);
        player.Press(grip);
        player.Move(grip + Vec2(way * kPush, 0));
        // The lever stays pressed, held off its grip, while the machine travels; letting go comes
        // after the wait.
        player.WaitUntil([&] { return game.CanCutDoll(); }, kLongestRun, "the shears to reach the string");
        player.Release();
    }
    PressBound(player, game, "Btn_Cut");
}

}  // namespace

void AddMiniGameSolvers() {
    Solvers::Add(SolveShadows);
    Solvers::Add(SolveBooks);
    Solvers::Add(SolveComputer);
    Solvers::Add(SolveWithConfirm);
    Solvers::Add(SolveCamera);
    Solvers::Add(SolveClock);
    Solvers::Add(SolveFigures);
    Solvers::Add(SolveCutDoll);
}

}  // namespace Quenby
