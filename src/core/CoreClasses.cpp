/*
 * Puts LanguageText into the class registry, paired with LocalizedText.
 */
#include "core/CoreClasses.h"

#include "core/localization/LanguageText.h"
#include "engine/scene/Class.h"

namespace Quenby {

void RegisterCoreClasses() { ClassRegistry::Add<LanguageText, LocalizedText>(); }

}  // namespace Quenby
