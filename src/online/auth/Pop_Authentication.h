#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "online/auth/Authentication.h"
#include "online/auth/AuthenticationRoot.h"

namespace Quenby {

class Button;
class InputField;

/// The rules of an identity number (18 characters, a province, a date of birth and a check character).
namespace IdCard {

bool CheckFormat(const std::string& text);
/// Whole years by the device's local date; 0 for an empty or malformed number (unless `checkFormat` is false, when
/// only the date is read).
int AgeOf(const std::string& idNumber, bool checkFormat = true);
/// Keeps the characters up to `startIndex` and writes "*" for each later one.
std::string Hidden(const std::string& input, int startIndex);

}  // namespace IdCard

/// The list of identities that would be exempt from the checks, the built-in "Cfg/AuthenticationWhiteList". It
/// exempts nobody.
struct AuthenticationWhite {
    struct AuthenticationWhiteListItem {
        static void Describe(Class<AuthenticationWhiteListItem>& c);
        std::string name, idNumber;
    };
    static void Describe(Class<AuthenticationWhite>& c);
    List<AuthenticationWhiteListItem> authenticationWhiteList;

    bool CheckIsInWhiteList(const std::string& idNumber, const std::string& name) const { return false; }
    /// The built-in list, read once; empty when it is missing or cannot be read.
    static const AuthenticationWhite& Load();
};

/// The game's own real-name pop-up: a name and an identity number go to the real-name service, a pending answer is
/// asked after again, and a verified identity is stored.
class Pop_Authentication : public AuthenticationPopBase {
public:
    static void Describe(Class<Pop_Authentication, AuthenticationPopBase>& c);

    /// Opens the pop-up when the player still has to be verified; otherwise runs `closeAction`.
    static void IfNeedOpen(Action closeAction, bool showQuickService);
    static bool CheckChinaIDCardNumberFormat(const std::string& text) { return IdCard::CheckFormat(text); }
    static bool CheckAuthenticationIsLegal(const std::string& name, const std::string& idNumber, const std::string& pi,
                                           std::string& illegalMsg);
    /// The open one, or none.
    static Ref<Pop_Authentication> Instance();

    void OnOpen(Action action) { closeAction = std::move(action); }
    void OnRefreshUI() {}
    void LoginReport() {}
    void OutReport() {}

    void Btn_IDcheckClick();
    /// Developer mode's two test identities.
    void Btn_TestAdult();
    void Btn_TestMinor();

    Ref<Text> tipTxt;
    Ref<Button> Btn_IDcheck;
    Ref<InputField> Inpt_Name, Inpt_IDnumber;
    Ref<Object> Img_Name, Img_IDnumber;
    Ref<Object> m_TestButtons;
    std::string name, idNumber;
    Action closeAction;
    int requestCount = 0;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResponse(const Authentication::ResponseData& data);
    Routine QueryLater();
    void Close();
    void Fill(const std::string& testName, const std::string& testNumber);

    /// What was submitted, which the replies are about whatever the fields hold by then.
    std::string m_SubmittedName, m_SubmittedNumber;
    /// Counts submissions, so that a reply to an earlier one is passed over.
    int m_Submission = 0;
};

/// The quick path: the user record already holds an identity that this device has not confirmed.
class Pop_AlreadyRegister : public AuthenticationPopBase {
public:
    static void Describe(Class<Pop_AlreadyRegister, AuthenticationPopBase>& c);

    static void Open(Action closeAction);
    void OnOpen(Action action) { closeAction = std::move(action); }
    static std::string GetxxxString(const std::string& input, int startIndex) {
        return IdCard::Hidden(input, startIndex);
    }

    void Btn_Know();
    void Btn_Cancel();

    Ref<Text> cardID;
    Action closeAction;

protected:
    void Start() override;
};

}  // namespace Quenby
