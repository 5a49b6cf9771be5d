#pragma once

#include <cstdint>
#include <string>

namespace Quenby {

/// Progress by key: the open chapter's operation store, and the settings of the whole game. Every setter writes its
/// file at once. While an archive is not open, its getters give their defaults and its setters store nothing.
class DataMgr {
public:
    // The operation store. Each saved key is also handed to analytics.

    static void SaveDo(const std::string& key, const std::string& value = "1");
    static void SaveInt(const std::string& key, int value);
    static void SaveString(const std::string& key, const std::string& value);
    static void SaveBool(const std::string& key, bool value);
    static void SaveFloat(const std::string& key, float value);
    static void SaveLong(const std::string& key, std::int64_t value);

    /// True when the stored text is an integer above 0.
    static bool IsDo(const std::string& key);
    static bool HaveKey(const std::string& key) { return IsDo(key); }
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    /// The default for an absent or empty text; else true unless the text is "0".
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void DeleteLast();

    /// The room to resume the chapter in; empty for its first.
    static std::string ExitSceneName();
    static void SetExitSceneName(const std::string& name);

    // Review mode, in which a finished chapter is played again. Neither value is saved.

    static bool IsReView();
    static void SetIsReView(bool value);
    static int& reviewChapter();

    // Settings.

    /// In review mode, this is reviewChapter().
    static int NowChapter();
    static void SetNowChapter(int chapter);
    static int Gold();
    static void SetGold(int gold);
    static int AdCount();
    static void SetAdCount(int count);
    /// 1 to 8 (see LanguageManager); -1 until the first start has chosen.
    static int Language();
    static void SetLanguage(int index);
    static bool IsOpenSound();
    static void SetIsOpenSound(bool value);
    static bool IsAppraise();
    static void SetIsAppraise(bool value);
    static bool IsGuideOK();
    /// True also marks "GuideEnd" done.
    static void SetIsGuideOK(bool value);
    static bool IsPrivacyOk();
    static void SetIsPrivacyOk(bool value);

    // The keys already reported to analytics.

    static bool IsDoAnalysis(const std::string& key);
    static void SaveDoAnalysis(const std::string& key);
};

}  // namespace Quenby
