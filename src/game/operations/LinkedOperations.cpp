/*
 * Starts operations that no tap has set off, passing over references that are empty and operations
 * whose value is above 0, which means done. RunUndone starts them in one go, while ResumeLinked
 * hands the undone ones to a routine that waits before each until the player is free.
 */
#include "game/operations/LinkedOperations.h"

#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"

namespace Quenby {
namespace {

// Free means that the map animation is not showing, neither of the two touch objects is active and
// no dialogue is open.
bool IsPlayerFree() {
    const UIRoot& root = UIRoot::Instance();
    if (root.m_MapImgAnimator && root.m_MapImgAnimator->GetObject().ActiveInHierarchy()) return false;
    return !root.m_GameTouchGo->ActiveSelf() && !root.m_UITouchGo->ActiveSelf() && !Window_Chat::isOpen();
}

// Owns its list, because the routine outlives the call. Each operation is checked again when its
// turn comes, since an earlier one may have completed it.
Routine RunInTurn(Operations operations) {
    for (const Ref<OperationBase>& operation : operations) {
        // The first frame is still the chapter's set-up.
        co_await NextFrame{};
        const Until playerIsFree(IsPlayerFree);
        co_await playerIsFree;
        RunIfUndone(operation);
    }
}

}  // namespace

void RunIfUndone(const Ref<OperationBase>& operation) {
    if (operation && operation->m_Value() <= 0) operation->DoCompleteTween();
}

void RunUndone(const Operations& operations) { std::ranges::for_each(operations, RunIfUndone); }

std::string KeyOfUndone(const Operations& operations) {
    const auto undone = std::ranges::find_if(operations, [](const auto& op) { return op && op->m_Value() <= 0; });
    return undone == operations.end() ? std::string() : (*undone)->m_OperationName;
}

void ResumeLinked(const Component& owner, Operations operations) {
    std::erase_if(operations, [](const auto& operation) { return !operation || operation->m_Value() > 0; });
    // Not the owner's own routine, which would stop with its close-up shut.
    if (!operations.empty()) RunInTurn(std::move(operations)).Start(owner);
}

}  // namespace Quenby
