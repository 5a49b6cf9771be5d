#pragma once

#include "core/config/ConfigRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quenby {

/// The phone's picture window: a picture from a chat, or that of an inference or result that has just been gained.
class DetailWindow : public Component {
public:
    static void Describe(Class<DetailWindow, Component>& c);
    static Ref<DetailWindow>& Instance();

    /// At a chapter's set-up. An action left from the chapter before is dropped.
    void Init();
    /// A chat's picture, made smaller if it has to be.
    void Init(const Shared<Sprite>& sprite);
    // `action` runs once, however the window is closed.
    void Init(const ClueInfo& row, Action action);
    void Init(const InferenceInfo& row, Action action);
    void Init(const ResultInfo& row, Action action);
    /// The layout for a clue or an inference, and that for a result.
    void InitWindow1();
    void InitWindow2();
    void Close();

    Ref<Object> Bg;
    Ref<Object> CloseBtn1, CloseBtn2;

private:
    void SetFrame(Vec2 size);
    void SetItemLayout(Vec2 frame, float edges);
    void Show(const BoardCardInfo& row, Action action);

    float Win1Width = 0, Win1Height = 0, Win2Width = 0, Win2Height = 0;
    float WinImgMaxWidth = 0, WinImgMaxHeight = 0;
    Ref<Text> m_Title, m_ClueMainText;
    Ref<Object> m_ClueObj;
    Ref<Image> m_ClueIcon, m_Img;
    Action m_Action;
};

}  // namespace Quenby
