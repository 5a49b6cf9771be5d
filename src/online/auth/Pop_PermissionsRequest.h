#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "online/auth/AuthenticationRoot.h"

namespace Quenby {

class Button;
class Sprite;

/// What the permission prompt says of the device permissions it may ask for.
struct PermissionCfg {
    struct PermissionItem {
        static void Describe(Class<PermissionItem>& c);

        List<std::string> permission;
        std::string name, des;
        std::string icon;
    };
    static void Describe(Class<PermissionCfg>& c);

    /// The built-in "Cfg/PermissionCfg"; empty when it is missing or unreadable.
    static PermissionCfg Load();
    /// The first item that covers `key`, or nullptr.
    const PermissionItem* Find(const std::string& key) const;

    List<PermissionItem> permissionItems;
};

/// One row of the prompt: a permission's icon, name and description.
class Sol_PermissionCell : public Component {
public:
    static void Describe(Class<Sol_PermissionCell, Component>& c);

    void Init(const PermissionCfg::PermissionItem& item);

    Ref<Text> name, des;
    Ref<Image> icon;
};

/// The privacy agreement, with the device permissions that the caller names. The player cannot go on without agreeing.
class Pop_PermissionsRequest : public AuthenticationPopBase {
public:
    static void Describe(Class<Pop_PermissionsRequest, AuthenticationPopBase>& c);

    static void Open(Action callBack, const List<std::string>& permissions = {});
    void OnOpen(const List<std::string>& waiteRequest, Action closeAction);
    void OnRefreshUI();

    void Btn_PermissionsClick();
    void Btn_RefuseClick();
    /// The hidden switch of the verbose log: every fifth tap turns it over.
    void Btn_OpenLog();
    /// The host's answers to a permission request.
    void PermissionGranted(const std::string& permission);
    void PermissionDenied(const std::string& permission);

    Ref<Object> Sol_PermissionCell;
    Ref<Object> Tran_PermissionsContent, Tran_Permission, Tran_Empty;
    Ref<Button> Btn_Permissions, Btn_Refuse;

    List<Ref<Object>> solPermissionCells;
    PermissionCfg cfg;
    List<std::string> waiteRequest, den;
    Action closeAction;
    int touchCount = 0;

protected:
    void Start() override { ShowAnim(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Close();
};

/// Two buttons of a template that open the terms and the privacy policy.
class UserPermissionRequest : public Component {
public:
    static void Describe(Class<UserPermissionRequest, Component>& c);

    void Btn_Terms();
    void Btn_Privacy();

    Ref<Button> m_Button1, m_Button2;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The built-in privacy policy or terms, in a pop-up of its own.
class Pop_ContentTip : public AuthenticationPopBase {
public:
    static void Describe(Class<Pop_ContentTip, AuthenticationPopBase>& c);

    /// 1 for the privacy policy, anything else for the terms.
    static void Open(int type);
    void Btn_KnowClick();

    Ref<Button> Btn_Know;
    Ref<Text> m_TextTitle, m_TextContent, m_TextBtn;
    List<Ref<Text>> texts;

protected:
    void Start() override;

private:
    Routine ShowOnceTheFontIsIn();
};

}  // namespace Quenby
