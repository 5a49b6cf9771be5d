#pragma once

#include <string>

#include "engine/scene/Class.h"

namespace Quenby {

class Sprite;

/// An item: a row of "BagItem".
struct Config_BagInfo {
    static void Describe(Class<Config_BagInfo>& c);

    std::string ID;
    /// What the bag, the operations and the hints call it.
    std::string Name;
    /// An ItemType.
    int Type = 0;
    std::string PicName;
    std::string BigPicName;
    /// A plain description for the debug list.
    std::string Dis;
    /// The items that combine with it.
    List<std::string> NeedChildItem;
    std::string CompoundName;
    List<std::string> NotDestroy;
};

/// A paragraph of dialogue: a row of "ChatData".
struct Config_ChatDataInfo {
    static void Describe(Class<Config_ChatDataInfo>& c);

    std::string ID;
    /// Its lines, as ids in "ChatTexts".
    List<std::string> ChatIDS;
    /// The contact or role that it belongs to.
    std::string AttenID;
    int Con = 0;
    /// The paragraphs that may follow; two or more make a choice.
    List<std::string> NextID;
    /// The points of each choice.
    List<std::string> InfluenceFactor;
};

/// A speaker: a row of "RoleData".
struct RoleInfo {
    static void Describe(Class<RoleInfo>& c);

    std::string ID;
    /// The text id of the name, and the portrait's sprite.
    std::string NameID;
    std::string ImgID;
};

/// One text in all eight languages.
struct LanguageInfo {
    static void Describe(Class<LanguageInfo>& c);

    std::string ID;
    std::string Ch, En, Ge, Ru, Fr, Ja, Rok, Cht;
    /// For a spoken line: who says it, and with which face.
    std::string RoleID;
    std::string FaceType;
};

/// An item's description: a row of "Describe".
struct Config_ItemDes : LanguageInfo {};

/// What the cards of the clue board share.
struct BoardCardInfo : LanguageInfo {
    std::string PicName;
    /// A paragraph that must have been watched before the card counts as seen; empty for none.
    std::string EndChat;
    /// Loaded at run time.
    Shared<Sprite> m_Sprite;
};

/// A row of "ClueData".
struct ClueInfo : BoardCardInfo {
    static void Describe(Class<ClueInfo, LanguageInfo>& c);

    std::string ClueName;
};

/// A row of "InferenceData".
struct InferenceInfo : BoardCardInfo {
    static void Describe(Class<InferenceInfo, LanguageInfo>& c);

    std::string InName;
    /// The clues that combine into it.
    List<std::string> Compound;
};

/// A chapter's conclusion: a row of "ResultData".
struct ResultInfo : BoardCardInfo {
    static void Describe(Class<ResultInfo, LanguageInfo>& c);

    std::string ResultName;
    /// The inferences that combine into it.
    List<std::string> Compound;
};

/// A row of "ItemData".
struct ItemDataInfo {
    static void Describe(Class<ItemDataInfo>& c);

    std::string ID, Ch, En, Ja;
};

}  // namespace Quenby
