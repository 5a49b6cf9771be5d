#pragma once

#include "engine/scene/Component.h"

namespace Quenby {

class Text;

/// Where a tap on one of the game's notifications is reported, with its id. A desktop shows none.
struct LocalNotification {
    static Callback<int>& OnNotificationClick();
};

namespace Q_SDK {

/// The SDK test scene: a button for each call of the ad and tracking services, and a text for the results.
class Test : public Component {
public:
    static void Describe(Class<Test, Component>& c);

    void Btn_ShowBanner();
    void Btn_HideBanner();
    void Btn_ShowInter();
    void Btn_ShowCubeAd();
    void Btn_HideCubeAd();
    void Btn_ShowRewardAd();
    void Btn_VungleRewardAd();
    void Btn_ShowFeedAd();
    void Btn_HideFeedAd();
    void Btn_IsNotificationOpen();
    void Btn_OpenNotificationSetting();
    void Btn_InitBDTrack() {}
    void Btn_loginEvent();
    void Btn_updateLevelEvent();
    void Btn_questEvent();
    void Btn_EventV3();
    void Btn_GDTActionTrack(int index);
    void ShowWeb(const std::string& url);

private:
    void Start() override;
    void Show(const std::string& result);

    Ref<Text> m_Text;
    int level = 0;
};

}  // namespace Q_SDK
}  // namespace Quenby
