#pragma once

#include <memory>
#include <string>

#include "core/config/TableLoading.h"

namespace Quenby {

/// The number before a hint id's first "_"; 0 when that is not a number.
int ChapterOfHint(const std::string& id);

/// A chapter hint: a row of "TipConfig". Its gold figures are carried and never charged.
struct TipsInfo {
    static void Describe(Class<TipsInfo>& c);

    int Gold() const { return UseGold; }
    int GetMissionId() const { return ChapterOfHint(ID); }

    std::string ID, PicName;
    int UseGold = 0, UseGold_Free = 0;
    /// Operation keys, separated by commas: once all are done, the hint is solved.
    std::string Condition;
    std::string InScene, Des;
};

/// The root of "TipConfig".
struct TipData {
    static void Describe(Class<TipData>& c) { c.Field("tipConfig", &TipData::tipConfig); }

    const TipsInfo* GetTipInfoByID(const std::string& id) const;
    void RemoveTipInfoByID(const std::string& id);

    List<TipsInfo> tipConfig;
};

/// A hint's text: a row of "Tipsword".
struct Tipword {
    static void Describe(Class<Tipword>& c);

    std::string ID, TextCN, TextEN, TextCNT, TextJP, TextDE, TextRU, TextFR, TextKO;
};

/// The root of "Tipsword".
struct Tipsword {
    static void Describe(Class<Tipsword>& c) { c.Field("tipsword", &Tipsword::tipsword); }

    /// In the current language, or in English where that text is missing; empty for an unknown id.
    std::string GetTipWord(const std::string& id) const;

    List<Tipword> tipsword;
};

/// The hints that become needless when one is opened, or a key is done: a row of "NeedSkipTip".
struct SkipTip {
    static void Describe(Class<SkipTip>& c);

    std::string ID, Condition;
    /// Hint ids, separated by commas.
    std::string CloseTips;
};

/// The root of "NeedSkipTip".
struct NeedSkipTip {
    static void Describe(Class<NeedSkipTip>& c) { c.Field("needSkipTip", &NeedSkipTip::needSkipTip); }

    List<SkipTip> needSkipTip;
};

/// A bag item's hint: a row of "Itemtips".
struct ItemTipInfo {
    static void Describe(Class<ItemTipInfo>& c);

    std::string ID;
    int UseGold = 0;
    std::string Ch, En, Ja, Cht, Ge, Ru, Fr, Rok;
};

/// The root of "Itemtips".
struct ItemTips {
    static void Describe(Class<ItemTips>& c) { c.Field("itemtips", &ItemTips::itemtips); }

    /// As for a chapter hint.
    std::string GetTipWord(const std::string& id) const;
    int GetGoldNum(const std::string& id) const;

    List<ItemTipInfo> itemtips;
};

/// A lock's skip: a row of "SkipGold".
struct SkipInfo {
    static void Describe(Class<SkipInfo>& c);

    std::string SkipID;
    int Gold = 0, UseGold = 0, UseGold_Free = 0;
    std::string Des;
};

/// The root of "SkipGold".
struct SkipConfig {
    static void Describe(Class<SkipConfig>& c) { c.Field("skipGold", &SkipConfig::skipGold); }

    /// -1 for an unknown id.
    int GetGold(const std::string& ID) const;

    List<SkipInfo> skipGold;
};

/// For a table that the game can do without: one that cannot be read is logged, and `table` stays as it was.
template <class Root>
void ReadOptionalTable(std::unique_ptr<Root>& table, std::string_view asset, std::string_view complaint) {
    try {
        table = Tables::Read<Root>(asset);
    } catch (const Error& error) {
        LogError("{}{}", complaint, error.what());
    }
}

}  // namespace Quenby
