#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace Quenby {

/// One line of text that the player edits. A press on it begins editing; Enter, Escape or a press elsewhere ends it.
/// It shows its contents through a Text, which scrolls to keep the caret in sight.
class InputField : public Component, public PointerDownHandler, public PointerClickHandler, public KeyboardHandler {
public:
    static void Describe(Class<InputField, Component>& c);

    const std::string& GetText() const { return m_Text; }
    /// Drops control characters and what is over the limit, and raises `onValueChanged` if that changes the text.
    void SetText(std::string text);
    /// 0 for no limit.
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit) { m_CharacterLimit = limit; }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    const Ref<Text>& TextComponent() const { return m_TextComponent; }
    void SetTextComponent(Ref<Text> text);
    /// Enabled only while the field is empty.
    const Ref<Graphic>& Placeholder() const { return m_Placeholder; }
    void SetPlaceholder(Ref<Graphic> placeholder);

    bool IsFocused() const;
    void Focus();
    /// Ends the editing and raises `onEndEdit`.
    void Unfocus();

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void OnPointerDown(const PointerEvent& event) override;
    /// Keeps the click from whatever lies around the field.
    void OnPointerClick(const PointerEvent& event) override {}
    void OnKeyboardEvent(const InputEvent& event) override;
    void OnFocusLost() override;

protected:
    void OnEnable() override { Show(); }
    void Update() override;
    void OnDisable() override { Unfocus(); }

private:
    bool CanEdit() const;
    void HandleKey(Key key);
    /// Puts `inserted` in the place of the characters from `first` up to `last`, and the caret after it.
    void Replace(int first, int last, std::string_view inserted);
    void Insert(std::string_view inserted);
    void MoveCaret(int caret);
    void Show();
    /// The part of `characters` that fits the label, with the caret in it.
    std::u32string ScrollToCaret(const std::u32string& characters, int caret);
    void ShowMarks();
    int ShownCaret() const;

    std::string m_Text;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    int m_CharacterLimit = 0;
    bool m_Interactable = true;

    // Counted in characters.
    int m_Caret = 0;
    int m_FirstShown = 0;
    bool m_AllSelected = false;
    std::string m_Composition;
    double m_BlinkStart = 0;
};

}  // namespace Quenby
