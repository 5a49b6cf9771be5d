/*
 * Turns an elapsed time into what the target shows. Seek finds the loop and the position in it,
 * ShowLoop mirrors that position on the way back, and Show either eases one value or seeks the
 * items of a sequence, which go through the same steps in turn. Handlers may move or kill a run
 * midway, so Seek checks for an interruption before it touches more state.
 */
#include "engine/tween/TweenRun.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"

namespace Quenby {

TweenRun::TweenRun(Ref<Tracked> target, Ref<Tracked> owner, double loopLength)
    : m_LoopLength(std::max(0.0, loopLength)), m_Target(std::move(target)), m_Owner(std::move(owner)) {
    if (!IsAlive()) Fail("A tween needs a target, and this one is empty or destroyed");
}

// The delay counts once, not per loop: 0.5 s of delay and three loops of 2 s make 6.5.
double TweenRun::Duration() const { return LoopCount() < 0 ? kNever : settings.delay + m_LoopLength * LoopCount(); }

double TweenRun::NextStop() const {
    if (m_LoopLength <= 0) return Duration();
    // On the way back only the end of the loop is a stop. On the way out an inner stop can come
    // first: with a delay of 1, loops of 4 and an inner stop at 1.5, the second loop gives 6.5.
    const double intoLoop = IsReturning() ? m_LoopLength : std::min(m_LoopLength, NextInnerStop());
    return settings.delay + static_cast<double>(m_Loop) * m_LoopLength + intoLoop;
}

void TweenRun::Seek(double elapsed, InnerCallbacks inner, bool runHandlers) {
    if (elapsed < settings.delay - kInstant) {
        Reset();
        m_Elapsed = elapsed;
        return;
    }
    // Seek and Reset both raise this count. The mark lets this call give way when a handler has
    // moved the run, instead of overwriting the newer state.
    const int mark = ++m_Moves;
    const bool atEnd = elapsed >= Duration() - kInstant;
    m_Elapsed = atEnd ? Duration() : elapsed;
    m_Begun = true;

    const double played = m_Elapsed - settings.delay;
    // Loops count from 0: after a delay of 0.5, elapsed 5 in three loops of 2 s is 4.5 played, so
    // loop 2. The exact end would divide to 3, one too many, so it is handled apart, as is a
    // length of zero.
    const auto loop =
        atEnd || m_LoopLength <= 0 ? LoopCount() - 1 : static_cast<std::int64_t>((played + kInstant) / m_LoopLength);
    // A long step plays each loop it passes to its end, so nothing inside is missed. Yoyo skips
    // the undoing because its next loop sets out from where this one ended.
    for (; m_Loop < loop; ++m_Loop) {
        ShowLoop(m_LoopLength, inner);
        if (WasInterrupted(mark)) return;
        if (settings.loopType == LoopType::Restart) Undo();
    }
    m_Loop = loop;
    ShowLoop(atEnd ? m_LoopLength : played - static_cast<double>(m_Loop) * m_LoopLength, inner);
    if (WasInterrupted(mark)) return;

    if (runHandlers) settings.onUpdate.CallGuarded();
    if (WasInterrupted(mark)) return;
    // Completion is noted even when handlers are off, and before the handler runs, so the handler
    // sees a complete run. Seeking back clears it, and the end can then be reached anew.
    const bool wasComplete = std::exchange(m_Complete, atEnd);
    if (atEnd && !wasComplete && runHandlers) settings.onComplete.CallGuarded();
}

void TweenRun::ShowLoop(double intoLoop, InnerCallbacks inner) {
    intoLoop = std::clamp(intoLoop, 0.0, m_LoopLength);
    Show(IsReturning() ? m_LoopLength - intoLoop : intoLoop, inner);
}

void TweenRun::Reset() {
    ++m_Moves;
    m_Elapsed = 0;
    m_Loop = 0;
    m_Complete = false;
    // Undoing a run that never began would make a ValueRun prepare itself and take its start
    // values too early.
    if (std::exchange(m_Begun, false) && IsAlive()) Undo();
}

void TweenRun::Kill() { m_Killed = true; }

ValueRun::ValueRun(Ref<Tracked> target, Ref<Tracked> owner, double seconds, Prepare prepare)
    : TweenRun(std::move(target), std::move(owner), seconds), m_Prepare(std::move(prepare)) {}

void ValueRun::Show(double position, InnerCallbacks) {
    // Without a length there is only the end to show, and nothing to divide by.
    ShowProgress(m_LoopLength > 0 ? Eased(settings.ease, static_cast<float>(position / m_LoopLength)) : 1);
}

void ValueRun::Undo() { ShowProgress(0); }

void ValueRun::ShowProgress(float progress) {
    const bool shown = RunGuarded(Target(), [&] {
        // Prepared once, at the first showing, so later loops and undoing use the same start.
        if (!m_Apply) m_Apply = m_Prepare(settings.relative);
        m_Apply(progress);
    });
    // Else the same error would be logged in every frame.
    if (!shown) Kill();
}

void SequenceRun::Insert(double start, std::shared_ptr<TweenRun> run) {
    if (run->nested || run.get() == this) Fail("A tween can be in only one sequence, and not in itself");
    if (run->Duration() == kNever) Fail("An endless tween cannot be part of a sequence");
    start = std::max(0.0, start);
    run->nested = true;
    // The length is measured now; delay or loops changed on the inner run afterwards do not
    // stretch the sequence.
    m_LoopLength = std::max(m_LoopLength, start + run->Duration());
    // Items stay sorted by start, which Show relies on to stop early; equal starts keep the order
    // of adding.
    m_Items.insert(std::ranges::upper_bound(m_Items, start, {}, &Item::start), {start, std::move(run)});
}

void SequenceRun::InsertCallback(double start, Action callback) {
    // A callback is an empty sequence whose completion handler does the work, so a Reset lets it
    // run again in the next loop.
    auto moment = std::make_shared<SequenceRun>(Target());
    moment->settings.onComplete = std::move(callback);
    Insert(start, std::move(moment));
}

double SequenceRun::Extend(double seconds) {
    m_LastAppendStart = m_LoopLength;
    m_LoopLength += std::max(0.0, seconds);
    return m_LastAppendStart;
}

void SequenceRun::Kill() {
    TweenRun::Kill();
    for (const Item& item : m_Items) item.run->Kill();
}

void SequenceRun::Show(double position, InnerCallbacks inner) {
    // What lies ahead is undone last first, so that of two tweens on one value the earlier has the last word.
    for (std::size_t i = m_Items.size(); i-- > 0 && m_Items[i].start > position + kInstant;) m_Items[i].run->Reset();

    const int mark = Mark();
    for (std::size_t i = 0; i < m_Items.size() && m_Items[i].start <= position + kInstant; ++i) {
        // Copied, because a handler may insert items and move the elements while this run is still
        // in use.
        const auto [start, run] = m_Items[i];
        const double elapsed = position - start;
        // A finished item is left alone until the position moves back before its end, so it does
        // not write over later tweens on the same value.
        if (!run->IsAlive() || (run->IsComplete() && elapsed >= run->Duration() - kInstant)) continue;
        run->Seek(elapsed, inner, inner == InnerCallbacks::Run);
        if (WasInterrupted(mark)) return;
    }
}

void SequenceRun::Undo() {
    for (std::size_t i = m_Items.size(); i-- > 0;) m_Items[i].run->Reset();
}

double SequenceRun::NextInnerStop() const {
    double next = kNever;
    for (const auto& [start, run] : m_Items) {
        // An item at 2 whose own next stop is 1.5 gives 3.5. With none left the answer is kNever,
        // which NextStop cuts to the loop's length.
        if (run->IsAlive() && !run->IsComplete()) next = std::min(next, start + run->NextStop());
    }
    return next;
}

}  // namespace Quenby
