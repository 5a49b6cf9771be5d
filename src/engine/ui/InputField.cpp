/*
 * Edits one line of text held as UTF-8, with caret and scroll counted in decoded characters. The
 * EventSystem holds the focus; keyboard events lead to HandleKey or Insert, and edits go through
 * Replace, which filters the input, updates the text, moves the caret and then raises the change
 * event. MoveCaret calls Show, which writes the visible slice into the label, and ShowMarks adds
 * caret and highlight; Update repeats ShowMarks so that the caret blinks. An unfinished
 * composition is only displayed and stays out of the text.
 */
#include "engine/ui/InputField.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Quenby {
namespace {

constexpr double kBlinkSeconds = 0.53;

// Covers line breaks and tabs too, which keeps pasted text on one line.
bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7f && character < 0xa0); }

}  // namespace

void InputField::Describe(Class<InputField, Component>& c) {
    c.Field("text", &InputField::m_Text)
        .Field("label", &InputField::m_TextComponent)
        .Field("placeholder", &InputField::m_Placeholder)
        .Field("limit", &InputField::m_CharacterLimit)
        .Field("interactable", &InputField::m_Interactable)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText);
}

void InputField::SetText(std::string text) { Replace(0, Utf8::Length(m_Text), text); }

void InputField::SetTextComponent(Ref<Text> text) {
    m_TextComponent = std::move(text);
    Show();
}

void InputField::SetPlaceholder(Ref<Graphic> placeholder) {
    m_Placeholder = std::move(placeholder);
    Show();
}

bool InputField::CanEdit() const {
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

bool InputField::IsFocused() const { return EventSystem::Focus() == this; }

void InputField::Focus() {
    if (IsFocused() || !CanEdit()) return;
    EventSystem::SetFocus(this);
    MoveCaret(Utf8::Length(m_Text));
    if (const auto& start = Input::TextHooks().start) {
        const Rect bounds = GetObject().LocalToWorld().Bounds(GetObject().LocalRect());
        start({WorldToScreen(bounds.min), WorldToScreen(bounds.max)});
    }
}

void InputField::Unfocus() {
    // While the world closes the focus is left alone, so disabling a field then ends no edit.
    if (!World::Current().IsClosing() && IsFocused()) EventSystem::SetFocus({});
}

void InputField::OnFocusLost() {
    if (const auto& stop = Input::TextHooks().stop) stop();
    // Cleared before MoveCaret, whose Show would otherwise put it back into the label.
    m_Composition.clear();
    MoveCaret(0);
    // A copy, since a handler may call SetText while it holds the reference.
    onEndEdit.Invoke(std::string(m_Text));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!IsFocused()) {
        Focus();
    } else if (m_TextComponent && m_Composition.empty()) {
        const Object& label = m_TextComponent->GetObject();
        // The label holds only the visible slice: with 5 characters scrolled off, its caret 3 is 8
        // in the text.
        MoveCaret(m_FirstShown +
                  m_TextComponent->Lines().CaretAt(label.ScreenToLocal(event.position), label.LocalRect()));
    }
}

void InputField::Update() {
    if (!IsFocused()) return;
    if (CanEdit()) {
        ShowMarks();
    } else {
        Unfocus();
    }
}

void InputField::OnKeyboardEvent(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text) {
        m_Composition.clear();
        Insert(event.text);
    } else if (event.kind == InputEvent::Kind::Composition) {
        m_Composition = event.text;
        Show();
    } else if (event.kind == InputEvent::Kind::KeyDown && m_Composition.empty()) {
        // During a composition the keys belong to the input method.
        HandleKey(event.key);
    }
}

void InputField::HandleKey(Key key) {
    const TextInputHooks& hooks = Input::TextHooks();
    const int length = Utf8::Length(m_Text);
    switch (key) {
        case Key::Enter:
        case Key::Escape:
        case Key::Tab: Unfocus(); break;
        case Key::Left: MoveCaret(m_AllSelected ? 0 : m_Caret - 1); break;
        case Key::Right: MoveCaret(m_Caret + 1); break;
        case Key::Home: MoveCaret(0); break;
        case Key::End: MoveCaret(length); break;
        case Key::Backspace: Replace(std::max(m_Caret - 1, 0), m_Caret, ""); break;
        case Key::Delete: Replace(m_Caret, std::min(m_Caret + 1, length), ""); break;
        case Key::SelectAll:
            // Set directly, because MoveCaret would drop the selection.
            m_Caret = length;
            m_AllSelected = true;
            Show();
            break;
        case Key::Copy:
        case Key::Cut:
            if (!m_AllSelected || !hooks.writeClipboard) break;
            hooks.writeClipboard(m_Text);
            // With everything selected, inserting nothing erases it all.
            if (key == Key::Cut) Insert("");
            break;
        case Key::Paste:
            if (hooks.readClipboard) Insert(hooks.readClipboard());
            break;
        default: break;
    }
}

void InputField::Insert(std::string_view inserted) { Replace(m_Caret, m_Caret, inserted); }

void InputField::Replace(int first, int last, std::string_view inserted) {
    std::u32string characters = Utf8::Decode(m_Text);
    // A full selection overrides the range, so typing, pasting, Backspace and Delete all act on
    // the entire text.
    if (m_AllSelected) {
        first = 0;
        last = static_cast<int>(characters.size());
    }
    characters.erase(first, last - first);

    std::u32string added = Utf8::Decode(inserted);
    std::erase_if(added, IsControl);
    if (m_CharacterLimit > 0) {
        // With a limit of 10 and 8 characters left, the first 2 are kept; a text already over the
        // limit takes none.
        added = added.substr(0, std::max(0, m_CharacterLimit - static_cast<int>(characters.size())));
    }
    characters.insert(first, added);

    const std::string text = Utf8::Encode(characters);
    const bool changed = std::exchange(m_Text, text) != text;
    // m_Text must be new by now, since MoveCaret clamps to its length. The event comes last, when
    // text, caret and label agree, and passes the local copy, which a handler's SetText cannot
    // alter.
    MoveCaret(first + static_cast<int>(added.size()));
    if (changed) onValueChanged.Invoke(text);
}

void InputField::MoveCaret(int caret) {
    m_Caret = std::clamp(caret, 0, Utf8::Length(m_Text));
    m_AllSelected = false;
    // Restarts the blink with the caret visible.
    m_BlinkStart = Time::RealNow();
    Show();
}

int InputField::ShownCaret() const { return m_Caret + Utf8::Length(m_Composition); }

void InputField::Show() {
    if (m_Placeholder) m_Placeholder->SetEnabled(m_Text.empty() && m_Composition.empty());
    if (!m_TextComponent) return;

    std::u32string characters = Utf8::Decode(m_Text);
    characters.insert(m_Caret, Utf8::Decode(m_Composition));
    m_TextComponent->SetRichText(false);
    m_TextComponent->SetWrap(false);
    // Without focus, a caret of 0 scrolls the line back to its start.
    m_TextComponent->SetText(Utf8::Encode(ScrollToCaret(characters, IsFocused() ? ShownCaret() : 0)));
    ShowMarks();
}

// Needs a label. It first gives the label the whole line to measure places on, then scrolls right
// until the caret fits, back left while the tail still fits, and takes as many characters as the
// box holds. With characters 10 wide, a box of 50, 12 characters, the caret at 9 and nothing
// scrolled, it stops at 4 and returns characters 4 to 8.
std::u32string InputField::ScrollToCaret(const std::u32string& characters, int caret) {
    m_FirstShown = std::min(m_FirstShown, caret);
    if (characters.empty()) return {};

    m_TextComponent->SetText(Utf8::Encode(characters));
    const TextLayout& line = m_TextComponent->Lines();
    const Rect box = m_TextComponent->GetObject().LocalRect();
    const auto fits = [&](int first, int end) {
        return line.Caret(end, box).min.x - line.Caret(first, box).min.x <= box.Size().x;
    };

    const int length = static_cast<int>(characters.size());
    while (m_FirstShown < caret && !fits(m_FirstShown, caret)) ++m_FirstShown;
    while (m_FirstShown > 0 && fits(m_FirstShown - 1, length)) --m_FirstShown;
    int end = caret;
    while (end < length && fits(m_FirstShown, end + 1)) ++end;
    return characters.substr(m_FirstShown, end - m_FirstShown);
}

void InputField::ShowMarks() {
    if (!m_TextComponent) return;
    Text::Marks marks;
    if (IsFocused()) {
        const int caret = ShownCaret() - m_FirstShown;
        if (std::fmod(Time::RealNow() - m_BlinkStart, 2 * kBlinkSeconds) < kBlinkSeconds) marks.caret = caret;
        // Without a selection the highlight covers the composition: caret 4, 2 composed characters
        // and 3 scrolled off give 1 to 3.
        marks.highlightFirst = m_AllSelected ? 0 : std::max(m_Caret - m_FirstShown, 0);
        marks.highlightEnd = caret;
    }
    m_TextComponent->SetMarks(marks);
}

}  // namespace Quenby
