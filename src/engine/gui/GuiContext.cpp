/*
 * Feeds engine input into ImGui and turns its output into engine triangles. BeginFrame rebuilds
 * the font if needed, hands over the input and opens a bare window; EndFrame renders and switches
 * text input on or off; Draw then replays the finished shapes, and can do so only after EndFrame.
 * Textures travel through ImGui as plain pointers, so m_Textures holds them from IdOf until the
 * next BeginFrame.
 */
#include "engine/gui/GuiContext.h"

#include <imgui.h>

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/text/Typefaces.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"

namespace Quenby {
namespace {

/// ImGui sizes a font by its whole line, which in Noto Sans CJK is this many ems.
constexpr float kLineInEms = 1.45f;
constexpr float kShortestFrame = 0.001f;
constexpr ImWchar kFirstAscii = 0x20, kLastAscii = 0x7E, kLastCharacter = 0xFFFF;

struct KeyBinding {
    Key key;
    ImGuiKey guiKey;
    bool control = false;
};
// The last four reach ImGui as a letter with Ctrl held, so that Copy arrives as Ctrl+C.
constexpr KeyBinding kKeys[] = {
    {Key::Escape, ImGuiKey_Escape}, {Key::Enter, ImGuiKey_Enter},    {Key::Backspace, ImGuiKey_Backspace},
    {Key::Delete, ImGuiKey_Delete}, {Key::Left, ImGuiKey_LeftArrow}, {Key::Right, ImGuiKey_RightArrow},
    {Key::Home, ImGuiKey_Home},     {Key::End, ImGuiKey_End},        {Key::SelectAll, ImGuiKey_A, true},
    {Key::Copy, ImGuiKey_C, true},  {Key::Cut, ImGuiKey_X, true},    {Key::Paste, ImGuiKey_V, true}};

Vec2 ToWorld(float x, float y) { return ScreenToWorld({x, kScreenSize.y - y}); }

Vertex ToVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {ToWorld(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

}  // namespace

GuiContext::GuiContext() : m_Context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = io.LogFilename = nullptr;
    io.DisplaySize = {kScreenSize.x, kScreenSize.y};
    // Draw adds VtxOffset to the indices, which lets a list grow beyond the 65536 vertices a
    // 16-bit index can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const KeyBinding& binding : kKeys) io.KeyMap[binding.guiKey] = binding.guiKey;

    io.ClipboardUserData = &m_Clipboard;
    // ImGui reads the returned pointer after the call, so the text lives in m_Clipboard. Without a
    // hook, that string serves as the clipboard by itself.
    io.GetClipboardTextFn = [](void* kept) {
        auto& text = *static_cast<std::string*>(kept);
        if (const auto& read = Input::TextHooks().readClipboard) text = read();
        return text.c_str();
    };
    io.SetClipboardTextFn = [](void* kept, const char* text) {
        *static_cast<std::string*>(kept) = text;
        if (const auto& write = Input::TextHooks().writeClipboard) write(text);
    };

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = 4;
    style.Colors[ImGuiCol_Button].w = 0.8f;

    ImFontConfig config;
    config.FontNo = Typefaces::EastAsianIndex();
    config.OversampleH = config.OversampleV = 2;
    const std::string file = Typefaces::EastAsianFile();
    if (file.empty() || !io.Fonts->AddFontFromFileTTF(file.c_str(), kFontSize * kLineInEms, &config)) {
        io.Fonts->AddFontDefault();
    }
}

GuiContext::~GuiContext() { ImGui::DestroyContext(m_Context); }

void GuiContext::BeginFrame() {
    if (!m_FontTexture) BuildFont();
    m_Textures.clear();
    // IdOf also holds on to the font's texture, because NeedCharacters may empty m_FontTexture in
    // mid-frame while the shapes still use it.
    ImGui::GetIO().Fonts->SetTexID(IdOf(m_FontTexture));
    FeedInput();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse);
}

void GuiContext::EndFrame() {
    ImGui::End();
    ImGui::Render();

    const bool wantsText = ImGui::GetIO().WantTextInput;
    if (std::exchange(m_WantsText, wantsText) == wantsText) return;
    const TextInputHooks& hooks = Input::TextHooks();
    if (wantsText && hooks.start) hooks.start({Input::PointerPosition(), Input::PointerPosition()});
    if (!wantsText && hooks.stop) hooks.stop();
}

void GuiContext::Draw(DrawList& list) const {
    const ImDrawData& data = *ImGui::GetDrawData();
    const Rect outerClip = list.Clip();
    std::vector<Vertex> vertices;
    for (const ImDrawList* shapes : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : shapes->CmdBuffer) {
            vertices.clear();
            for (const ImDrawIdx index : std::span(shapes->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                // Indices are expanded, so three vertices in a row make a triangle: 6 indices over
                // 4 corners give 6 vertices.
                vertices.push_back(ToVertex(shapes->VtxBuffer.Data[command.VtxOffset + index]));
            }
            const ImVec4 clip = command.ClipRect;
            // ClipRect is left, top, right, bottom with y down, so the lower world corner comes
            // from left and bottom, x and w.
            list.SetClip(Intersection(outerClip, {ToWorld(clip.x, clip.w), ToWorld(clip.z, clip.y)}));
            list.AddTriangles({static_cast<Texture*>(command.TextureId)}, vertices);
        }
    }
    list.SetClip(outerClip);
}

void GuiContext::NeedCharacters(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t code = Utf8::Next(text, offset);
        // ASCII is in the font from the start, and codes above 0xFFFF do not fit ImWchar. Any
        // other character drops the texture when first met, and BeginFrame builds a new one.
        if (code > kLastAscii && code <= kLastCharacter && m_Characters.insert(code).second) m_FontTexture = nullptr;
    }
}

void* GuiContext::IdOf(const Shared<Texture>& texture) { return m_Textures.emplace_back(texture).Get(); }

void GuiContext::BuildFont() {
    m_Ranges = {kFirstAscii, kLastAscii};
    // Each character is a range of its own, so 0x4E00 adds the pair 0x4E00, 0x4E00; the final 0
    // ends the list. The atlas keeps the pointer, which is why the ranges are a member.
    for (const char32_t code : m_Characters) m_Ranges.insert(m_Ranges.end(), 2, static_cast<ImWchar>(code));
    m_Ranges.push_back(0);

    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.ConfigData[0].GlyphRanges = m_Ranges.data();
    // Without this the atlas would return the pixels it built before.
    atlas.ClearTexData();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    // The rows stay in ImGui's order, which its texture coordinates follow.
    Bitmap bitmap(width, height);
    std::copy_n(reinterpret_cast<const Pixel*>(pixels), bitmap.pixels.size(), bitmap.pixels.begin());
    m_FontTexture = Texture::Create(std::move(bitmap));
}

void GuiContext::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
    io.MousePos = {Input::PointerPosition().x, kScreenSize.y - Input::PointerPosition().y};
    io.MouseDown[0] = Input::PointerHeld();
    io.MouseWheel = Input::Wheel().y;
    io.MouseWheelH = -Input::Wheel().x;

    for (const InputEvent& event : Input::Events()) {
        if (event.kind == InputEvent::Kind::Text || event.kind == InputEvent::Kind::KeyDown) m_Typing.push_back(event);
    }
    // ImGui polls the keys, so each press is down for one frame and up for the next.
    std::ranges::fill(io.KeysDown, false);
    io.KeyCtrl = false;
    // The frame after a press leaves every key up, and the queue waits.
    if (std::exchange(m_KeyIsDown, false)) return;
    // Sends text up to and including the first bound key, which keeps the order: a, b, Backspace,
    // c gives a, b and the press in one frame, the release in the next, and c in the third.
    for (; !m_Typing.empty() && !m_KeyIsDown; m_Typing.pop_front()) {
        const InputEvent& event = m_Typing.front();
        io.AddInputCharactersUTF8(event.text.c_str());
        const auto* binding = std::ranges::find(kKeys, event.key, &KeyBinding::key);
        if (binding == std::end(kKeys)) continue;
        io.KeysDown[binding->guiKey] = m_KeyIsDown = true;
        io.KeyCtrl = binding->control;
    }
}

}  // namespace Quenby
