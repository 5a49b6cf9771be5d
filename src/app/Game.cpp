/*
 * Brings the game up in two stages. Load must come first, since the classes, settings and built-in
 * bundle it provides are what Start builds the scene from. Content that is missing or unreadable
 * ends in Fail, with advice on how to rebuild it.
 */
#include "app/Game.h"

#include "app/AllClasses.h"
#include "core/assets/AssetBundleManager.h"
#include "dev/panel/DevelopeManager.h"
#include "dev/scenes/TestScenes.h"
#include "engine/assets/Bundle.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/scene/Template.h"
#include "host/Settings.h"
#include "phone/PhoneClasses.h"
#include "sdk/Services.h"

namespace Quenby::Game {
namespace {

constexpr const char* kRebuildAdvice = "Run ./play to build it again.";

std::string BundlePath(std::string_view name) {
    return fmt::format("{}/{}/{}", Folders::Content(), kBundlePlatformFolder, name);
}

void OpenContent(const std::string& folder) {
    Folders::SetContent(folder);
    // Without one of these the game would sit on its logo for good.
    for (const std::string& name : AllAssetBundleNames()) {
        // The bundles are all checked by name here, though only the built-in one is opened below.
        if (!Files::IsFile(BundlePath(name)))
            Fail("The game's file {} is missing. {}", BundlePath(name), kRebuildAdvice);
    }
    try {
        OpenBundles::Add(Bundle::OpenFile(BundlePath(kBuiltinBundle)));
    } catch (const Error& error) {
        Fail("The game's content cannot be read ({}). {}", error.what(), kRebuildAdvice);
    }
}

}  // namespace

void Load(const Options& options) {
    RegisterAllClasses();
    Settings::OverlayFile(Options::ProgramFolder() + "/settings.json");
    // Laid on last, so that the file from the command line goes over the one beside the program.
    if (!options.configFile.empty()) Settings::OverlayFile(options.configFile);
    OpenContent(options.contentDir);
}

void Start() {
    ConnectPhone();
    StartServicesBeforeScene();
    // "Main" is instantiated only when no test scene was opened in its place.
    if (!OpenTestScene()) LoadBuiltin<Template>("Main")->Instantiate();
    StartServicesAfterScene();
    Develope::DevelopeManager::InitAuto();
}

}  // namespace Quenby::Game
