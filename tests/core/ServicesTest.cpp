/*
 * Checks how single services are found, made and replaced, how events reach their handlers, and
 * how delayed calls, named routines, frame actions and timer tasks run as frames pass. The tests
 * count calls or append to one text, so that both the number and the order can be read from a
 * single value. Some handlers fail on purpose, to show that the failure is logged and the others
 * still run.
 */
#include "core/lib/DelayCallAction.h"
#include "core/lib/EventCenter.h"
#include "core/lib/TimeMgr.h"
#include "engine/time/Time.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

using ServicesTest = WorldTest;

// Counts the initialisations of each object, so a second one of the same instance would show as 2.
template <class T, SingletonKit Kit>
struct Counting : MonoSingleton<T, Kit> {
    void OnSingletonInit() override { ++inits; }
    int inits = 0;
};

struct GameService : Counting<GameService, SingletonKit::Game> {
    // This path has no effect on a service of the Game kit: the test finds it below
    // [MonoSingelton].
    static constexpr Core::MonoSingletonAttribute kCreation{"Other/Kit"};
    // Asks for the instance while it is still being made, which must neither make another nor
    // initialise this one twice.
    void Awake() override { Instance(); }
};

struct CoreService : Counting<CoreService, SingletonKit::Core> {};

class PlainService : public Singleton<PlainService> {
    friend SingletonCreator;
    PlainService() = default;
};

TEST_F(ServicesTest, AServiceIsAdoptedOrMadeAtItsPathAndInitialisedOnce) {
    CoreService& placed = Object::Create("Placed").Add<CoreService>();
    EXPECT_EQ(&CoreService::Instance(), &placed);
    EXPECT_EQ(CoreService::Instance().inits, 1);

    EXPECT_EQ(GameService::Instance().GetObject().Path(), "[MonoSingelton]/GameService");
    EXPECT_EQ(GameService::Instance().inits, 1);

    // An object named Q_SDK that is already there, here below Deep, is used as the parent of the
    // timer service.
    Object::Create("Q_SDK", &Object::Create("Deep"));
    EXPECT_EQ(Core::TimeMgr::Instance().GetObject().Path(), "Deep/Q_SDK/TimeMgr");

    NewWorld();
    EXPECT_FALSE(GameService::Existing());
}

TEST_F(ServicesTest, TheKitsDifferInWhatFollowsDestruction) {
    const Ref<GameService> game = GameService::Instance();
    // In the Game kit a disposed instance stays the current one until the frame ends. After the
    // step the reference is empty and a new object is made.
    game->Dispose();
    EXPECT_TRUE(game == &GameService::Instance());

    const Ref<CoreService> core = CoreService::Instance();
    // In the Core kit the disposed instance is given up at once, so the next request makes
    // another, which then stays.
    core->Dispose();
    const Ref<CoreService> second = CoreService::Instance();
    EXPECT_FALSE(core);

    Step();
    EXPECT_FALSE(game);
    EXPECT_EQ(GameService::Instance().inits, 1);
    EXPECT_TRUE(second == &CoreService::Instance());

    // Destroying the object directly, instead of disposing of the service, is final for the Core
    // kit.
    CoreService::Instance().GetObject().DestroyNow();
    EXPECT_THROW(CoreService::Instance(), Error);

    PlainService& plain = PlainService::Instance();
    EXPECT_EQ(&PlainService::Instance(), &plain);
    plain.Dispose();
    EXPECT_NE(&PlainService::Instance(), &plain);
}

TEST_F(ServicesTest, ASendSurvivesWhatItsHandlersDo) {
    std::string heard;
    Object &a = Object::Create("a"), &b = Object::Create("b"), &c = Object::Create("c"), &d = Object::Create("d");
    // Changes the handlers in the middle of a send: it removes itself, destroys c and adds d. The
    // send still reaches b and even the new d, which gives "abd".
    EventCenter::AddEvent(&a, "UserInfo", {&a, [&] {
                                               heard += "a";
                                               EventCenter::RemoveEvent(&a);
                                               c.DestroyNow();
                                               EventCenter::AddEvent(&d, "UserInfo", {&d, [&] { heard += "d"; }});
                                           }});
    EventCenter::AddEvent(&b, "UserInfo", {&b, [&](const Value& who) { heard += who.AsString(); }});
    EventCenter::AddEvent(&b, "UserInfo", {&b, [] { Fail("broken handler"); }});
    // Registered for c but bound to b, this handler falls silent with c, although b lives on.
    EventCenter::AddEvent(&c, "UserInfo", {&b, [&] { heard += "c"; }});

    EventCenter::SendEvent(EventCenterName::UserInfo, "b");
    EXPECT_EQ(heard, "abd");
    EXPECT_TRUE(TakeError("broken handler"));

    // Assigns instead of appending, so a handler left from before and called later would still
    // show in the text.
    EventCenter::SetEvent(&a, EventCenterName::UserInfo, {&a, [&] { heard = "only"; }});
    EventCenter::SendEvent("UserInfo", "b");
    EXPECT_EQ(heard, "only");
}

// The word is taken by value because the routine outlives the call. The pointer is not owned, so
// its text has to outlive the routine.
Routine AppendLater(std::string* text, std::string what) {
    co_await Seconds{0.5f};
    *text += what;
}

Routine HandOver(std::string* text) {
    // Takes over the name under which this routine itself is running. That stops it, so only
    // "heir" is appended.
    DelayCallAction::Instance().AddCoroutine("handover", AppendLater(text, "heir"));
    co_await AppendLater(text, "usurper");
}

TEST_F(ServicesTest, DelaysAndNamedRoutinesFollowScaledTime) {
    std::string done;
    DelayCallAction& delays = DelayCallAction::Instance();
    // Even a delay of 0 does not run inside the call, as the empty text below shows.
    delays.DelayStart(0, Unowned([&] { done += "0"; }));
    delays.DelayStart(0, nullptr);
    // This 5 is not in seconds, since the call has run by 0.45 s of scaled time.
    CoroutineManager::Instance().DelayStart(5, Unowned([&] { done += "5"; }));
    delays.AddCoroutine("name", AppendLater(&done, "first"));
    delays.AddCoroutine("name", AppendLater(&done, "second"));
    delays.AddCoroutine("handover", HandOver(&done));
    EXPECT_EQ(done, "");

    Time::SetScale(0.5f);
    // At half speed 0.9 s count as 0.45 s, just short of the routines' 0.5 s. The next 0.2 s bring
    // it to 0.55 s.
    Wait(0.9f);
    EXPECT_EQ(done, "05");
    Wait(0.2f);
    EXPECT_EQ(done, "05secondheir");
}

TEST_F(ServicesTest, AFailingFrameActionIsDroppedAndStarvesNoOther) {
    int runs = 0, lateRuns = 0;
    DelayCallAction& delays = DelayCallAction::Instance();
    delays.AddUpdateAction("broken", Unowned([&](float) {
                               // Added during the first frame, this action starts with the second
                               // and so runs in two of the three.
                               delays.AddUpdateAction("late", Unowned([&](float) { ++lateRuns; }));
                               Fail("broken action");
                           }));
    delays.AddUpdateAction("sound", Unowned([&](float) { ++runs; }));
    Step(3);

    EXPECT_EQ(runs, 3);
    EXPECT_EQ(lateRuns, 2);
    EXPECT_EQ(CountLines("broken action"), 1);
    EXPECT_TRUE(TakeError("broken action"));
}

TEST_F(ServicesTest, TimerTasksFireOnceOrByTheirPeriodEvenWhenOthersFail) {
    int once = 0, repeats = 0;
    Core::TimeMgr& timers = Core::TimeMgr::Instance();
    // Kept in a variable because RemoveTask finds the task by its action.
    const Action repeat = Unowned([&] { ++repeats; });
    timers.AddTask(0.1f, false, [] { Fail("broken once"); });
    timers.AddTask(0, true, [] { Fail("broken always"); });
    timers.AddTask(1, false, Unowned([&] { ++once; }));
    const auto task = std::make_shared<Core::TimeTask>(1, repeat);
    timers.AddTask(task);
    // Adding the same task again must not double its calls: in 3.5 s a period of 1 gives 3.
    timers.AddTask(task);
    Wait(3.5f);

    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 3);
    // The repeating task that fails is logged once and then dropped, so each of the two broken
    // tasks leaves one line.
    EXPECT_EQ(CountLines("broken"), 2);
    EXPECT_TRUE(TakeError("broken"));
    EXPECT_TRUE(timers.RemoveTask(repeat));
    EXPECT_FALSE(timers.RemoveTask(repeat));
}

}  // namespace
}  // namespace Quenby
