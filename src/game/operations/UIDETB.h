#pragma once

#include "engine/render/Texture.h"
#include "game/operations/OperationBase.h"

namespace Quenby {

enum class DrawShape { Diamond, Circle };
inline Enumerators EnumeratorsOf(DrawShape) { return {{"Diamond", 0}, {"Circle", 1}}; }

enum class DrawType { Eraser, Draw };
inline Enumerators EnumeratorsOf(DrawType) { return {{"Eraser", 0}, {"Draw", 1}}; }

/// A picture that the player rubs in or wipes away with an item. It is done once enough of it has changed.
class UIDETB : public OperationBase, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Class<UIDETB, OperationBase>& c);

    void Init() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Unlike the others' it plays the whole sequence, also at each later opening of the chapter.
    void Complete() override;
    /// Settles the bag only the first time that the sequence reaches its end.
    bool GetDeleteItem() override;

    /// The brush of the first touch; a stroke goes on with a square.
    DrawShape m_DrawShape = DrawShape::Circle;
    DrawType m_DrawType = DrawType::Eraser;
    /// In pixels of the picture.
    int m_BrushScale = 80;
    float m_CompleteRate = 0.75f;

protected:
    void Update() override;
    void InitTex();
    void DrawCircle(Vec2 point) { Paint(point, DrawShape::Circle); }
    void DrawDiamond(Vec2 point) { Paint(point, DrawShape::Diamond); }

    Ref<Image> m_Image;
    Shared<Texture> m_regionTex, m_nowTex;
    bool m_isEnter = false;
    float m_maxAlpha = 0;
    Vec2 m_startPos{0}, m_endPos{0};

private:
    void Paint(Vec2 point, DrawShape shape);
    /// The picture that the player changes, made at the first touch.
    void MakeCopy();
    void Show(const Shared<Texture>& picture);
    bool IsRubbedEnough();
};

}  // namespace Quenby
