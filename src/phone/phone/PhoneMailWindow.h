#pragma once

#include "core/config/ConfigRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quenby {

class ScrollView;
class Template;
class Window_Phone;

/// A row in the list of mail.
class PhoneMail : public Component {
public:
    static void Describe(Class<PhoneMail, Component>& c);

    void Init(const Config_ChatDataInfo& row);
    void RefreLanguage();

    Ref<Image> m_Icon, m_OpenIcon;
    const Config_ChatDataInfo* m_Info = nullptr;

private:
    Ref<Text> m_Title, m_MainText;
};

/// The mail page. A mail is a paragraph of two lines, its title and its body, from the paragraph's contact.
class PhoneMailWindow : public Component {
public:
    static void Describe(Class<PhoneMailWindow, Component>& c);
    static Ref<PhoneMailWindow>& Instance();

    void Init(Window_Phone& phone);
    /// A mail that is listed already, or unknown, changes nothing.
    void AddMail(const std::string& name);
    /// False, with a line in the log, when there is no such mail.
    bool AddMailItem(const std::string& name);
    void Btn_OpenMail(const std::string& name);
    void Btn_CloseMailPanel();
    void CloseMailPanel();
    void CloseMailPanelNow();
    /// Refreshes the rows' envelopes; true while one is unopened.
    bool CheckNew();
    void RefreLanguage();
    void ClearData();
    /// Shows the arrows while there is more of the body below.
    void Check();
    void MailInit(const Config_ChatDataInfo& row);
    Routine DelayStart(Action act);

private:
    void ShowWhetherEmpty();

public:
    OrderedMap<std::string, Ref<PhoneMail>> m_Mails;
    Ref<Object> m_MailPanel;

private:
    void ShowCurrentMail();

    Ref<Window_Phone> m_Phone;
    Ref<Object> m_MailContainer, m_ConObj, m_Arrows;
    /// The picture of an empty mailbox, shown only while there is no mail.
    Ref<Object> m_Empty;
    Shared<Template> m_MailObj;
    Ref<Text> m_TopText, m_Title, m_MainText, m_BackButtonText;
    Ref<Text> m_OwnerTitle, m_OwnerName, m_AttenTitle, m_AttenName;
    Ref<ScrollView> m_Scroll;
    std::string m_CurrentMailName;
};

}  // namespace Quenby
