/*
 * Exercises objects and components inside a live world: when hooks run, how transforms combine,
 * how delays and routines end, and how templates, JSON and random numbers behave. Many tests share
 * one pattern: components and callbacks append words to a trace through Note, the test steps the
 * world, and TakeTrace returns the words and empties the trace, so the next check sees only what
 * came after. Template tests build on the JSON in kPair, whose class, field and method names must
 * match what Wired and Stop register in Describe.
 */
#include "engine/io/Json.h"
#include "engine/scene/Component.h"
#include "engine/scene/Serialize.h"
#include "engine/scene/Template.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

struct Trace {
    std::string text;
};

void Note(std::string_view word) { PerWorld<Trace>().text += std::string(word) + " "; }
std::string TakeTrace() { return std::exchange(PerWorld<Trace>().text, {}); }

class HookProbe : public Component {
public:
    Action onUpdate;

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { onUpdate(); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnRectResized() override { Note("resized"); }
};

struct Stop {
    static void Describe(Class<Stop>& c) { c.Field("place", &Stop::place).Field("wait", &Stop::wait); }

    Ref<Object> place;
    float wait = 1;
};

class Wired : public Component {
public:
    static void Describe(Class<Wired, Component>& c) {
        c.Field("stops", &Wired::stops).Field("peer", &Wired::peer).Field("onCount", &Wired::onCount);
        c.Method("Say", &Wired::Say).Method("Count", &Wired::Count);
    }

    void Say(const std::string& word) { Note(Name() + ":" + word); }
    void Count(int number) { Say(std::to_string(number)); }

    List<Stop> stops;
    Ref<Wired> peer;
    Event<int> onCount;
};

// The name is taken by value because a coroutine keeps its parameters across waits, while a
// reference could outlive its string. From 2 it notes 2, waits 0.1 s, notes 1, waits again and
// ends.
Routine Countdown(std::string name, int from) {
    for (; from > 0; --from) {
        Note(name + std::to_string(from));
        co_await Seconds{0.1f};
    }
}

/// Uses, as it goes, a service that was made after it.
class LastWords : public Component {
public:
    Ref<Wired> service;
    std::string* heard = nullptr;

private:
    void OnDisable() override { *heard += service->Name() + " "; }
    void OnDestroy() override { *heard += service->Name(); }
};

class SceneTest : public WorldTest {
protected:
    SceneTest() { ClassRegistry::Add<Wired>(); }

    Object& m_Parent = Object::Create("Parent");
    Object& m_Child = Object::Create("Child", &m_Parent);
};

TEST_F(SceneTest, HooksFollowTheFlagsOfTheComponentAndItsAncestors) {
    m_Parent.SetActive(false);
    HookProbe& probe = m_Child.Add<HookProbe>();
    EXPECT_TRUE(m_Child.ActiveSelf() && !m_Child.ActiveInHierarchy());
    EXPECT_EQ(TakeTrace(), "");

    m_Parent.SetActive(true);
    Step(2);
    EXPECT_EQ(TakeTrace(), "awake enable start ");

    // While the component is disabled, switching the parent off and on adds no word. The stretched
    // anchors then change the child's size, and since it now follows its parent, the parent's new
    // size reaches it too: two times "resized".
    probe.SetEnabled(false);
    m_Parent.SetActive(false);
    m_Parent.SetActive(true);
    probe.SetEnabled(true);
    m_Child.SetAnchors(Vec2(0), Vec2(1));
    m_Parent.SetSizeDelta({10, 10});
    EXPECT_EQ(TakeTrace(), "disable enable resized resized ");

    const Ref<HookProbe> handle = probe;
    // Destroy waits for the frame to pass, so the handle holds until Step. After that the Ref
    // tests false and throws on access instead of reaching a dead object.
    m_Parent.Destroy();
    EXPECT_TRUE(handle);
    Step();
    EXPECT_EQ(TakeTrace(), "disable destroy ");
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Name(), Error);
}

TEST_F(SceneTest, AHookMayFailOrDestroyItsOwnObjectAndTheFrameGoesOn) {
    m_Child.Add<HookProbe>().onUpdate = [] { Note(std::to_string(List<int>{1}[3])); };
    HookProbe& second = m_Child.Add<HookProbe>();
    // The callback clears itself and destroys its own component while it runs. Its word of 40
    // characters is too long for a string's inline buffer, so reading it afterwards shows that the
    // captures are kept until the call returns.
    second.onUpdate = Unowned([&, word = std::string(40, 'x')] {
        second.onUpdate = nullptr;
        m_Parent.DestroyNow();
        EXPECT_EQ(second.Name() + word, "Child" + std::string(40, 'x'));
    });
    int updates = 0;
    Object::Create("Other").Add<HookProbe>().onUpdate = Unowned([&] { ++updates; });

    Step(2);
    EXPECT_TRUE(TakeError("Parent/Child (HookProbe): Index 3 is outside a list of 1"));
    EXPECT_EQ(updates, 2);
}

TEST_F(SceneTest, AnEndingWorldRunsEveryHookBeforeItDestroysAnObject) {
    std::string heard;
    auto& user = m_Child.Add<LastWords>();
    user.heard = &heard;
    user.service = Object::Create("Service").Add<Wired>();
    Step();
    // The service is the newest top-level object, and so the first to go.
    NewWorld();
    // OnDisable adds "Service " and OnDestroy adds "Service". Both read the name through the Ref,
    // which would throw if the service had been destroyed by then.
    EXPECT_EQ(heard, "Service Service");
}

TEST_F(SceneTest, AnchoredLocalAndWorldPositionsDiffer) {
    m_Parent.SetSizeDelta({200, 100});
    m_Parent.SetAnchoredPosition({10, 0});
    m_Parent.SetAngle(-270);
    m_Parent.SetScale(2);
    m_Child.SetAnchors({1, 1}, {1, 1});
    m_Child.SetAnchoredPosition({-20, 0});
    EXPECT_EQ(m_Parent.Angle(), 90);
    // The parent's top right corner is (100, 50) from its centre, and 20 to the left of it is the
    // local (80, 50). Scaled by 2 that is (160, 100), turned by 90 degrees (-100, 160), and
    // shifted by the parent's (10, 0) it ends at (-90, 160).
    EXPECT_EQ(m_Child.LocalPosition(), Vec2(80, 50));
    EXPECT_EQ(m_Child.Position(), Vec2(-90, 160));

    const auto corners = m_Child.WorldCorners();
    m_Child.SetParent(nullptr, Keep::World);
    EXPECT_EQ(m_Child.WorldCorners(), corners);
    EXPECT_THROW(m_Parent.SetParent(&m_Parent), Error);
}

TEST_F(SceneTest, DelaysFireInDeadlineOrderOutliveDeactivationAndDieWithTheirOwner) {
    Wired& kept = m_Child.Add<Wired>();
    Wired& doomed = Object::Create("Doomed").Add<Wired>();
    kept.After(0.201f, [] { Note("late"); });
    // Made second but due first, so it runs before "late". Its own delay of 0 does not join the
    // step in progress: "zero" comes one step later, although the 0.25 s would cover its deadline.
    kept.After(0.2f, [&kept] {
        Note("early");
        kept.After(0, [] { Note("zero"); });
    });
    kept.After(0.1f, [] { Note("cancelled"); }).Cancel();
    doomed.After(0.1f, [&doomed] { Note(doomed.Name()); });
    m_Parent.SetActive(false);
    doomed.GetObject().DestroyNow();

    m_World->Step(0.25f);
    EXPECT_EQ(TakeTrace(), "early late ");
    Step();
    EXPECT_EQ(TakeTrace(), "zero ");
}

TEST_F(SceneTest, RoutinesNestFollowScaledTimeAndStopOnDeactivation) {
    Wired& owner = m_Child.Add<Wired>();
    const auto outer = [](Object& object) -> Routine {
        co_await Countdown("a", 2);
        co_await Until([&object] { return object.Tag() == "go"; });
        co_await EndOfFrame{};
        co_await Countdown("b", 9);
    };
    // At half speed 0.15 s counts as 0.075, short of the first wait of 0.1, so a2 stands alone.
    // The next second counts as 0.5: a1 follows, the countdown ends, and Until holds the routine
    // until the tag is set.
    Time::SetScale(0.5f);
    const RoutineHandle handle = owner.StartRoutine(outer(m_Child));
    Wait(0.15f);
    EXPECT_EQ(TakeTrace(), "a2 ");
    Wait(1);
    m_Child.SetTag("go");
    Step();
    EXPECT_EQ(TakeTrace(), "a1 b9 ");

    m_Parent.SetActive(false);
    m_Parent.SetActive(true);
    Wait(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(SceneTest, ARoutineEndsAtAnErrorOrAfterDeactivatingItself) {
    Wired& owner = m_Child.Add<Wired>();
    // The error thrown inside passes through co_await into the outer routine and ends that too, so
    // "after the error" is never noted.
    owner.StartRoutine([]() -> Routine {
        co_await []() -> Routine {
            co_await NextFrame{};
            Fail("inner trouble");
        }();
        Note("after the error");
    }());
    Step(2);
    EXPECT_TRUE(TakeError("Parent/Child (Wired): inner trouble"));

    // The object comes in as a parameter because the lambda is a temporary: its captures would be
    // gone when the routine resumes, while parameters live in the coroutine's frame. Deactivation
    // takes hold at the next wait, so "runs on" is still noted.
    owner.StartRoutine([](Object& object) -> Routine {
        object.SetActive(false);
        Note("runs on");
        co_await NextFrame{};
        Note("after the wait");
    }(m_Child));
    Step(2);
    EXPECT_EQ(TakeTrace(), "runs on ");
}

// Numbers under parent, peer, place and object are positions in the objects list, with -1 for no
// parent. Say has its argument fixed in the data; Count has none there and gets the event's value.
constexpr std::string_view kPair = R"({"objects": [
    {"parent": -1, "fields": {"name": "A"}, "components": [{"class": "Wired", "fields": {
        "peer": 1, "stops": [{"place": 1}, {"wait": 3}],
        "onCount": [{"object": 1, "class": "Wired", "method": "Say", "args": ["fixed"]},
                    {"object": 1, "class": "Wired", "method": "Count"}]}}]},
    {"parent": 0, "fields": {"name": "B"}, "components": [{"class": "Wired"}]}]})";

TEST_F(SceneTest, ACloneOfATemplateIsWiredToItsOwnCopies) {
    Object& original = Template("pair", ParseJson(kPair)).Instantiate();
    // Points outside the tree that is cloned, so the copy must keep it, while references to A or B
    // have to move to their copies.
    original.Get<Wired>()->stops[1].place = m_Parent;
    Object& copy = Clone(original, &m_Parent);
    copy.Child(0).SetName("Copy");

    const Ref<Wired> wired = copy.Get<Wired>();
    EXPECT_EQ(wired->peer, copy.Child(0).Get<Wired>());
    EXPECT_TRUE(wired->stops[0].place == &copy.Child(0));
    EXPECT_TRUE(wired->stops[1].place == &m_Parent);
    EXPECT_EQ(wired->stops[1].wait, 3);
    wired->onCount.Invoke(7);
    EXPECT_EQ(TakeTrace(), "Copy:fixed Copy:7 ");
}

TEST_F(SceneTest, ADamagedTemplateIsRefusedAndLeavesNothingBehind) {
    // The pairs break, in order, an index, a field name, a method name, an argument's type, a
    // parent's index and a class name. Only the first match is replaced, and the left side must
    // occur in kPair, or replace throws std::out_of_range.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"\"peer\": 1", "\"peer\": 9"}, {"\"peer\"", "\"pear\""},           {"\"Say\"", "\"Sing\""},
        {"[\"fixed\"]", "[4]"},         {"\"parent\": 0", "\"parent\": 5"}, {"\"Wired\"}", "\"Weird\"}"}};
    for (const auto& [from, to] : damages) {
        std::string text(kPair);
        text.replace(text.find(from), from.size(), to);
        EXPECT_THROW(Template("pair", ParseJson(text)).Instantiate(&m_Child), Error) << to;
        EXPECT_EQ(m_Child.ChildCount(), 0);
    }
}

TEST_F(SceneTest, ATemplateFromABundleReadsItsPayloadOnlyWhenItMustAndRaisesDamageWhereItIsMade) {
    int reads = 0;
    const auto fromBundle = [&reads](std::string text) {
        return std::make_shared<Template>(ResourceSource{"pair", {}, [&reads, text] {
                                                             ++reads;
                                                             return text;
                                                         }});
    };
    const auto madeWired = [](Object& made) { return made.Get<Wired>()->peer == made.Child(0).Get<Wired>(); };

    // A piece keeps what it parsed for its next copies.
    const auto piece = fromBundle(std::string(kPair));
    for (int copy = 0; copy < 3; ++copy) EXPECT_TRUE(madeWired(piece->Instantiate(&m_Child)));
    EXPECT_EQ(reads, 1);

    // A large tree is read again for each copy; prepared, it is read once for the next copy alone.
    std::string large(kPair);
    // Put before the last brace, the padding becomes one more member of the root object, so the
    // text stays valid while it grows past 8000 characters.
    large.insert(large.rfind('}'), fmt::format(R"(, "padding": "{}")", std::string(8000, '.')));
    const auto tree = fromBundle(large);
    reads = 0;
    tree->Prepare();
    tree->Prepare();
    EXPECT_TRUE(madeWired(tree->Instantiate(&m_Child)));
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(madeWired(tree->Instantiate(&m_Child)));
    EXPECT_EQ(reads, 2);

    const int made = m_Child.ChildCount();
    for (const std::string& damaged :
         {std::string(kPair.substr(0, 40)), large.replace(large.find("Wired"), 5, "Weird")}) {
        const auto prepared = fromBundle(damaged);
        // Stands outside the try: preparing must stay silent about the damage, which is to come
        // out of Instantiate.
        prepared->Prepare();
        try {
            prepared->Instantiate(&m_Child);
            ADD_FAILURE() << "a damaged template was made";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find("\"pair\" cannot be loaded"), std::string::npos) << error.what();
        }
        EXPECT_EQ(m_Child.ChildCount(), made);
    }
}

TEST_F(SceneTest, JsonKeepsMemberOrderAndRefusesBadText) {
    const std::string text = R"({"z":[1,2.5,true,null],"a":{"名":"\"x\""}})";
    EXPECT_EQ(WriteJson(ParseJson("\xEF\xBB\xBF" + text)), text);
    // Empty, cut off inside the array, and nested 100000 deep, which has to end in an Error
    // instead of using up the stack.
    for (const std::string& bad : {std::string(), text.substr(0, 9), std::string(100000, '[')}) {
        EXPECT_THROW(ParseJson(bad), Error);
    }
    EXPECT_THROW(FromValue<List<int>>(ParseJson("[1e30]")), Error);
}

TEST_F(SceneTest, TheSameSeedDealsTheSameNumbers) {
    const auto deal = [this](int seed) {
        NewWorld(seed);
        List<int> cards{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        Random::Shuffle(cards);
        return cards;
    };
    EXPECT_EQ(deal(4), deal(4));
    EXPECT_NE(deal(4), deal(5));
}

}  // namespace
}  // namespace Quenby
