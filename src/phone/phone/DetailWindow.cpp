/*
 * Shows one picture with its frame, either from a chat or from a clue, inference or result, and
 * runs the caller's action on closing. The overloads that take a row choose a layout first, then
 * Show turns the window on, sets the picture and keeps the action for Close. The Init without
 * parameters registers the window for Instance, so it has to run before others look the window up.
 */
#include "phone/phone/DetailWindow.h"

#include "core/localization/LanguageManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "phone/phone/PhonePages.h"

namespace Quenby {
namespace {

/// How much larger than its picture the frame is.
constexpr float kCardEdges = 8, kResultEdges = 10, kPictureEdges = 12;

struct Statics {
    Ref<DetailWindow> Instance;
};

}  // namespace

void DetailWindow::Describe(Class<DetailWindow, Component>& c) {
    c.Field("Win1Width", &DetailWindow::Win1Width)
        .Field("Win1Height", &DetailWindow::Win1Height)
        .Field("Win2Width", &DetailWindow::Win2Width)
        .Field("Win2Height", &DetailWindow::Win2Height)
        .Field("WinImgMaxWidth", &DetailWindow::WinImgMaxWidth)
        .Field("WinImgMaxHeight", &DetailWindow::WinImgMaxHeight)
        .Field("Bg", &DetailWindow::Bg)
        .Field("m_Title", &DetailWindow::m_Title)
        .Field("m_ClueObj", &DetailWindow::m_ClueObj)
        .Field("m_ClueIcon", &DetailWindow::m_ClueIcon)
        .Field("m_ClueMainText", &DetailWindow::m_ClueMainText)
        .Field("m_Img", &DetailWindow::m_Img)
        .Field("CloseBtn1", &DetailWindow::CloseBtn1)
        .Field("CloseBtn2", &DetailWindow::CloseBtn2)
        .Method("Close", &DetailWindow::Close);
}

Ref<DetailWindow>& DetailWindow::Instance() { return PerWorld<Statics>().Instance; }

void DetailWindow::Init() {
    Instance() = this;
    // Cleared first, because Close runs whatever action is still held.
    m_Action = nullptr;
    Close();
}

void DetailWindow::Init(const Shared<Sprite>& sprite) {
    GetObject().SetActive(true);
    m_Img->GetObject().SetActive(true);
    const Vec2 native = sprite->Size();
    // The factor is at most 1, so small pictures keep their size, and using it for both sides
    // keeps the proportions. With limits of 400 by 400, a picture of 400 by 800 is scaled by 0.5
    // to 200 by 400, and its frame becomes 212 by 412.
    const Vec2 size = native * std::min({1.f, WinImgMaxWidth / native.x, WinImgMaxHeight / native.y});
    m_Img->GetObject().SetSize(size);
    m_Img->SetSprite(sprite);
    SetFrame(size + kPictureEdges);
    m_Title->SetText({});
    m_ClueMainText->SetText({});
}

void DetailWindow::Init(const ClueInfo& row, Action action) {
    InitWindow1();
    Show(row, std::move(action));
    PhonePages::SetLabel(m_Title, row.ID);
    m_ClueMainText->SetText(LanguageManager::GetClueText(&row));
}

void DetailWindow::Init(const InferenceInfo& row, Action action) {
    InitWindow1();
    Show(row, std::move(action));
}

void DetailWindow::Init(const ResultInfo& row, Action action) {
    InitWindow2();
    Show(row, std::move(action));
}

void DetailWindow::InitWindow1() { SetItemLayout({Win1Width, Win1Height}, kCardEdges); }

void DetailWindow::InitWindow2() {
    SetItemLayout({Win2Width, Win2Height}, kResultEdges);
    m_ClueMainText->SetText({});
}

// Here the frame is given and the picture gets what the edges leave; for a chat's picture the
// frame follows from the picture.
void DetailWindow::SetItemLayout(Vec2 frame, float edges) {
    SetFrame(frame);
    m_ClueIcon->GetObject().SetSize(frame - edges);
    m_ClueObj->SetActive(true);
}

void DetailWindow::SetFrame(Vec2 size) {
    Bg->SetSize(size);
    CloseBtn1->SetActive(false);
    CloseBtn2->SetActive(true);
}

void DetailWindow::Show(const BoardCardInfo& row, Action action) {
    GetObject().SetActive(true);
    PhonePages::SetPicture(m_ClueIcon, row.m_Sprite);
    m_Action = std::move(action);
}

void DetailWindow::Close() {
    GetObject().SetActive(false);
    m_Img->GetObject().SetActive(false);
    m_ClueObj->SetActive(false);
    // The action leaves the member before it runs, so it may open this window again with a new
    // action, which then stays in place.
    std::exchange(m_Action, nullptr)();
}

}  // namespace Quenby
