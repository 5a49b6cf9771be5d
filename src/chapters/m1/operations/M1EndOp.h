#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/operations/OperationBase.h"

namespace Quenby {

/// The knot, whose burning ends the chapter. It is undone again afterwards, so that the other ending can be played.
class M1EndOp : public OperationBase {
public:
    static void Describe(Class<M1EndOp, OperationBase>& c);

    void Init() override;
    void OnPointerClick(const PointerEvent& event) override;

    // For the events of its clip.
    void ZoomIn();
    void ZoomOut();

    std::string m_soundName;
    /// The thread, with the material that burns it away.
    Ref<Image> m_Img;
    /// The paragraphs of the sense ending and of the sensibility ending.
    std::string m_End1, m_End2;

    // Templates may set these; nothing reads them.
    Vec2 m_RedRopeInitPos{0};
    Ref<Object> m_RopeSeq, m_Panel;

protected:
    void PlayAnimations(Action next) override;

private:
    void MakeThreadWhole();
    void EndTheChapter();
    /// 1 is the whole way towards the knot, -1 the whole way back.
    Tween MoveCamera(float direction) const;

    Shared<Material> m_Mat;
    Vec3 oldPos{0};
};

}  // namespace Quenby
