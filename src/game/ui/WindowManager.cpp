/*
 * Makes windows from templates and keeps both in two dictionaries, one by id and one by name.
 * Opening looks for an instance first, and creates one from the cached or freshly fetched template
 * if there is none. Closing hides the window, and Forget drops both entries when it is destroyed.
 */
#include "game/ui/WindowManager.h"

#include "core/assets/AssetBundleManager.h"
#include "engine/scene/Template.h"
#include "game/flow/GameService.h"
#include "game/ui/UIRoot.h"

namespace Quenby {

WindowManager& WindowManager::Instance() { return GameService<WindowManager>(); }

void WindowManager::Init() {
    for (const Enumerator& window : EnumeratorsOf(WindowName{})) {
        // Some ids have no template of their own: the phone, for one, is a part of the HUD.
        if (!FindResource<Template>(window.name)) continue;
        AssetBundleManager::LoadAssetAsync<Template>(AssetBundleNames::prefabs, window.name,
                                                     {this, [this](const Shared<Template>& prefab) {
                                                          // TryAdd leaves an entry that PrefabOf has made in
                                                          // the meantime.
                                                          if (prefab) m_WindowPrefabDic.TryAdd(prefab->Name(), prefab);
                                                      }});
    }
}

Ref<WindowBase> WindowManager::Show(WindowName name) {
    Ref<WindowBase> window = FindWindow(name);
    if (!window) window = Create(name);
    // Runs for new and kept windows alike, after Init for a new one.
    window->Open();
    return window;
}

const Shared<Template>& WindowManager::PrefabOf(WindowName name) {
    const std::string prefabName = ToString(name);
    // Makes an empty entry if there is none. A fetch that fails leaves it empty, so the next call
    // tries again.
    Shared<Template>& prefab = m_WindowPrefabDic[prefabName];
    if (!prefab) prefab = AssetBundleManager::GetPrefabs(prefabName);
    return prefab;
}

void WindowManager::Prepare(WindowName name) {
    if (FindWindow(name)) return;
    if (const Shared<Template>& prefab = PrefabOf(name)) prefab->Prepare();
}

Ref<WindowBase> WindowManager::Create(WindowName name) {
    const std::string prefabName = ToString(name);
    const Shared<Template>& prefab = PrefabOf(name);
    if (!prefab) Fail("the window {} has no template", prefabName);

    // Made without a parent, because the layer is known only from the instance's own m_Depth.
    Object& object = prefab->Instantiate();
    const Ref<WindowBase> window = object.Get<WindowBase>();
    if (!window) {
        // Removes the stray object before the error leaves this method.
        object.DestroyNow();
        Fail("the template {} is not a window", prefabName);
    }
    object.SetParent(UIRoot::Instance().m_WindowPanels[static_cast<int>(window->m_Depth)].Get());
    // Entered before Init, so that code run from there can already find the window.
    m_WindowDic[name] = window;
    window->Init(name);
    return window;
}

Ref<WindowBase> WindowManager::FindOrWarn(WindowName name) const {
    const Ref<WindowBase> window = FindWindow(name);
    if (!window) LogWarning("不存在已打开窗口：{}", ToString(name));
    return window;
}

void WindowManager::CloseWindow(WindowName name, bool isDelete) {
    const Ref<WindowBase> window = FindWindow(name);
    if (!window) {
        LogWarning("不存在可关闭窗口：{}", ToString(name));
        return;
    }
    LogInfo("关闭{}窗口", window->Name());
    // Comes before destruction too, so that a window's own Close does its work first.
    window->Close();
    if (!isDelete) return;

    LogInfo("销毁了 {}", window->Name());
    window->GetObject().Destroy();
    Forget(name);
}

void WindowManager::CloseMainWindow() {
    const Ref<WindowBase> hud = FindWindow(WindowName::Window_Main);
    if (!hud) {
        LogWarning("不存在主窗口窗口：");
        return;
    }
    hud->Close();
    hud->GetObject().Destroy();
    Forget(WindowName::Window_Main);

    if (!FindWindow(WindowName::Window_Phone)) LogWarning("不存在手机窗口：");
    // The phone is part of the HUD and goes with it; a kept entry would lead FindWindow to an
    // object that has been destroyed.
    Forget(WindowName::Window_Phone);
}

// Drops the template along with the instance, so the next opening has to fetch it again through
// PrefabOf.
void WindowManager::Forget(WindowName name) {
    m_WindowDic.Remove(name);
    m_WindowPrefabDic.Remove(ToString(name));
}

}  // namespace Quenby
