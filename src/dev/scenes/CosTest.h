#pragma once

#include "engine/scene/Component.h"

namespace Quenby {

/// The cloud-storage test scene: a button for each transfer of the zipped save and the crash logs, on one made-up user.
/// Results go to the log, so they show with verbose logging on.
class CosTest : public Component {
public:
    static void Describe(Class<CosTest, Component>& c);

    void Btn_Test() {}
    void Btn_Google() {}
    void Btn_Apple() {}
    void Btn_HeadData();
    void Btn_PutData();
    void Btn_PutLog();
    void Btn_GetData();

private:
    void Start() override;
};

}  // namespace Quenby
