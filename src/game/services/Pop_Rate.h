#pragma once

#include "engine/scene/Component.h"

namespace Quenby {

class Image;
class Text;

/// Asks for one to five stars, and reports them to analytics.
class Pop_Rate : public Component {
public:
    static void Describe(Class<Pop_Rate, Component>& c);

    /// `onRated` is told the number of stars, unless the player closes it instead.
    static void OpenRate(Callback<int> onRated);

    /// Counts from 0, from the left.
    void Btn_Star(int index);
    void Btn_Rate();
    void Btn_Close();

protected:
    void Start() override;

private:
    void ShowStars();
    void ShowTexts();
    void PopIn();

    /// Empty for the pop-up itself.
    Ref<Object> m_PopOpenTweenNode;
    Ref<Text> m_Title, m_Info, m_CancelText, m_RateText;
    Ref<Object> m_RateBtn;
    List<Ref<Image>> m_StarImgs;
    /// Of an unchosen star, and of a chosen one.
    Color m_color1{202.f / 255, 208.f / 255, 218.f / 255, 1};
    Color m_color2{1, 217.f / 255, 2.f / 255, 1};
    int rateVal = 0;
    Callback<int> callBack;
};

}  // namespace Quenby
