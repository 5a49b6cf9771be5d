/*
 * Drives the bag, the item hints, combining, the quick move map and the other buttons of the main
 * window on a chapter set up for tests. Each test starts from SetUp, which begins chapter 4 and
 * plays into it, and then mixes pointer taps with direct calls on the window. Results are read
 * from what is on screen and from the saved bag, so a slot and its save entry are checked against
 * each other. Flights, scrolling and animations take game time, which is why waits stand between
 * an action and its check.
 */
#include "core/localization/LanguageManager.h"
#include "core/save/GameDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "game/flow/PhoneLink.h"
#include "game/hud/QuickMoveMap.h"
#include "game/hud/Window_Main.h"
#include "game/hud/Window_Map.h"
#include "game/scene/PopMgr.h"
#include "game/ui/Window_CW.h"
#include "support/GameTest.h"

namespace Quenby {
namespace {

class HudTest : public GameTest {
protected:
    void SetUp() override {
        BeginAtChapter(4);
        Play();
    }

    // Looked up on each call and not kept, since some tests call Play again in the middle.
    static Window_Main& Hud() { return *Window_Main::GetWindow(); }
    static const Strings& Saved() { return GameDataManager::GetArcBagItems(); }
    // Finds the slot by the item it holds, so a tap follows the item when slots move up after a
    // deletion.
    static Object& Slot(const std::string& item) { return Hud().GetItemByName(item)->GetObject(); }
    static bool Shows(std::string_view path) { return !Player::FindAll(path).empty(); }
    static std::string TextOf(std::string_view path) { return Player::Find(path).Get<Text>()->GetText(); }
    static bool TopTipIs(const std::string& id) { return TextOf("TopTip/Words") == LanguageManager::GetText(id); }

    void GiveAll(const Strings& items) {
        for (const std::string& item : items) Give(item);
        Wait(0.2f);
    }
    void TapSlots(const Strings& items) {
        for (const std::string& item : items) m_Pilot.Tap(Slot(item));
    }
    // The result can be taken only after the combining animation, which the wait covers.
    void TakeResult() {
        Wait(1.5f);
        m_Pilot.Tap("TakeResult");
    }
};

TEST_F(HudTest, APickedUpItemIsShownSavedAndStillThereAfterARestart) {
    m_Pilot.Tap("M4_1_Workshop/Key");
    Wait(1);
    EXPECT_TRUE(Hud().IsSelect("T4_Key"));
    EXPECT_EQ(TextOf("ItemHint/About"), "Small and brass.");
    EXPECT_TRUE(Hud().GetItemByName("T4_Key")->m_Icon->Enabled());

    // The item outlives a restart, but its selection does not.
    Play();
    EXPECT_TRUE(Hud().GetItemByName("T4_Key")->m_Icon->Enabled());
    EXPECT_FALSE(Hud().IsSelectItem());
}

TEST_F(HudTest, AnUnknownItemIsRefused) {
    EXPECT_FALSE(Hud().GetItem("Nothing", true));
    // Granting an unknown item reports an error, which is collected here; deleting one merely
    // returns false.
    EXPECT_TRUE(TakeError("没有对应要获得的道具:Nothing"));
    EXPECT_FALSE(Hud().DeleteItem("Nothing"));
    EXPECT_TRUE(Saved().empty());
}

TEST_F(HudTest, AnItemUsedUpInFlightLeavesNoIcon) {
    const Ref<BagItem> slot = Hud().GetItem("T4_Key", false);
    // A tenth of a second leaves the icon still on its way to the slot. Its arrival must not
    // switch on the icon of a slot emptied meanwhile.
    Wait(0.1f);
    Hud().DeleteItem("T4_Key");
    Wait(1);
    EXPECT_FALSE(slot->m_Icon->Enabled());
}

TEST_F(HudTest, TheBagScrollsToASeventhItemAndBack) {
    // The coin is given twice on purpose: seven entries overflow the six places by one, and the
    // later deletion must take just one of the two.
    GiveAll({"T4_Key", "T4_Coin", "T4_Coin", "T4_Letter", "T4_Box", "T4_Ring", "T4_Cord"});
    const Object& slots = Player::Find("Bag/Slots");
    Wait(1);
    // Scrolled left by one slot width, the row shows the seventh item and hides the first, so only
    // the left arrow is on.
    EXPECT_NEAR(slots.AnchoredPosition().x, -Slot("T4_Key").Size().x, 0.5f);
    EXPECT_TRUE(Shows("Bag/MoreLeft") && !Shows("Bag/MoreRight"));
    // Dragging from an early slot towards a later one pulls the row right, back to its start.
    m_Pilot.Drag(Slot("T4_Coin").ScreenCenter(), Slot("T4_Cord").ScreenCenter());
    Wait(1);
    EXPECT_TRUE(!Shows("Bag/MoreLeft") && Shows("Bag/MoreRight"));

    EXPECT_TRUE(Hud().DeleteItem("T4_Coin"));
    Wait(1);
    // With six items left there is nothing to scroll, so the row returns to 0, the extra slot goes
    // and both arrows are off.
    EXPECT_NEAR(slots.AnchoredPosition().x, 0, 0.5f);
    EXPECT_EQ(Player::FindAll("Slots/BagSlot").Count(), 6);
    EXPECT_TRUE(!Shows("Bag/MoreLeft") && !Shows("Bag/MoreRight"));
    EXPECT_EQ(Saved(), (Strings{"T4_Key", "T4_Coin", "T4_Letter", "T4_Box", "T4_Ring", "T4_Cord"}));

    Hud().DeleteItem("T4_Key");
    // Five items still keep six slots, the last of them empty, and the remaining coin moves up to
    // the front.
    EXPECT_EQ(Player::FindAll("Slots/BagSlot").Count(), 6);
    EXPECT_EQ(Slot("T4_Coin").SiblingIndex(), 0);

    // An emptied bag keeps no empty slots beyond the six, which would scroll to nothing.
    GiveAll({"T4_Key", "T4_Coin"});
    Hud().Clear();
    Wait(0.2f);
    EXPECT_EQ(Player::FindAll("Slots/BagSlot").Count(), 6);
    EXPECT_FALSE(Shows("Bag/MoreRight"));
}

TEST_F(HudTest, EachTypeOfItemAnswersItsFirstAndSecondTap) {
    GiveAll({"T4_Key", "T4_Scrap", "T4_Letter", "T4_Box"});
    const struct {
        const char* item;
        const char* opens;
    } cases[] = {{"T4_Scrap", "Check"}, {"T4_Letter", "CloseBig"}, {"T4_Box", "CloseBagPop"}};
    // For these types the first tap selects the item and opens its own view, and the second undoes
    // both and leaves no hint behind.
    for (const auto& [item, opens] : cases) {
        TapSlots({item});
        EXPECT_TRUE(Hud().IsSelect(item) && Shows(opens)) << item;
        TapSlots({item});
        EXPECT_FALSE(Hud().IsSelectItem() || Shows(opens) || Hud().IsOpenItemHint()) << item;
    }

    // A plain item needs three taps for the full round: select, show the hint, then close the hint
    // and deselect.
    TapSlots({"T4_Key"});
    EXPECT_FALSE(Hud().IsOpenItemHint());
    TapSlots({"T4_Key"});
    EXPECT_TRUE(Hud().IsOpenItemHint());
    TapSlots({"T4_Key"});
    EXPECT_FALSE(Hud().IsOpenItemHint() || Hud().IsSelectItem());
}

TEST_F(HudTest, AHintIsRevealedForTheItemOnShowEvenAfterItIsGoneAndStaysRevealed) {
    HintHooks::Get().GetItemTipWord = [](const std::string& id) { return "hint " + id; };
    const std::string expected = "hint " + GameDataManager::GetBagItemInfo("T4_Key")->ID;
    Hud().GetItem("T4_Key", true);
    Hud().DeleteItem("T4_Key");
    // The item has already left the bag, so the reveal has to go by the hint on show and not by
    // the bag's contents.
    m_Pilot.Tap("RevealHint");
    EXPECT_EQ(TextOf("ItemHint/Hint"), expected);

    Hud().GetItem("T4_Coin", true);
    EXPECT_TRUE(Shows("RevealHint"));
    // What was revealed is remembered by item: the coin still offers the button, while the key,
    // picked up again, shows its hint straight away.
    Hud().GetItem("T4_Key", true);
    EXPECT_FALSE(Shows("RevealHint"));
    EXPECT_EQ(TextOf("ItemHint/Hint"), expected);
}

// The first tap picks the item to build on and the later ones fill its parts. The ring takes one
// part, the key, and a further tap replaces it: coin then key works, key then coin does not. The
// cord takes key and coin in either order, and once both places are full the last one is replaced,
// so key, scrap, coin ends as key and coin.
TEST_F(HudTest, OnlyTheRightPartsCombine) {
    const struct {
        Strings taps;
        bool combines;
    } cases[] = {
        {{"T4_Ring"}, false},
        {{"T4_Ring", "T4_Key", "T4_Coin"}, false},
        {{"T4_Ring", "T4_Coin", "T4_Key"}, true},
        {{"T4_Cord", "T4_Key", "T4_Key"}, false},
        {{"T4_Cord", "T4_Key", "T4_Scrap"}, false},
        {{"T4_Cord", "T4_Coin", "T4_Key"}, true},
        {{"T4_Cord", "T4_Key", "T4_Scrap", "T4_Coin"}, true},
        {{"T4_Ring", "T4_Key", "T4_Cord", "T4_Coin"}, false},
    };
    GiveAll({"T4_Ring", "T4_Cord", "T4_Key", "T4_Coin", "T4_Scrap"});
    for (const auto& [taps, combines] : cases) {
        TapSlots(taps);
        m_Pilot.Tap("Combine");
        Wait(1.5f);
        EXPECT_EQ(Shows("TakeResult"), combines) << testing::PrintToString(taps);
        // The result is left untaken and the panel reset, so every case starts with the same five
        // items.
        Hud().ResetBagInfo();
        Step();
    }
    // Parts are spent only when the result is taken, so even the cases that combined cost nothing.
    EXPECT_EQ(Saved().Count(), 5);
}

TEST_F(HudTest, TapsDuringTheCombiningAnimationChangeNothing) {
    GiveAll({"T4_Cord", "T4_Key", "T4_Coin", "T4_Ring", "T4_Scrap"});
    TapSlots({"T4_Cord", "T4_Key", "T4_Coin"});
    // The first tap starts the animation; the second Combine, the removal of a part, the closing
    // and the two slots all fall within it and must be ignored.
    for (const char* button : {"Combine", "Combine", "Part1/Remove", "CloseCombination"}) m_Pilot.Tap(button);
    TapSlots({"T4_Ring", "T4_Scrap"});
    TakeResult();

    // The three parts are gone and the new item stands at the end, behind the two that were not
    // involved.
    EXPECT_EQ(Saved(), (Strings{"T4_Ring", "T4_Scrap", "T4_Charm"}));
    EXPECT_TRUE(Hud().IsSelect("T4_Charm") && Hud().IsOpenItemHint());
    EXPECT_FALSE(Shows("Combination"));
}

TEST_F(HudTest, AResultThatCannotBeGrantedCostsNoParts) {
    GiveAll({"T4_Ring", "T4_Key"});
    // The ring now names a result that does not exist. The parts still match, so the failure comes
    // only when the result is taken, and the bag must then be as it was.
    Hud().GetItemByName("T4_Ring")->m_Info->m_compoundName = "Nothing";
    TapSlots({"T4_Ring", "T4_Key"});
    m_Pilot.Tap("Combine");
    TakeResult();
    EXPECT_TRUE(TakeError("没有对应要获得的道具:Nothing"));
    EXPECT_EQ(Saved(), (Strings{"T4_Ring", "T4_Key"}));
}

TEST_F(HudTest, TheQuickMoveMapGoesOnlyWhereTheKeysAllow) {
    EXPECT_FALSE(Shows("MapButton"));
    DataMgr::SaveDo("Mission4MapUnlock");
    // The button needs both the saved key and this call, which brings the running window up to
    // date.
    Hud().UnlockMap();
    m_Pilot.TapAndSettle("Cupboard");
    m_Pilot.Tap("MapButton");

    const auto tryPlace = [this](const char* place) {
        m_Pilot.Tap(place);
        m_Pilot.Tap("Move");
    };
    // This place holds the current room and so is not selected, which leaves Move with nothing to
    // go to: message 176. The yard gives 177 while it is unknown, and 178 once it is known but
    // flooded.
    tryPlace("place0");
    EXPECT_TRUE(TopTipIs("176"));
    tryPlace("place1");
    EXPECT_TRUE(TopTipIs("177"));
    DataMgr::SaveDo("YardKnown");
    DataMgr::SaveDo("Flooded");
    tryPlace("place1");
    EXPECT_TRUE(TopTipIs("178"));
    EXPECT_TRUE(Player::Find("ForbiddenMark").Get<Image>()->Enabled());

    // The drained key ends the limit that the flooded key began, though both stay saved.
    DataMgr::SaveDo("Drained");
    tryPlace("place1");
    m_Pilot.Settle();
    EXPECT_EQ(Pilot::Room(), "M4_2_Yard");
    // The cupboard was tapped before the map was opened, and the move must not leave the new room
    // behind a close-up.
    EXPECT_TRUE(PopMgr::Instance().ISInMainBg());

    m_Pilot.Tap("MapButton");
    // The marker on the board has moved to the place of the room just entered.
    EXPECT_EQ(Player::Find("Board/Player").Position().x, Player::Find("place1").Position().x);
    tryPlace("place0");
    m_Pilot.Settle();
    EXPECT_TRUE(Player::CanTap(Player::Find("Poster")));
}

// The yard is selected first, so that a tap on the current place can be shown to leave both the
// selection and its mark alone.
TEST_F(HudTest, TappingThePlaceThatHoldsThisRoomOnlyNamesIt) {
    DataMgr::SaveDo("Mission4MapUnlock");
    Hud().UnlockMap();
    m_Pilot.Tap("MapButton");
    const Image& mark = *Player::Find("ForbiddenMark").Get<Image>();
    m_Pilot.Tap("place1");
    EXPECT_TRUE(mark.Enabled());
    m_Pilot.Tap("place0");
    EXPECT_TRUE(TopTipIs("T4_Place"));
    EXPECT_TRUE(mark.Enabled());
    m_Pilot.Tap("Move");
    EXPECT_TRUE(TopTipIs("177")) << "the yard is still the selection";
    EXPECT_EQ(Pilot::Room(), "M4_1_Workshop");

    m_Pilot.Tap("CloseQuickMove");
    m_Pilot.Tap("MapButton");
    EXPECT_FALSE(mark.Enabled());
    m_Pilot.Tap("Move");
    EXPECT_TRUE(TopTipIs("176")) << "each opening starts without a selection";
}

// Place 3 is limited from Start with no end key, so for good; place 4 is limited from Start until
// End. Only place 3 has an unlock entry, so CheckMove never allows 4.
TEST_F(HudTest, ALimitHoldsFromItsStartKeyToItsEndKeyOrForGood) {
    QuickMoveMap& map = *Place(R"(map:
  QuickMoveMap:
    UnlockInfo: [{Index: 3, MapName: T4_Place, Op: Open3, trans: .}]
    LimitInfos: [{indexs: [3, 5], StartOp: Start}, {indexs: 4, StartOp: Start, EndOp: End}])")
                             .Get<QuickMoveMap>();
    struct Case {
        const char* saved;
        bool limits3, limits4, reaches3;
    };
    // The keys add up from row to row: at the last one Open3, Start and End are all saved.
    // CheckMove looks at the unlocking alone, which is why place 3 still counts as reachable while
    // CheckLimit holds it back.
    for (const Case& step : {Case{"", false, false, false}, Case{"Open3", false, false, true},
                             Case{"Start", true, true, true}, Case{"End", true, false, true}}) {
        SCOPED_TRACE(step.saved);
        if (*step.saved) DataMgr::SaveDo(step.saved);
        EXPECT_EQ(map.CheckLimit(3), step.limits3);
        EXPECT_EQ(map.CheckLimit(4), step.limits4);
        EXPECT_EQ(map.CheckMove(3), step.reaches3);
        EXPECT_FALSE(map.CheckMove(4));
    }
}

TEST_F(HudTest, TheRoomListOpensARoom) {
    Window_Map::OpenWindow();
    Step();
    m_Pilot.TapAndSettle("RoomList/M4_2_Yard");
    EXPECT_EQ(Pilot::Room(), "M4_2_Yard");
}

TEST_F(HudTest, APhoneChatPointsAtThePhoneOnlyAfterItsReminder) {
    // Stands in for the phone and records the calls. CheckChatEnd sets the flag and returns true
    // in one expression, so pointed tells whether the window has asked for the phone to be pointed
    // at.
    struct Phone : Tracked, PhoneLink {
        void AddChatItem(const std::string& id, bool) override { chats.push_back(id); }
        bool CheckHasNew() override { return !chats.empty(); }
        bool CheckChatEnd() override { return pointed = true; }
        Strings chats;
        bool pointed = false;
    } phone;
    PhoneLink::Connect(phone, phone);

    Hud().GetPhoneChat("Hello", true, "C1067", true);
    EXPECT_EQ(phone.chats, Strings{"Hello"});
    EXPECT_TRUE(Player::Find("PhoneButton/New").Get<Image>()->Enabled());
    // The message and the badge come at once, but touch stays blocked until the reminder chat has
    // played and the phone has been pointed at.
    EXPECT_FALSE(IsTouchFree());
    Wait(1.2f);
    EXPECT_TRUE(Shows("Window_Chat"));
    EXPECT_FALSE(phone.pointed);
    m_Pilot.Settle();
    EXPECT_TRUE(phone.pointed && IsTouchFree());
}

TEST_F(HudTest, TheCountOfVideosStartsAgainOnANewDay) {
    DataMgr::SetAdCount(21);
    // The first press finds no record of today, so it clears the count and notes the day. The
    // second, on the same day, leaves the 21 alone.
    Hud().Btn_Ad();
    EXPECT_EQ(DataMgr::AdCount(), 0);
    DataMgr::SetAdCount(21);
    Hud().Btn_Ad();
    EXPECT_EQ(DataMgr::AdCount(), 21);
}

TEST_F(HudTest, TheGoldCounterOffersAVideoOnlyAtHome) {
    for (const char* channel : {"TapTap", "GooglePlay", "IOSHW"}) {
        SCOPED_TRACE(channel);
        // Set before Play, so that the game starts up with this channel.
        m_Settings.Set("BuildSet", Value::Members{{"channelName", channel}});
        Play();
        Hud().Btn_GetGold();
        Step();
        const Ref<Window_CW> box = Object::FindActiveOfType<Window_CW>();
        // Holds for both ways of not offering: no box at all, or a box without an action for yes.
        EXPECT_EQ(box && box->m_YesCallback, std::string_view(channel) == "TapTap");
        if (box) box->Close();
    }
}

TEST_F(HudTest, TheBulbLightsAfterAQuietSpell) {
    const Ref<Animator> bulb = Player::Find("HintButton/Bulb").Get<Animator>();
    EXPECT_EQ(bulb->Speed(), 0);
    // The animator's speed stands for the light: 0 is off, 1 is on. It has to come on without any
    // input, and switching the tips off puts it back to 0.
    EXPECT_TRUE(StepUntil([&] { return bulb->Speed() == 1; }, 100));
    Hud().TipsTipsOff();
    EXPECT_EQ(bulb->Speed(), 0);
}

}  // namespace
}  // namespace Quenby
