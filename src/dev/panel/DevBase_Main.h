#pragma once

#include "dev/panel/DevGUIRenderer.h"
#include "engine/scene/Component.h"

namespace Quenby {

class InputField;
class Text;

/// The panel's root page: play times, the log and backups.
class DevBase_Main : public Develope::DevelopeButtonRegister {
public:
    void Init() override;
    std::string foldRoot() const override { return {}; }
    int index() const override { return -999; }
};

/// Asks for a name, and makes a backup of the whole data folder under it.
class Pop_ArchivName : public Component {
public:
    static void Describe(Class<Pop_ArchivName, Component>& c);
    static void Open();

    /// An empty name stands for the date and time. With a name that is refused, it stays open and says why.
    void Btn_Save();
    void Btn_QuickName1();
    void Btn_Close();

private:
    Ref<InputField> m_EnterName;
    Ref<Text> m_Message;
};

/// Lists the backups.
class Pop_ArchivList : public Component {
public:
    static void Describe(Class<Pop_ArchivList, Component>& c);
    static void Open();

    void Btn_Close();
    void ShowMessage(const std::string& message);

private:
    void Awake() override;

    Ref<Object> m_CellObj, m_Content;
    Ref<Text> m_Message;
};

/// One backup in the list.
class Pop_ArchivListItem : public Component {
public:
    static void Describe(Class<Pop_ArchivListItem, Component>& c);

    void SetData(const std::string& path);
    void Btn_DelArchiv();
    /// The game quits when it succeeds, so that the next start reads the restored files.
    void Btn_RecoveryArchiv();

private:
    Ref<Text> m_ArchivName;
    std::string fullPath;
};

}  // namespace Quenby
