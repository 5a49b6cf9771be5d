#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quenby {

class Image;
class Sprite;
class Text;

/// A language's name and picture of the advertised app.
struct SelfADInfo {
    std::string systemLanguage;
    std::string AppName;
    std::string ImageUrl;
};

/// One advertised app, for the apps whose package is among `packageName` (separated by ",").
struct SelfADCfg {
    std::string ID;
    std::string packageName;
    std::string DownUrl;
    std::vector<SelfADInfo> I18N;

    /// The entry of the device's language, else the first one.
    std::optional<SelfADInfo> GetInfo() const;
};

/// The remote value "Self_AD": {"data": [entries]}.
struct SelfADCfgs {
    std::vector<SelfADCfg> data;

    static std::optional<SelfADCfgs> Parse(const std::string& text);
    /// App name, picture address and download address of the last entry for this app; empty texts for none.
    std::tuple<std::string, std::string, std::string> GetInfo() const;
};

/// Asks which of the maker's other apps to show: the endpoint (the setting "promotion.url"), or the remote
/// configuration on the international stores. Nothing calls it yet.
class SelfADRequest {
public:
    static void Init();
    static void UrlRequest();
    static void RemoteConfigRequest();
    /// The endpoint's reply, for this app or not.
    static void OnReply(const std::string& text);
};

/// The pop-up that shows another app of the maker, with its picture and a button to its download page.
class Pop_SelfAD : public Component {
public:
    static void Describe(Class<Pop_SelfAD, Component>& c);

    /// Once the player is verified, and 4 s later, opens the pop-up. Nothing when a text is empty, or when an address
    /// is not http or https.
    static void OpenSelfAD(const std::string& appName, const std::string& imageUrl, const std::string& downUrl);
    void SetData(const std::string& appName, const std::string& imageUrl, const std::string& downUrl);
    void Btn_DownApp();
    void Btn_Close();

    /// Where a picture's address is kept, in the persistent data folder.
    static std::string CachePath(const std::string& url);
    /// Downloads the picture into the cache when it is not there, or is there but cannot be decoded.
    static Routine CacheImage(std::string url);

protected:
    void Start() override;

private:
    Routine LoadTexture(std::string url);
    void Show(const Shared<Sprite>& sprite);

    Ref<Text> m_AppName;
    Ref<Image> m_AdImage;
    std::string m_DownUrl;
    std::string m_AdImageUrl;
};

}  // namespace Quenby
