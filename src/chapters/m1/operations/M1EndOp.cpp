/*
 * Burns the knot and ends the chapter with one of two endings. A tap with the right item picks the
 * closing paragraph from the player's scores and starts the completion, whose clip moves the
 * camera in and out through ZoomIn() and ZoomOut(). When all is through, the operation is set back
 * to undone before the chapter ends.
 */
#include "chapters/m1/operations/M1EndOp.h"

#include "chapters/shared/Ending.h"
#include "core/save/GameDataManager.h"
#include "engine/tween/Tweens.h"
#include "game/ui/UIRoot.h"

namespace Quenby {

void M1EndOp::Describe(Class<M1EndOp, OperationBase>& c) {
    c.Field("m_soundName", &M1EndOp::m_soundName, Names::Sound)
        .Field("m_Img", &M1EndOp::m_Img)
        .Field("m_End1", &M1EndOp::m_End1, Names::Paragraph)
        .Field("m_End2", &M1EndOp::m_End2, Names::Paragraph)
        .Field("m_RedRopeInitPos", &M1EndOp::m_RedRopeInitPos)
        .Field("m_RopeSeq", &M1EndOp::m_RopeSeq)
        .Field("m_Panel", &M1EndOp::m_Panel)
        .Method("ZoomIn", &M1EndOp::ZoomIn)
        .Method("ZoomOut", &M1EndOp::ZoomOut);
}

void M1EndOp::Init() {
    OperationBase::Init();
    m_Mat = m_Img->GetMaterial();
    // The material outlives the chapter, and with it whatever an earlier ending burnt.
    MakeThreadWhole();
}

void M1EndOp::OnPointerClick(const PointerEvent& event) {
    // A second tap while the ending runs must not choose or start it again.
    if (IsRunning() || !IsItemSelect(true)) return;
    MakeThreadWhole();
    PlayEffectIfSet(m_soundName);
    LogInfo("sensibilityValue : {}  senseValue :{}", GameDataManager::GetSumSensibility(),
            GameDataManager::GetSumSense());
    const bool isSense = ChooseEnding() == Ending::Sense;
    LogInfo("{}", isSense ? "理性结局" : "感性结局");
    // Set before CompleteTween(), so that the completion finds the chosen paragraph.
    m_EndChat = isSense ? m_End1 : m_End2;
    CompleteTween({this, &M1EndOp::EndTheChapter});
}

void M1EndOp::PlayAnimations(Action next) {
    // Only between the two chats: the player has to tap through those.
    SetCanUITouch(false);
    OperationBase::PlayAnimations({this, [next] {
                                       // Touch has to be back before next() goes on to the closing
                                       // chat, which needs taps.
                                       SetCanUITouch(true);
                                       next();
                                   }});
}

void M1EndOp::MakeThreadWhole() {
    constexpr float kAboveTheTop = 1.1f;
    m_Mat->SetFloat("_CutoffHeight", kAboveTheTop);
}

void M1EndOp::EndTheChapter() {
    // The value goes back to 0 before Init(), so that the knot is set up as undone and its thread
    // is whole again.
    SetValue(0);
    Init();
    EndChapter();
}

void M1EndOp::ZoomIn() {
    const Object& camera = *UIRoot::Instance().Camera2;
    // Kept for both moves: MoveCamera() scales its way by this depth, so ZoomIn() has to run
    // before ZoomOut(). Until then the depth is 0 and the camera would not move.
    oldPos = Vec3(camera.LocalPosition(), camera.LocalZ());
    MoveCamera(1);
}

void M1EndOp::ZoomOut() {
    MoveCamera(-1).OnComplete({this, [] { SetCanUITouch(true); }});
}

Tween M1EndOp::MoveCamera(float direction) const {
    constexpr Vec3 kWay{0, -80, 195};
    constexpr float kUsualDistance = 795, kTime = 1.2f;
    const Ref<Object> camera = UIRoot::Instance().Camera2;
    // Brings a move still under way to its end, so that the new one starts from a resting place.
    Tweens::Complete(camera);
    const Vec3 from(camera->LocalPosition(), camera->LocalZ());
    // A depth of 795 either side of zero gives the plain way, 80 down and 195 along z; 1590
    // doubles it to 160 and 390. Both directions use the same stored depth, so they cancel out.
    const Vec3 way = kWay * (direction * std::abs(oldPos.z) / kUsualDistance);
    return Tweens::Float(camera, 0, 1, kTime, [camera, from, way](float share) {
        const Vec3 now = from + way * share;
        camera->SetLocalPosition(Vec2(now));
        camera->SetLocalZ(now.z);
    });
}

}  // namespace Quenby
