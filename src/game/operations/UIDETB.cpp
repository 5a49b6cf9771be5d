/*
 * Lets the player rub a picture's alpha in or out and finishes the operation once enough has
 * changed. Init replays a finished operation through Complete or shows the starting state. A press
 * with the right item opens a stroke, Update carries it on, and the release measures it.
 * m_regionTex stays unchanged as the source, while m_nowTex holds the progress, which is not
 * saved.
 */
#include "game/operations/UIDETB.h"

#include "core/save/GameDataManager.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"
#include "game/hud/Window_Main.h"

namespace Quenby {
namespace {

// The result counts fully opaque pixels: alphas 255 and 51 give 1.2. The sum is 64-bit because an
// opaque 4096 by 4096 picture exceeds a signed 32-bit integer.
float SumOfAlpha(const Bitmap& picture) {
    std::int64_t sum = 0;
    for (const Pixel& pixel : picture.pixels) sum += pixel.a;
    return static_cast<float>(sum) / 255;
}

}  // namespace

void UIDETB::Describe(Class<UIDETB, OperationBase>& c) {
    c.Field("m_DrawShape", &UIDETB::m_DrawShape)
        .Field("m_DrawType", &UIDETB::m_DrawType)
        .Field("m_BrushScale", &UIDETB::m_BrushScale)
        .Field("m_CompleteRate", &UIDETB::m_CompleteRate);
}

void UIDETB::Init() {
    // A second run would drop the painted copy or play the finished sequence again.
    if (std::exchange(m_Init, true)) return;
    m_Image = Get<Image>();
    m_regionTex = m_Image->GetSprite()->GetTexture();
    // Show writes into the material, so a shared one would change other images too.
    if (m_Image->GetMaterial()) m_Image->SetMaterial(m_Image->GetMaterial()->Copy());
    m_Value() == 1 ? Complete() : InitTex();
}

void UIDETB::InitTex() {
    // Until the first touch it looks the same without a copy of its own, which would cost decoding the picture as the
    // chapter opens: the picture itself, or nothing of it. Nothing is one clear pixel where a material samples it,
    // rather than a clear picture of the full size made for every chapter opening; as a sprite it keeps its size.
    m_nowTex = nullptr;
    if (m_DrawType == DrawType::Eraser) return Show(m_regionTex);
    Show(m_Image->GetMaterial() ? Texture::Create(1, 1) : Texture::Create(m_regionTex->Width(), m_regionTex->Height()));
}

void UIDETB::MakeCopy() {
    if (m_nowTex) return;
    Bitmap copy = m_regionTex->CopyPixels();
    // Measured before the alpha is cleared, or Draw would later divide by 0.
    m_maxAlpha = SumOfAlpha(copy);
    if (m_DrawType == DrawType::Draw) {
        for (Pixel& pixel : copy.pixels) pixel.a = 0;
    }
    m_nowTex = Texture::Create(std::move(copy));
    Show(m_nowTex);
}

void UIDETB::Show(const Shared<Texture>& picture) {
    if (const Shared<Material>& material = m_Image->GetMaterial()) {
        material->SetTexture("_RendTex", picture);
    } else {
        m_Image->SetSprite(Sprite::Create(picture));
    }
}

void UIDETB::Paint(Vec2 point, DrawShape shape) {
    MakeCopy();
    const Rect rect = GetObject().LocalRect();
    // Local units become pixels: in a rect from -200 to 200 with a picture 800 wide, x = 50 gives
    // 250 * 800 / 400 = 500.
    const glm::ivec2 center((point - rect.min) * m_nowTex->Size() / rect.Size());
    const int radius = m_BrushScale / 2;
    const Bitmap& full = m_regionTex->Pixels();
    Bitmap& shown = m_nowTex->EditPixels();

    // A brush wholly outside leaves an empty range: centre x -60 with radius 40 runs from 1 to
    // -20.
    const glm::ivec2 first = glm::max(center - radius, glm::ivec2(1));
    const glm::ivec2 last = glm::min(center + radius, glm::ivec2(shown.width - 2, shown.height - 1));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const int dx = x - center.x, dy = y - center.y;
            if (shape == DrawShape::Circle && dx * dx + dy * dy >= radius * radius) continue;
            // Draw puts back the source alpha instead of adding to it, so overlapping strokes do
            // not build up.
            shown.At(x, y).a = m_DrawType == DrawType::Draw ? full.At(x, y).a : 0;
        }
    }
    m_nowTex->Apply();
}

void UIDETB::OnPointerDown(const PointerEvent& event) {
    if (!Bag()->IsSelect(m_SelectItem.m_ItemName)) return ShowTopIfSet(m_SelectItem.m_FailedTopTextId);
    m_startPos = GetObject().ScreenToLocal(event.position);
    Paint(m_startPos, m_DrawShape);
    m_isEnter = true;
}

void UIDETB::Update() {
    if (!m_isEnter) return;
    m_endPos = GetObject().ScreenToLocal(Input::PointerPosition());
    DrawDiamond(m_endPos);
    // The midpoint fills the gap that a fast pointer leaves between two frames.
    DrawDiamond((m_startPos + m_endPos) / 2.f);
    m_startPos = m_endPos;
}

bool UIDETB::IsRubbedEnough() {
    MakeCopy();
    const float shown = SumOfAlpha(m_nowTex->Pixels());
    LogInfo("现在的{}", shown);
    // With a rate of 0.75 and a total of 1000, Eraser needs less than 250 left and Draw more than
    // 750 shown.
    if (m_DrawType == DrawType::Eraser) return shown / m_maxAlpha < 1 - m_CompleteRate;
    LogInfo("总共{}", m_maxAlpha);
    return shown / m_maxAlpha > m_CompleteRate;
}

void UIDETB::OnPointerUp(const PointerEvent& event) {
    // The exchange comes first, so the stroke ends even if the item or the amount fails.
    if (!std::exchange(m_isEnter, false) || !Bag()->IsSelect(m_SelectItem.m_ItemName) || !IsRubbedEnough()) return;
    GameDataManager::SaveOperationData(m_OperationName);
    if (m_SelectItem.m_IsUseDelete) Bag()->UseItem(true);
    MissionManager::Instance().m_MissionNow->CallMethod(m_OperationName);
    Complete();
}

void UIDETB::Complete() {
    m_Image->SetRaycastTarget(false);
    SetEnabled(false);
    // What the player left over is settled here: Draw shows the whole picture, Eraser hides the
    // rest.
    m_DrawType == DrawType::Draw ? Show(m_regionTex) : m_Image->SetEnabled(false);
    CompleteTween({});
}

bool UIDETB::GetDeleteItem() {
    // The operation's own key is saved before the chats, so it cannot tell whether the reward was reached.
    const std::string paidKey = m_OperationName + "_Paid";
    if (IsDo(paidKey)) return true;
    if (!OperationBase::GetDeleteItem()) return false;
    // Saved only after the base succeeds, so a refusal is tried again at the next call.
    SaveDo(paidKey);
    return true;
}

}  // namespace Quenby
