#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/WindowBase.h"
#include "phone/hints/HintTables.h"

namespace Quenby {

/// The chapter's hints, one to a page, from the first that is not solved. A page turns only once its hint is open, so
/// they open in table order.
class Window_Tips : public WindowBase {
public:
    static void Describe(Class<Window_Tips, WindowBase>& c);
    static Ref<Window_Tips> OpenWindow();
    static Ref<Window_Tips> GetWindow();
    static bool isOpen();

    void Init(WindowName name) override;
    void Open() override;
    void Close() override;

    void Btn_GetHint();
    void Btn_NextPage();
    void Btn_PrePage();
    void RefreAlreadyTips();
    /// True when every one of the comma-separated keys is done.
    static bool TipsCheck(const std::string& conditions);
    bool IsAlreadyBuy(const std::string& id) const { return m_AlreadyBuyTips.Contains(id); }
    void RefreLanguage();
    Routine DisAnim();

    Ref<Text> m_ClueText;
    Ref<Object> m_GetHintBtn;
    /// Each has a Button. They are hidden by disabling the image.
    Ref<Image> m_NextBtn, m_PreBtn;
    Ref<Button> m_CloseBtn, m_CloseBtn2;

private:
    void InitTipsInfo();
    /// The nearest unsolved hint from that index on in that direction; an index outside the list when there is none.
    int FindUnsolved(int from, int step) const;
    void TurnPage(int step);
    void ShowPage();
    void ShowPageButtons();
    void ShowHintNow(const TipsInfo& hint);
    void ShowHint(const TipsInfo& hint);
    void ShowPicture(const TipsInfo& hint);
    void HideHint();
    void BuyHint();
    void SaveTipData(const std::string& id);
    void SetButtonsInteractable(bool interactable);

    int m_CurrentLoadChapterTips = -1;
    /// The first unsolved hint. It only moves forward within a chapter.
    int m_CurrentIndex = 0;
    int m_CurrentPageIndex = 0;
    Ref<Image> m_ClueImg;
    /// Hides the stand-in picture behind one that does not fill the frame.
    Ref<Image> m_PictureMount;
    Ref<Text> m_BtnFreeText, m_BtnGoldText1, m_BtnGoldText2;
    /// Seconds of typing for each character.
    float m_PreWordTime = 0;
    /// Covers the picture.
    Ref<Image> m_Mask;
    Ref<Object> m_TopPage;
    Ref<Image> m_AnimClueImg;
    Ref<Text> m_AnimText;
    List<TipsInfo> m_MissionTips;
    List<std::string> m_AlreadyBuyTips;
    /// The bundle of the chapter's pictures.
    std::string abName;
};

/// A hint as a cell of a list, with or without a price.
class TipItem : public Component {
public:
    static void Describe(Class<TipItem, Component>& c);

    void InitTip(Shared<Sprite> sprite, const std::string& nameID, std::optional<int> num = {});
    void RefershName();
    void UnLockTip() { ShowPrice(false); }

private:
    void ShowPrice(bool shown);

    Ref<Image> m_Image, m_GoldBg;
    Ref<Text> m_ConsumeText, m_NameText;
    Ref<Button> m_Button;
    std::string m_NameID;
};

}  // namespace Quenby
