#pragma once

#include "game/ui/WindowBase.h"

namespace Quenby {

class Image;
class Text;

/// Asks for a rating in stars, sends a good one on to the store, and thanks the player with one gold.
class Window_Appraise : public WindowBase {
public:
    static void Describe(Class<Window_Appraise, WindowBase>& c);

    void Open() override;
    void Btn_Appraise(int num);
    void Btn_confirm();
    void Btn_Cancel() { Btn_CloseWindow(); }

private:
    Ref<Text> m_Yes, m_Cancel, m_Context;
    List<Ref<Image>> m_Starts;
    int m_Level = 0;
};

}  // namespace Quenby
