#pragma once

#include "engine/scene/Class.h"

/// What a template's text may have to name. The content checker refuses a name that its table lacks:
///
///     c.Field("m_GetItemNames", &OperationItem::m_GetItemNames, Names::Item);
namespace Quenby::Names {

/// The Name of a row of "BagItem".
inline constexpr NameKind Item{"item"};
/// A row of "ChatData": a dialogue paragraph.
inline constexpr NameKind Paragraph{"paragraph"};
/// The phone's chats are rows of "ChatData" too.
inline constexpr NameKind PhoneChat = Paragraph;
/// A row of "LanguageText".
inline constexpr NameKind Text{"text id"};
/// A row of "RoleData".
inline constexpr NameKind Role{"role"};
/// Rows of "ClueData" and "InferenceData".
inline constexpr NameKind Clue{"clue"};
inline constexpr NameKind Inference{"inference"};
inline constexpr NameKind Hint{"hint"};
inline constexpr NameKind Mail{"mail"};
inline constexpr NameKind Sound{"sound"};

}  // namespace Quenby::Names
