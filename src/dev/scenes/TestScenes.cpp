#include "dev/scenes/TestScenes.h"

#include "core/assets/AssetBundleManager.h"
#include "core/lib/Tools.h"
#include "core/localization/LanguageManager.h"
#include "core/save/FileManager.h"
#include "core/save/GameDataManager.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Template.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"
#include "game/ui/UIRoot.h"
#include "host/Settings.h"

namespace Quenby {
namespace {

Routine LayOverEachChapter(Shared<Template> scene) {
    for (Ref<MissionBase> chapter;; co_await NextFrame{}) {
        if (chapter || !UIRoot::Existing()) continue;
        chapter = MissionManager::Instance().m_MissionNow;
        if (chapter) scene->Instantiate(&chapter->GetObject());
    }
}

/// On its way to the title the game would have loaded the shared bundles, the saves and the texts, which the
/// advertisement card needs.
Routine OpenInPlaceOfTheGame(Shared<Template> scene) {
    co_await AssetBundleManager::Instance().Init();
    const auto open = [scene] {
        FileManager::Init();
        GameDataManager::Init();
        LanguageManager::Instance().Init();
        scene->Instantiate();
    };
    AssetBundleManager::Instance().LoadAssetBundleAsync(
        AllAssetBundleNames(), Unowned(open),
        Unowned([] { LogError("The shared content did not load, and the test scene cannot open"); }));
}

}  // namespace

bool OpenTestScene() {
    const std::string name = Settings::Text("testScene");
    if (name.empty()) return false;
    if (!Tools::IsDev()) {
        LogWarning("The test scene \"{}\" opens only with \"developerMode\" on", name);
        return false;
    }
    const Shared<Template> scene = LoadBuiltin<Template>("TestScene/" + name + "Scene");
    if (!scene) Fail("There is no test scene \"{}\"; there are Sdk, Cos, Phone and Tween.", name);

    // The phone is part of the game, and has nothing to show outside a chapter.
    if (name == "Phone") {
        LayOverEachChapter(scene).Start(Object::SceneRoot());
        return false;
    }
    OpenInPlaceOfTheGame(scene).Start(Object::SceneRoot());
    return true;
}

}  // namespace Quenby
