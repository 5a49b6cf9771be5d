#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quenby {

/// Receives the host's messages about ads, login, the install referrer and analytics.
class NativeCallBack : public Component {
public:
    static void Describe(Class<NativeCallBack, Component>& c);

    /// Makes the object "Q_SDK/NativeCallBack" with this component.
    static void Create();

    void InterstitialClose(const std::string& text);
    void RewardClose(const std::string& text);
    void RewardCallBack(const std::string& text);
    void InitCallBack(const std::string& text);
    void AdLog(const std::string& text);
    void UidCallBack(const std::string& text);
    void InstallReferrer(const std::string& text);
    void onTalkingDataIntSuc(const std::string& text);
};

}  // namespace Quenby
