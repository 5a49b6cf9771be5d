#include "online/auth/Pop_PermissionsRequest.h"

#include <fmt/format.h>

#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Error.h"
#include "engine/io/Json.h"
#include "engine/scene/Serialize.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/auth/AuthData.h"
#include "online/auth/Authentication_Flow.h"
#include "sdk/QSDK.h"

namespace Quenby {
namespace {

constexpr int kTapsToSwitchTheLog = 4;

}  // namespace

void PermissionCfg::PermissionItem::Describe(Class<PermissionItem>& c) {
    c.Field("permission", &PermissionItem::permission)
        .Field("name", &PermissionItem::name)
        .Field("des", &PermissionItem::des)
        .Field("icon", &PermissionItem::icon);
}

void PermissionCfg::Describe(Class<PermissionCfg>& c) { c.Field("permissionItems", &PermissionCfg::permissionItems); }

PermissionCfg PermissionCfg::Load() {
    const Shared<TextAsset> text = LoadBuiltin<TextAsset>("Cfg/PermissionCfg");
    if (!text) return {};
    try {
        return FromValue<PermissionCfg>(ParseJson(text->Text()));
    } catch (const Error& error) {
        Log::w(fmt::format("Cfg/PermissionCfg cannot be read: {}", error.what()));
        return {};
    }
}

const PermissionCfg::PermissionItem* PermissionCfg::Find(const std::string& key) const {
    for (const PermissionItem& item : permissionItems) {
        if (item.permission.Contains(key)) return &item;
    }
    return nullptr;
}

void Sol_PermissionCell::Describe(Class<Sol_PermissionCell, Component>& c) {
    c.Field("name", &Sol_PermissionCell::name)
        .Field("des", &Sol_PermissionCell::des)
        .Field("icon", &Sol_PermissionCell::icon);
}

namespace {

/// A configuration's text may hold the eight languages, in the order of ComplianceText, between "|".
std::string InLanguage(const std::string& texts) {
    std::vector<std::string> columns(1);
    for (const char c : texts) {
        if (c == '|') {
            columns.emplace_back();
        } else {
            columns.back().push_back(c);
        }
    }
    const int column = ComplianceText::LanguageColumn();
    return column < static_cast<int>(columns.size()) ? columns[column] : columns[0];
}

}  // namespace

void Sol_PermissionCell::Init(const PermissionCfg::PermissionItem& item) {
    des->SetText(InLanguage(item.des));
    name->SetText(InLanguage(item.name));
    const Shared<Sprite> sprite = item.icon.empty() ? nullptr : LoadBuiltin<Sprite>(item.icon);
    icon->SetSprite(sprite);
    icon->GetObject().SetActive(sprite != nullptr);
}

void Pop_PermissionsRequest::Describe(Class<Pop_PermissionsRequest, AuthenticationPopBase>& c) {
    c.Field("Sol_PermissionCell", &Pop_PermissionsRequest::Sol_PermissionCell)
        .Field("Tran_PermissionsContent", &Pop_PermissionsRequest::Tran_PermissionsContent)
        .Field("Tran_Permission", &Pop_PermissionsRequest::Tran_Permission)
        .Field("Tran_Empty", &Pop_PermissionsRequest::Tran_Empty)
        .Field("Btn_Permissions", &Pop_PermissionsRequest::Btn_Permissions)
        .Field("Btn_Refuse", &Pop_PermissionsRequest::Btn_Refuse)
        .Method("Btn_OpenLog", &Pop_PermissionsRequest::Btn_OpenLog);
}

void Pop_PermissionsRequest::Open(Action callBack, const List<std::string>& permissions) {
    const Ref<Pop_PermissionsRequest> pop =
        Authentication_Flow::AddChildFrom("Prefab/Pop_PermissionsRequest").Get<Pop_PermissionsRequest>();
    pop->OnOpen(permissions, std::move(callBack));
    pop->OnRefreshUI();
}

void Pop_PermissionsRequest::OnOpen(const List<std::string>& requested, Action action) {
    cfg = PermissionCfg::Load();
    waiteRequest.clear();
    for (const std::string& permission : requested) {
        if (cfg.Find(permission)) waiteRequest.push_back(permission);
    }
    closeAction = std::move(action);
}

void Pop_PermissionsRequest::OnRefreshUI() {
    Sol_PermissionCell->SetActive(false);
    for (const Ref<Object>& row : solPermissionCells) {
        if (row) row->Destroy();
    }
    solPermissionCells.clear();
    std::vector<const PermissionCfg::PermissionItem*> shown;
    for (const std::string& permission : waiteRequest) {
        const PermissionCfg::PermissionItem* item = cfg.Find(permission);
        if (!item || std::ranges::count(shown, item) > 0) continue;
        shown.push_back(item);
        Object& row = Clone(*Sol_PermissionCell, Tran_PermissionsContent.Get());
        row.Get<Quenby::Sol_PermissionCell>()->Init(*item);
        row.SetActive(true);
        solPermissionCells.push_back(row);
    }
    Btn_Permissions->SetInteractable(true);
    Tran_Permission->SetActive(!waiteRequest.empty());
    Tran_Empty->SetActive(waiteRequest.empty());
}

void Pop_PermissionsRequest::OnEnable() {
    Btn_Permissions->onClick.AddListener({this, &Pop_PermissionsRequest::Btn_PermissionsClick});
    Btn_Refuse->onClick.AddListener({this, &Pop_PermissionsRequest::Btn_RefuseClick});
}

void Pop_PermissionsRequest::OnDisable() {
    Btn_Permissions->onClick.RemoveListeners(this);
    Btn_Refuse->onClick.RemoveListeners(this);
}

void Pop_PermissionsRequest::Btn_PermissionsClick() {
    AuthData::SaveAgreement("1");
    den.clear();
    if (!waiteRequest.empty()) {
        std::string names;
        for (const std::string& permission : waiteRequest) names += (names.empty() ? "" : ",") + permission;
        Tools::RequestPermissions(names);
    }
    Close();
}

void Pop_PermissionsRequest::Btn_RefuseClick() { Authentication_Flow::ShowMsg("须同意才能进入游戏"); }

void Pop_PermissionsRequest::Close() {
    Btn_Permissions->SetInteractable(false);
    Authentication_Flow::RemoveChildThen(GetObject(), closeAction);
}

void Pop_PermissionsRequest::PermissionGranted(const std::string& permission) {
    if (!waiteRequest.Remove(permission)) return;
    if (waiteRequest.empty()) Close();
}

void Pop_PermissionsRequest::PermissionDenied(const std::string& permission) {
    if (!waiteRequest.Remove(permission)) return;
    den.push_back(permission);
    if (waiteRequest.empty()) Close();
}

void Pop_PermissionsRequest::Btn_OpenLog() {
    if (++touchCount <= kTapsToSwitchTheLog) return;
    Log::SetForceOpenLog(!Log::ForceOpenLog());
    touchCount = 0;
}

void UserPermissionRequest::Describe(Class<UserPermissionRequest, Component>& c) {
    c.Field("m_Button1", &UserPermissionRequest::m_Button1).Field("m_Button2", &UserPermissionRequest::m_Button2);
}

void UserPermissionRequest::Btn_Terms() {
    Log::i("点击 用户协议 按钮");
    QSDK::ShowWebView(BuildSetting::TermsUrl());
}

void UserPermissionRequest::Btn_Privacy() {
    Log::i("点击 隐私政策 按钮");
    QSDK::ShowWebView(BuildSetting::PrivacyUrl());
}

void UserPermissionRequest::OnEnable() {
    if (m_Button1) m_Button1->onClick.AddListener({this, &UserPermissionRequest::Btn_Terms});
    if (m_Button2) m_Button2->onClick.AddListener({this, &UserPermissionRequest::Btn_Privacy});
}

void UserPermissionRequest::OnDisable() {
    if (m_Button1) m_Button1->onClick.RemoveListeners(this);
    if (m_Button2) m_Button2->onClick.RemoveListeners(this);
}

void Pop_ContentTip::Describe(Class<Pop_ContentTip, AuthenticationPopBase>& c) {
    c.Field("Btn_Know", &Pop_ContentTip::Btn_Know)
        .Field("m_TextTitle", &Pop_ContentTip::m_TextTitle)
        .Field("m_TextContent", &Pop_ContentTip::m_TextContent)
        .Field("m_TextBtn", &Pop_ContentTip::m_TextBtn)
        .Field("texts", &Pop_ContentTip::texts)
        .Method("Btn_KnowClick", &Pop_ContentTip::Btn_KnowClick);
}

void Pop_ContentTip::Open(int type) {
    const Shared<TextAsset> asset = LoadBuiltin<TextAsset>("PrivacyAsset");
    Value privacy;
    try {
        if (asset) privacy = ParseJson(asset->Text());
    } catch (const Error&) {
        Log::w("PrivacyAsset cannot be read");
    }
    const Ref<Pop_ContentTip> pop = Authentication_Flow::AddChildFrom("Prefab/Pop_ContentTip").Get<Pop_ContentTip>();
    const Value& text = privacy[type == 1 ? "PrivacyStr" : "TemsStr"];
    pop->m_TextTitle->SetText(ComplianceText::Localize(type == 1 ? "隐私政策" : "用户协议"));
    pop->m_TextContent->SetText(text.IsString() ? text.AsString() : std::string());
}

void Pop_ContentTip::Start() {
    for (const Ref<Text>& text : texts) text->SetEnabled(false);
    StartRoutine(ShowOnceTheFontIsIn());
    ShowAnim();
}

Routine Pop_ContentTip::ShowOnceTheFontIsIn() {
    const Until fontIsIn([] { return QSDK::Instance().font() != nullptr; });
    co_await fontIsIn;
    for (const Ref<Text>& text : texts) {
        text->SetFont(QSDK::Instance().font());
        text->SetEnabled(true);
    }
}

void Pop_ContentTip::Btn_KnowClick() { Authentication_Flow::RmoveChild(GetObject()); }

}  // namespace Quenby
