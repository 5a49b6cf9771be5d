#pragma once

#include "core/lib/Singleton.h"

namespace Quenby {

/// The root of the game's only scene. It runs start-up, from the compliance flow to the title, and the way back there.
class GameManager : public MonoSingleton<GameManager> {
public:
    static void Describe(Class<GameManager, Component>& c);

    /// What follows the compliance flow: the SDK layer, the base bundles and the logo.
    void ShowLogo();
    void InitSDK();
    Routine InitAssetBundle();
    void InitLogo();
    /// The logo and the bundles each report here once; the second report starts the game.
    void CheckInit();
    void Init();
    void ShowLogoEnd();
    /// The back key's question: leave the game? Yes leaves through the host.
    void AskToLeave();

    /// Leaves the chapter for the title, whatever is going on in it.
    void BackToStart();
    /// Sound follows the speed of the game.
    void GameTimeScale(float scale);

    /// For developers: the game starts with 9999 gold.
    bool isDebug = false;

protected:
    void Awake() override;

private:
    int initCount = 0;
};

/// True on the Google Play and "IOSHW" channels, which have their own logo and their own rules for videos.
bool IsOverseasChannel();

}  // namespace Quenby
