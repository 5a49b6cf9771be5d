#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Class.h"
#include "engine/ui/Image.h"

namespace Quenby {

/// A screen without a signal. Each has a material of its own.
class M3_NoSignTV : public Component {
public:
    static void Describe(Class<M3_NoSignTV, Component>& c) { c.Field("m_NoSignMat", &M3_NoSignTV::m_NoSignMat); }

    Shared<Material> m_NoSignMat;
    Ref<Image> m_Img;

protected:
    void Awake() override {
        m_Img = Get<Image>();
        m_Img->SetMaterial(m_NoSignMat->Copy());
    }
};

}  // namespace Quenby
