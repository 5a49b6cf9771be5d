/*
 * Runs the hooks of the developer tools and turns their calls into ImGui widgets and shapes. One
 * GuiSystem per world calls the hooks in the Animation phase; each control goes through Place or
 * Claim, which reach Context and so begin ImGui's frame on first use. What the hooks built is
 * closed after the last of them and drawn later as the overlay. The rectangles that Claim records
 * also tell the event system where the pointer belongs to the controls.
 */
#include "engine/gui/Gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <optional>

#include "engine/base/Error.h"
#include "engine/gui/GuiContext.h"
#include "engine/input/EventSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

constexpr Color kVeil{0, 0, 0, 0.75f};
/// Room for what one frame can add to a text field, in bytes.
constexpr std::size_t kTypingRoom = 4096;

ImVec2 ToGui(Vec2 v) { return {v.x, v.y}; }
Vec2 FromGui(ImVec2 v) { return {v.x, v.y}; }
ImU32 ToGui(Color color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}); }

/// Runs the hooks. ImGui's frame begins only when one of them asks for a control.
class GuiSystem : public Tracked {
public:
    GuiSystem() {
        World::Current().AddSystem(Phase::Animation, {this, &GuiSystem::RunHooks});
        PerWorld<Overlay>().draw = {this, &GuiSystem::Draw};
        // The callback holds a weak handle, so it covers nothing once this system is gone.
        EventSystem::SetOverlay([self = Ref(this)](Vec2 screenPoint) { return self && self->Covers(screenPoint); });
    }

    GuiContext& Context() {
        if (!m_InHook) Fail("Gui controls can be used only in a hook given to Gui::AddHook.");
        if (!m_Context) m_Context.emplace();
        if (!std::exchange(m_HasFrame, true)) m_Context->BeginFrame();
        return *m_Context;
    }

    /// Moves ImGui's cursor there for a control that shows `text`, and returns the place on the screen, y down.
    Rect Place(GuiRect rect, std::string_view text) {
        Context().NeedCharacters(text);
        // At scale 2, a rectangle at 10, 20 of 100 by 30 covers 20, 40 to 220, 100 outside a
        // scroll view.
        ImGui::SetCursorPos(ToGui(Vec2(rect.x, rect.y) * scale));
        const Vec2 corner = FromGui(ImGui::GetCursorScreenPos());
        return {corner, corner + Vec2(rect.width, rect.height) * scale};
    }

    /// The same for a control that takes the pointer. One inside a scroll view is covered by the view.
    Rect Claim(GuiRect rect, std::string_view text) {
        const Rect place = Place(rect, text);
        if (openScrollViews == 0) m_Covered.push_back(place);
        return place;
    }

    /// Controls are told apart by their order.
    std::string NextId() { return fmt::format("###{}", m_Controls++); }

    std::vector<Action> hooks;
    Vec2 scale{1};
    int openScrollViews = 0;

private:
    void RunHooks() {
        m_HasFrame = false;
        // Counting from zero in each frame gives a control the same id as before, as long as the
        // same number of controls precede it.
        m_Controls = 0;
        m_Covered.clear();
        std::erase_if(hooks, [](const Action& hook) { return !hook; });
        m_InHook = true;
        // A copy, because a hook may call AddHook and so grow the vector during the loop; the new
        // hook runs from the next frame.
        for (const Action& hook : std::vector(hooks)) {
            scale = Vec2(1);
            // A scroll view the hook left open is closed after it, so that the next hook starts in
            // the bare window and ImGui gets an EndChild for each BeginChild.
            hook.CallGuarded();
            while (openScrollViews > 0) Gui::EndScrollView();
        }
        m_InHook = false;
        if (m_HasFrame) m_Context->EndFrame();
    }

    void Draw(DrawList& list) {
        if (m_HasFrame) m_Context->Draw(list);
    }

    bool Covers(Vec2 screenPoint) const {
        const Vec2 point(screenPoint.x, kScreenSize.y - screenPoint.y);
        return std::ranges::any_of(m_Covered, [point](const Rect& rect) { return rect.Contains(point); });
    }

    std::optional<GuiContext> m_Context;
    std::vector<Rect> m_Covered;
    int m_Controls = 0;
    bool m_InHook = false, m_HasFrame = false;
};

GuiSystem& System() { return PerWorld<GuiSystem>(); }

// A style size of 16 gives the controls' own line height; 24 gives one and a half times that.
float LineHeight(const GuiStyle& style) { return ImGui::GetFontSize() * style.fontSize / GuiContext::kFontSize; }

Vec2 Measure(std::string_view text, float width, const GuiStyle& style) {
    // A default string_view has null ends, and ImGui would look for a terminator from a null
    // start; an empty text still takes up one line.
    if (text.empty()) return {0, LineHeight(style)};
    return FromGui(ImGui::GetFont()->CalcTextSizeA(LineHeight(style), FLT_MAX, width, text.begin(), text.end()));
}

void DrawText(const Rect& place, std::string_view text, const GuiStyle& style) {
    if (text.empty()) return;
    const float width = place.Size().x;
    const Vec2 corner = style.centered ? place.Center() - Measure(text, width, style) / 2.f : place.min;
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), LineHeight(style), ToGui(corner), ToGui(style.textColor),
                                        text.begin(), text.end(), width);
}

}  // namespace

void Gui::AddHook(Action onGui) { System().hooks.push_back(std::move(onGui)); }

Vec2 Gui::Scale() { return System().scale; }

void Gui::SetScale(Vec2 scale) { System().scale = scale; }

void Gui::Box(GuiRect rect, std::string_view text, const GuiStyle& style) {
    const Rect place = System().Claim(rect, text);
    ImDrawList& shapes = *ImGui::GetWindowDrawList();
    if (style.background) {
        shapes.AddImage(System().Context().IdOf(style.background), ToGui(place.min), ToGui(place.max), {0, 1}, {1, 0});
    } else {
        shapes.AddRectFilled(ToGui(place.min), ToGui(place.max), ToGui(kVeil));
    }
    DrawText(place, text, style);
}

void Gui::Label(GuiRect rect, std::string_view text, const GuiStyle& style) {
    DrawText(System().Place(rect, text), text, style);
}

float Gui::LabelHeight(std::string_view text, float width, const GuiStyle& style) {
    System().Context().NeedCharacters(text);
    return Measure(text, width * Scale().x, style).y / Scale().y;
}

bool Gui::Button(GuiRect rect, std::string_view caption) {
    const Rect place = System().Claim(rect, caption);
    // ImGui shows nothing of a label from the ## on, so the caption is drawn separately.
    const bool clicked = ImGui::Button(System().NextId().c_str(), ToGui(place.Size()));
    DrawText(place, caption, {.centered = true});
    return clicked;
}

std::string Gui::TextField(GuiRect rect, std::string_view text) {
    const Rect place = System().Claim(rect, text);
    std::string buffer(text);
    buffer.resize(text.size() + kTypingRoom);
    const float padding = std::max(0.f, place.Size().y - ImGui::GetFontSize()) / 2;
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetStyle().FramePadding.x, padding});
    ImGui::SetNextItemWidth(place.Size().x);
    ImGui::InputText(System().NextId().c_str(), buffer.data(), buffer.size());
    ImGui::PopStyleVar();
    // InputText edits in place and ends the text with a zero, and the rest of the buffer is cut
    // off.
    buffer.resize(buffer.find('\0'));
    return buffer;
}

Vec2 Gui::BeginScrollView(GuiRect rect, Vec2 scroll, Vec2 contentSize) {
    const Rect place = System().Claim(rect, {});
    const std::string id = System().NextId();
    // Taken before BeginChild, while the surrounding window is current. A position not stored yet
    // reads as 0, 0.
    ImGuiStorage& storage = *ImGui::GetStateStorage();
    const ImGuiID keyX = ImGui::GetID((id + "x").c_str()), keyY = ImGui::GetID((id + "y").c_str());

    // Imposing the position that was last returned would undo the user's scrolling since.
    if (scroll != Vec2(storage.GetFloat(keyX), storage.GetFloat(keyY)))
        ImGui::SetNextWindowScroll(ToGui(scroll * Scale()));
    ImGui::SetNextWindowContentSize(ToGui(contentSize * Scale()));
    ImGui::BeginChild(id.c_str(), ToGui(place.Size()), false, ImGuiWindowFlags_HorizontalScrollbar);
    // Raised only after Claim, so that the outermost view itself counts as covered and the
    // controls in it do not.
    ++System().openScrollViews;

    scroll = Vec2(ImGui::GetScrollX(), ImGui::GetScrollY()) / Scale();
    // Stored exactly as returned, so that the comparison in the next frame finds a difference only
    // when the caller changed it.
    storage.SetFloat(keyX, scroll.x);
    storage.SetFloat(keyY, scroll.y);
    return scroll;
}

void Gui::EndScrollView() {
    if (System().openScrollViews == 0) Fail("There is no scroll view to end.");
    --System().openScrollViews;
    ImGui::EndChild();
}

}  // namespace Quenby
