#pragma once

// The games in which two taps make two things trade places. Every order can be reached from every other.

#include "game/anim/AnimBase.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Figures before a light, to be sorted until their shadows make a picture. The triggers are the slots, and stay put.
class ShadowGame1 : public LockBase {
public:
    /// A figure, its shadow, and the slot in which it belongs.
    struct ShadowGameInfo1 {
        static void Describe(Class<ShadowGameInfo1>& c);

        Ref<Object> m_Img, m_ImgsShadow;
        /// An anchored position and a depth.
        Vec3 m_Pos{0};
    };

    static void Describe(Class<ShadowGame1, LockBase>& c);

    void Btn_TriggerClick(int slot) override;
    void CheckVictory();
    /// Where the figure's shadow falls now.
    Vec2 CalPos2(const ShadowGameInfo1& figure) const;
    /// How far from the light the shadow of the figure in that slot would fall if it stood where it belongs.
    Vec2 CalPos(int slot) const { return ShadowOffset(m_InitInfos[m_Indexs[slot]].m_Pos); }

    /// The depth of the wall, from the light.
    float m_Depth = 1;
    Vec3 m_LightPos{0};
    List<ShadowGameInfo1> m_InitInfos;
    /// The figure in each slot: at the start, and now.
    List<int> m_InitPos, m_Indexs;
    /// The opening: the objects go, the clip plays, and then the paragraph.
    Objects m_AnimBeforeFalse;
    Ref<AnimBase> m_Anim;
    std::string m_EndChat;
    /// The selected slot, or -1.
    int lastClick = -1;

protected:
    void CloseInit() override;
    void PlayOpening() override;
    void OnDisable() override { lastClick = -1; }

private:
    Vec2 ShadowOffset(Vec3 position) const;
    void Place(const ShadowGameInfo1& figure, Vec3 position) const;
    void Move(int fromSlot, int toSlot, Action finished);
};

/// Books, which are the triggers, to be sorted on a shelf. The template has them in their solved places.
class SwitchBookGame : public LockBase {
public:
    /// A book's pictures, by the place it stands in.
    struct BookInfo1 {
        static void Describe(Class<BookInfo1>& c) { c.Field("m_KeyImg", &BookInfo1::m_KeyImg); }

        List<Shared<Sprite>> m_KeyImg;
    };

    static void Describe(Class<SwitchBookGame, LockBase>& c);

    void Btn_TriggerClick(int book) override;
    void CheckVictory();
    void ReStart();
    void Btn_ReStart();

    /// The places; siblings of the books.
    Objects InitPoss;
    /// The place of each book: at the start, in the answer, and now.
    List<int> m_InitIndex, m_Keys, m_MyKeys;
    /// For each book, the picture that changes with its place. Solved, book i shows its picture i.
    Images m_BookKeyImg;
    List<BookInfo1> m_BookInfos;
    std::string m_TriggerSound, m_FirstMoveChat, m_EndChat;
    /// The selected book, or -1.
    int m_LastIndex = -1;

protected:
    void CloseInit() override;
    /// Each book shows its solved picture.
    void ShowSolved() override;
    void PlayOpening() override;
    void OnEnable() override { Select(-1); }

private:
    /// Shows the book pushed in, and no other.
    void Select(int book);
    void Exchange(int book, int other);
    void Shelve(const List<int>& places);
    void ShowPicture(int book, int picture) const;
    Vec2 PlaceOf(int book) const { return InitPoss[m_MyKeys[book]]->AnchoredPosition(); }
};

}  // namespace Quenby
