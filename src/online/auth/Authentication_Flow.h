#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/scene/Object.h"

namespace Quenby {

class AuthenticationRoot;

/// The start-up compliance flow of the channels that need one, and the root that its pop-ups stand on: the privacy
/// agreement, real-name verification (the game's own pop-up or the store's service), and the minors' play-time window.
class Authentication_Flow {
public:
    /// Where the flow is not used, `endCall` runs before this returns. Elsewhere it runs once the privacy agreement is
    /// recorded, and the rest of the flow goes on beside the game's start-up.
    static void Init(Action endCall);
    /// True where the flow is not used; the agreement and an adult's record are then stored.
    static bool IsEn();
    static bool isAuth();
    /// The stored identity number is a minor's, or there is none.
    static bool isNonage();
    static bool isTapTapInstalled();
    /// Fetches the cloud copy of the user record once, and fills what the local one lacks.
    static void CheckGetUser();

    static void ShowPrivacyPop(Action endCall, bool cosUser = false);
    static void ShowAuthenticationPop(Action endCall, bool showQuickService);

    /// The age-rating notice; an empty text leaves the template's own.
    static void OpenAgeTip(const std::string& text);
    /// A floating message, once the root exists; the flow's own messages are shown in the player's language.
    static void ShowMsg(const std::string& msg);

    /// Lists the pop-up once, puts it on the root and shows the root.
    static void AddChild(Object& pop);
    /// Makes a pop-up from that built-in template, and adds it.
    static Object& AddChildFrom(std::string_view templatePath);
    /// Takes the pop-up off the list, hides the root when that was the last, and destroys the pop-up.
    static void RmoveChild(Object& pop);
    /// The same, and then runs `then`, which may open the next pop-up.
    static void RemoveChildThen(Object& pop, Action then);
    /// Hides the root; it lives on for the rest of the run.
    static void DestroyRoot(bool isRemove = false);
    static Object& RootTransform();
    static void CreateRootTransform();
    /// How many pop-ups stand on the root.
    static int ChildCount();

    /// The real-name settings have answered, or are not needed.
    static bool IsReqAuthenticationOk();
    static void SetReqAuthenticationOk();
    /// The settings force the game's own real-name pop-up.
    static bool IsUseSelf();
    static void SetUseSelf(bool useSelf);
};

}  // namespace Quenby
