/*
 * Looks up rows of the hint, item hint and skip tables by their key, and picks the text for the
 * player's language. The tables name their language columns differently, so each lookup gathers
 * pointers to its eight texts in one fixed order and a shared function chooses among them. An
 * unknown key gives a harmless default instead of an error.
 */
#include "phone/hints/HintTables.h"

#include "core/lib/StringUtil.h"
#include "core/localization/LanguageManager.h"
#include "core/save/DataMgr.h"

namespace Quenby {
namespace {

// Searches from the front, so the first of several rows with one key wins. The result points into
// the list and must not be kept across a change to it. Tables whose key is not called ID pass
// their own member, as the skip prices do.
template <class Row>
const Row* FindRow(const List<Row>& rows, const std::string& id, std::string Row::*key = &Row::ID) {
    const auto found = std::ranges::find(rows, id, key);
    return found == rows.end() ? nullptr : &*found;
}

/// A hint's texts, one for each language in the order of `Languages`.
struct HintTexts {
    // Filled by position, so the compiler cannot notice two languages that are swapped.
    const std::string *chinese, *english, *german, *russian, *french, *japanese, *korean, *traditional;
};

// The reference leads to a string in the table row, not into `texts`, so it stays good after that
// temporary has gone.
const std::string& InCurrentLanguage(const HintTexts& texts) {
    // English also serves a language that has no case below.
    const std::string* text = texts.english;
    switch (DataMgr::Language()) {
        case Languages::kChinese: text = texts.chinese; break;
        case Languages::kGerman: text = texts.german; break;
        case Languages::kRussian: text = texts.russian; break;
        case Languages::kFrench: text = texts.french; break;
        case Languages::kJapanese: text = texts.japanese; break;
        case Languages::kKorean: text = texts.korean; break;
        case Languages::kTraditionalChinese: text = texts.traditional; break;
        default: break;
    }
    // The packer refuses a hint without all its languages; a table from elsewhere may still lack a column.
    return text->empty() ? *texts.english : *text;
}

}  // namespace

// "3_12" gives 3. Without an underscore the whole id is parsed, so "7" gives 7, and an id whose
// first part is no number gives 0.
int ChapterOfHint(const std::string& id) { return TryParseInt(id.substr(0, id.find('_'))).value_or(0); }

void TipsInfo::Describe(Class<TipsInfo>& c) {
    c.Field("ID", &TipsInfo::ID)
        .Field("PicName", &TipsInfo::PicName)
        .Field("UseGold", &TipsInfo::UseGold)
        .Field("UseGold_Free", &TipsInfo::UseGold_Free)
        .Field("Condition", &TipsInfo::Condition)
        .Field("InScene", &TipsInfo::InScene)
        .Field("Des", &TipsInfo::Des);
}

const TipsInfo* TipData::GetTipInfoByID(const std::string& id) const { return FindRow(tipConfig, id); }

// The row's distance from the start of the list is its index. An unknown id changes nothing, and
// of duplicates only the first goes. Pointers from GetTipInfoByID are not to be used after this.
void TipData::RemoveTipInfoByID(const std::string& id) {
    if (const TipsInfo* row = GetTipInfoByID(id)) tipConfig.RemoveAt(row - tipConfig.data());
}

void Tipword::Describe(Class<Tipword>& c) {
    c.Field("ID", &Tipword::ID)
        .Field("TextCN", &Tipword::TextCN)
        .Field("TextEN", &Tipword::TextEN)
        .Field("TextCNT", &Tipword::TextCNT)
        .Field("TextJP", &Tipword::TextJP)
        .Field("TextDE", &Tipword::TextDE)
        .Field("TextRU", &Tipword::TextRU)
        .Field("TextFR", &Tipword::TextFR)
        .Field("TextKO", &Tipword::TextKO);
}

std::string Tipsword::GetTipWord(const std::string& id) const {
    const Tipword* row = FindRow(tipsword, id);
    if (!row) return "";
    // The order is that of HintTexts, not of the columns above: Japanese follows French, and
    // traditional Chinese comes last.
    return InCurrentLanguage({&row->TextCN, &row->TextEN, &row->TextDE, &row->TextRU, &row->TextFR, &row->TextJP,
                              &row->TextKO, &row->TextCNT});
}

void SkipTip::Describe(Class<SkipTip>& c) {
    c.Field("ID", &SkipTip::ID).Field("Condition", &SkipTip::Condition).Field("CloseTips", &SkipTip::CloseTips);
}

void ItemTipInfo::Describe(Class<ItemTipInfo>& c) {
    c.Field("ID", &ItemTipInfo::ID)
        .Field("UseGold", &ItemTipInfo::UseGold)
        .Field("Ch", &ItemTipInfo::Ch)
        .Field("En", &ItemTipInfo::En)
        .Field("Ja", &ItemTipInfo::Ja)
        .Field("Cht", &ItemTipInfo::Cht)
        .Field("Ge", &ItemTipInfo::Ge)
        .Field("Ru", &ItemTipInfo::Ru)
        .Field("Fr", &ItemTipInfo::Fr)
        .Field("Rok", &ItemTipInfo::Rok);
}

// An empty string stands for an unknown id, but also for a row whose text is empty both in the
// current language and in English.
std::string ItemTips::GetTipWord(const std::string& id) const {
    const ItemTipInfo* row = FindRow(itemtips, id);
    if (!row) return "";
    // The same fixed order as for the other hints, though these columns have other names.
    return InCurrentLanguage({&row->Ch, &row->En, &row->Ge, &row->Ru, &row->Fr, &row->Ja, &row->Rok, &row->Cht});
}

// An unknown id gives 0, which a caller cannot tell from a row whose price is 0.
int ItemTips::GetGoldNum(const std::string& id) const {
    const ItemTipInfo* row = FindRow(itemtips, id);
    return row ? row->UseGold : 0;
}

void SkipInfo::Describe(Class<SkipInfo>& c) {
    c.Field("SkipID", &SkipInfo::SkipID)
        .Field("Gold", &SkipInfo::Gold)
        .Field("UseGold", &SkipInfo::UseGold)
        .Field("UseGold_Free", &SkipInfo::UseGold_Free)
        .Field("Des", &SkipInfo::Des);
}

// Here an unknown id gives -1, so it can be told apart from a skip with a price of 0. The value
// comes from Gold, not from UseGold.
int SkipConfig::GetGold(const std::string& ID) const {
    const SkipInfo* row = FindRow(skipGold, ID, &SkipInfo::SkipID);
    return row ? row->Gold : -1;
}

}  // namespace Quenby
