#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "online/auth/AuthenticationRoot.h"

namespace Quenby {

class Button;

/// The lists of the holiday service: public holidays, and weekend days that are working days, as "yyyyMMdd".
struct HolidayAndNotRestDay {
    List<std::string> holiday;
    List<std::string> notrestday;

    /// Nothing for a text that is not such an object.
    static std::optional<HolidayAndNotRestDay> Read(const std::string& text);
};

/// The minors' play-time window: a minor, or a player without an identity number, may play from 20:00 to 20:59 on
/// Fridays, weekends and public holidays, except on a weekend day that is a working day. Outside it the blocking
/// notice shows, whose one button closes the game.
class Pop_NonageTip : public AuthenticationPopBase {
public:
    static void Describe(Class<Pop_NonageTip, AuthenticationPopBase>& c);

    /// Runs `closeAction` when the player may play now, and opens the notice otherwise.
    static void IfNeedOpen(Action closeAction);
    static void IsNotNonageTimeOpen(Action closeAction);
    static void Open(Action closeAction);
    static int CalculateAge(const std::string& idNumber);
    /// Whether the window is open now by the lists in `text` (a holiday reply).
    static bool IsAllowed(const std::string& text, std::int64_t now);
    static Ref<Pop_NonageTip> Instance();

    void OnOpen(Action action) { closeAction = std::move(action); }
    void OnRefreshUI() {}
    void Btn_KnowClick();

    Ref<Button> Btn_Know;
    Action closeAction;

protected:
    void Start() override { ShowAnim(); }
    void OnEnable() override;
    void OnDisable() override;
};

/// Checks the window again each time the game comes back from the background.
class NonageChecker : public Component {
public:
    static void Describe(Class<NonageChecker, Component>& c) {}
    static void EnsureExists();

protected:
    void Update() override;

private:
    bool m_WasInForeground = true;
};

/// The notice's buttons that open the page on the rules for minors.
class NonageRequest : public Component {
public:
    static void Describe(Class<NonageRequest, Component>& c);

    void Btn_Open();

    /// Empty takes the setting "compliance.nonageNoticeUrl".
    std::string m_Url1;
    Ref<Button> m_Button1, m_Button2;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quenby
