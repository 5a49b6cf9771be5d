#pragma once

#include <string>

#include "engine/assets/Resource.h"
#include "engine/scene/Component.h"

namespace Quenby {

class Font;

/// The facade of the platform services, on the object "Q_SDK". It starts them, counts the play time, watches the back
/// key and takes the host's answers.
class QSDK : public Component {
public:
    using UnZipAnswer = Callback<bool, const std::string&>;

    static void Describe(Class<QSDK, Component>& c);

    /// Made on first use. Once its object has been destroyed, this warns and raises an Error.
    static QSDK& Instance();

    /// Only the first call does anything.
    void Init();

    static std::string ChannelName();
    static bool IsHardCore();
    /// Empty until the "font" bundle has loaded.
    const Shared<Font>& font() const { return m_Font; }
    /// Starts the trusted time, unless there is a time base already.
    static void GetServerTime();

    void ShowWeb(const std::string& url) { ShowWebView(url); }
    static void ShowWebView(const std::string& url);
    /// What the back key does: the ad providers hear of it.
    void ExitGame();
    /// With StartNetWorkCheck on and no network, offers to quit, once.
    static void CheckAndShowNetworkError();

    // The host's messages.

    void AlertCallBack(const std::string& text);
    void PrivacyCall(const std::string& text);
    void IdafCallBack(const std::string& id);
    void UnZipCallBack(const std::string& text);
    /// The host's wish to leave, passed on to whoever asks the player: the bus event kAskToLeaveEvent.
    void AskToLeave(const std::string& text);
    static constexpr const char* kAskToLeaveEvent = "AskToLeave";

    bool IsSdkInit = false;
    bool StartNetWorkCheck = false;
    /// Seconds between two additions to the play time.
    int interval = 5;
    Action OnPrivacyCall;
    UnZipAnswer OnUnZipCallBack;

protected:
    void Start() override;
    void Update() override;

private:
    Routine CountPlayTime();
    Routine FindGameFont();
    Routine WatchNetwork();

    Shared<Font> m_Font;
};

}  // namespace Quenby
