#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/flow/PhoneLink.h"

namespace Quenby {

/// The parameters of the material that darkens all but a circle.
namespace HoleShader {
inline constexpr const char* kCentre = "_Center";
inline constexpr const char* kRadius = "_Silder";
}  // namespace HoleShader

/// The tutorial's spotlight: only a tap or a drag inside its hole reaches what lies beneath, and that ends the step.
class Guide : public GuideBase,
              public PointerClickHandler,
              public BeginDragHandler,
              public DragHandler,
              public EndDragHandler {
public:
    static constexpr int kTapStep = 0, kDragStep = 1;

    static void Describe(Class<Guide, GuideBase>& c);
    /// The UI root's.
    static Ref<Guide> Current();

    void Init() override;
    /// Arms a step. The position is in the overlay's own space.
    void InitClick(float Pos_x, float Pos_y, float Radius, const std::string& OperationName, Action FinishCallBack,
                   int GuideType);
    void RefreLanguage();
    void Complete();
    /// Takes the step down without its callback.
    void End();
    /// Whether that screen point is inside the hole.
    bool ChargeEventIn(float x, float y) const;

    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Vec2 m_TargetPos{0};
    float m_TargetRadius = 100;
    int m_GuideType = kTapStep;
    std::string m_OperationName;

private:
    Ref<Object> m_FingerTrans;
    Ref<Image> m_FingerImage;
    Shared<Material> m_Material;
    Action m_FinishCallBack;
    /// Gets the drag that is under way.
    Ref<ScrollView> m_Scroll;
    Ref<Text> m_GuideBtnText;
};

/// The click limiter: taps inside one rectangle reach what lies beneath, and any other plays a reminder.
class Limit : public LimitBase, public PointerClickHandler {
public:
    static void Describe(Class<Limit, LimitBase>& c) {}

    void Init() override {}
    /// `width` and `height` are measured from the centre to the edges.
    void InitClick(Vec2 target, float width, float height, const std::string& tipchat, Action act) override;
    void Complete() { GetObject().SetActive(false); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::string m_TipChatID;
    Vec2 m_TargetPos{0};
    float m_width = 0, m_height = 0;
};

}  // namespace Quenby
