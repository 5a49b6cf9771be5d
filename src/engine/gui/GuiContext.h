#pragma once

#include <deque>
#include <set>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Texture.h"

struct ImGuiContext;

namespace Quenby {

class DrawList;

/// Ties Dear ImGui to the engine's input, fonts and draw list.
class GuiContext {
public:
    /// The size of the controls' own text, as GuiStyle counts it.
    static constexpr float kFontSize = 16;

    GuiContext();
    ~GuiContext();
    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;

    /// Between the two, a bare window that fills the screen is current.
    void BeginFrame();
    void EndFrame();
    /// Draws the last frame.
    void Draw(DrawList& list) const;

    /// The font holds only the characters met so far, since all of Chinese would take seconds to prepare.
    /// New ones show from the next frame on.
    void NeedCharacters(std::string_view text);
    /// What ImGui calls a texture, which is kept until the next frame.
    void* IdOf(const Shared<Texture>& texture);

private:
    void BuildFont();
    void FeedInput();

    ImGuiContext* m_Context;
    std::set<char32_t> m_Characters;
    std::vector<unsigned short> m_Ranges;
    /// Empty when the font has to be built again.
    Shared<Texture> m_FontTexture;
    std::vector<Shared<Texture>> m_Textures;
    std::deque<InputEvent> m_Typing;
    std::string m_Clipboard;
    bool m_KeyIsDown = false;
    bool m_WantsText = false;
};

}  // namespace Quenby
