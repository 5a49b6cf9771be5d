#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quenby {

class Text;

/// From its first frame on, keeps its object's Text showing one text id in the current language.
class LanguageText : public Component {
public:
    static void Describe(Class<LanguageText, Component>& c);

    std::string m_LanguageKey;

protected:
    void OnEnable() override { Refresh(); }
    void Start() override { Attach(); }
    void OnDestroy() override;
    /// Finds the Text, fills it and begins to follow the language.
    void Attach();

private:
    void Refresh();

    Ref<Text> m_Text;
};

/// A template's fixed label. It is filled as soon as it wakes, so that a layout can measure it straight away.
class LocalizedText : public LanguageText {
public:
    static void Describe(Class<LocalizedText, LanguageText>& c);

protected:
    void Awake() override { Attach(); }
};

}  // namespace Quenby
