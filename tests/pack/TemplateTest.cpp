/*
 * Checks the template compiler from YAML text to live objects, and the errors it raises for faulty
 * text. Small component classes describe their fields and methods to the class registry, which is
 * how names in the YAML reach C++ members. Tests of good templates compile, instantiate, then
 * inspect the objects or fire their events, with Latch recording the calls that arrive. Tests of
 * mistakes stop after compiling and look for a fragment of the error text.
 */
#include "engine/EngineClasses.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "pack/Packer.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

enum class Mood { Calm, Eerie };
// The numbers must match the enum's own. "Mood: Eerie" becomes 1, and the error for an unknown
// mood quotes these names.
Enumerators EnumeratorsOf(Mood) { return {{"Calm", 0}, {"Eerie", 1}}; }

// A stage is written in YAML as its bare calls, without naming the field: [[a, b], c] makes two
// stages, the first with two calls.
struct Stage {
    static void Describe(Class<Stage>& c) { c.Field("calls", &Stage::calls); }

    Event<> calls;
};

class Latch : public Component {
public:
    static void Describe(Class<Latch, Component>& c) {
        c.Field("m_Code", &Latch::m_Code).Field("m_Parts", &Latch::m_Parts).Method("Turn", &Latch::Turn);
    }
    void Turn(int wheel) { m_Turned.push_back(wheel); }

    // m_Turned is left out of Describe, so templates cannot set it; it grows through Turn alone,
    // in call order.
    List<int> m_Code, m_Turned;
    List<Ref<Object>> m_Parts;
};

class Padlock : public Latch {
public:
    static void Describe(Class<Padlock, Latch>& c) {
        c.Field("m_Mood", &Padlock::m_Mood)
            .Field("m_Tint", &Padlock::m_Tint)
            .Field("m_Twin", &Padlock::m_Twin)
            .Field("m_Stages", &Padlock::m_Stages)
            .Field("m_OnCount", &Padlock::m_OnCount);
    }

    Mood m_Mood = Mood::Calm;
    Color m_Tint;
    Ref<Latch> m_Twin;
    List<Stage> m_Stages;
    Event<int> m_OnCount;
};

/// Stands in for the game's room, whose tap targets the compiler checks.
class MPanelBase : public Component {
public:
    static void Describe(Class<MPanelBase, Component>& c) {}
};

/// Stands in for an operation that shows and hides things when it is done.
class Swap : public Component {
public:
    static void Describe(Class<Swap, Component>& c) {
        c.Field("m_ObjActiveTrue", &Swap::m_ObjActiveTrue).Field("m_ObjActiveFalse", &Swap::m_ObjActiveFalse);
    }

    List<Ref<Object>> m_ObjActiveTrue, m_ObjActiveFalse;
};

class TemplateTest : public WorldTest {
protected:
    TemplateTest() {
        RegisterEngineClasses();
        ClassRegistry::Add<Latch, Padlock, MPanelBase, Swap>();
    }

    static Object& Make(const std::string& yaml) { return Pack::CompileTemplate(yaml)->Instantiate(); }
    // Compiles without instantiating, so a mistake that showed up just at instantiation would come
    // back as "none".
    static std::string MistakesOf(const std::string& yaml) try {
        Pack::CompileTemplate(yaml);
        return "none";
    } catch (const Error& error) {
        return error.what();
    }
};

// Values under Safe win over the shared lock's key by key, also further down: hinge gets the new
// tag but keeps pos [1, 2]. The code [9] is a default that Safe's own "with" replaces.
TEST_F(TemplateTest, SharedTemplatesTakeParametersRepeatsAndDeepOverrides) {
    Object& safe = Make(R"(
shared:
  lock:
    with: {code: [9]}
    Latch: {Code: $code}
    lid: {hinge: {tag: old, pos: [1, 2]}}
    rust:
  wheel:
    Button: Turn($(index * 2))
Safe:
  use: lock
  with: {code: [3, 1]}
  Padlock: {Mood: Eerie, Tint: ff000000, Parts: "wheel{2..0}"}
  lid: {hinge: {tag: new}}
  rust: !remove
  wheel{0..2}:
    use: wheel
    each: {mark: [a, b, c]}
    with: {index: $i}
    tag: $name-$mark
)");
    // The shared part asks for a Latch and Safe for a Padlock, which derives from it. They must
    // merge into one Padlock with the settings of both.
    ASSERT_EQ(safe.Components().size(), 1U);
    const Padlock& lock = *safe.Get<Padlock>();
    EXPECT_EQ(lock.m_Code, (List<int>{3, 1}));
    EXPECT_EQ(lock.m_Mood, Mood::Eerie);
    EXPECT_EQ(lock.m_Tint, (Color{1, 0, 0, 0}));
    EXPECT_EQ(safe.Find("lid/hinge")->Tag(), "new");
    EXPECT_EQ(safe.Find("lid/hinge")->AnchoredPosition(), Vec2(1, 2));
    EXPECT_FALSE(safe.Find("rust"));
    // "wheel{2..0}" counts down, so part 0 is wheel2. Its $name includes the number and its mark
    // is the third of [a, b, c].
    EXPECT_EQ(lock.m_Parts[0]->Tag(), "wheel2-c");

    for (const Ref<Object>& wheel : lock.m_Parts) wheel->Get<Button>()->onClick.Invoke();
    EXPECT_EQ(lock.m_Turned, (List<int>{4, 2, 0}));
}

// A bare name finds the nearest match below, so door is the Padlock's own and not the one in
// attic/box, and attic/knob may skip levels. One leading slash starts at the root of the included
// template, two at the root of the whole tree, and ~ gives null.
TEST_F(TemplateTest, PathsFindTheNearestObjectAndCallsTheirMethods) {
    Object& house = Make(R"(
House:
  Latch:
  door:
  include: Padlock
Padlock:
  door:
  attic: {box: {door: {knob: }}}
  self:
    Parts: [door, attic/knob, //door, .., ., /attic, ~]
    Twin: //
    Stages: [[door.SetActive(false), ...Turn(7)], /.Turn(8)]
    OnCount: Turn
)");
    Padlock& lock = *house.GetInChildren<Padlock>();
    std::vector<std::string> paths;
    for (const Ref<Object>& part : lock.m_Parts) paths.push_back(part ? part->Path() : "");
    EXPECT_EQ(paths, (std::vector<std::string>{"House/Padlock/door", "House/Padlock/attic/box/door/knob", "House/door",
                                               "House", "House/Padlock", "House/Padlock/attic", ""}));

    // "...Turn(7)" is the path ".." followed by ".Turn(7)", so it reaches House, whose Latch is
    // also m_Twin. "/.Turn(8)" stays on the Padlock, and OnCount names Turn without arguments
    // because the event supplies the 9.
    for (const Stage& stage : lock.m_Stages) stage.calls.Invoke();
    lock.m_OnCount.Invoke(9);
    EXPECT_FALSE(lock.m_Parts[0]->ActiveSelf());
    EXPECT_EQ(lock.m_Twin->m_Turned, List<int>{7});
    EXPECT_EQ(lock.m_Turned, (List<int>{8, 9}));
}

// box is measured from the page's top-left corner, rect from the parent's, and stretch gives
// distances to the parent's left, top, right and bottom edges. In the 200 × 100 panel the stretch
// leaves 200 - 10 - 170 = 20 by 100 - 10 - 80 = 10.
TEST_F(TemplateTest, BoxesKeepTheirPlaceWhateverTheAnchorsAndParents) {
    Object& page = Make(R"(
Page:
  size: [400, 200]
  panel:
    box: [100, 50, 200, 100]
    pivot: top-left
    boxed: {box: [110, 60, 20, 10], anchor: bottom-right}
    inner: {rect: [10, 10, 20, 10], origin: [110, 60]}
    filled: {stretch: [10, 10, 170, 80], pivot: [0.25, 1]}
)");
    for (const Ref<Object>& child : page.Find("panel")->Children()) {
        // Corner 1 is the top-left. Zero is the page's centre with y up, so page point (110, 60)
        // becomes (110 - 200, 100 - 60) = (-90, 40).
        EXPECT_EQ(child->WorldCorners()[1], Vec2(-90, 40)) << child->Name();
        EXPECT_EQ(child->Size(), Vec2(20, 10)) << child->Name();
    }
    EXPECT_EQ(page.Find("panel/inner")->Pivot(), Vec2(0, 1));
}

TEST_F(TemplateTest, MistakesNameTheirLineAndWhatWasMeant) {
    const std::pair<std::string, std::string> cases[] = {
        {"Padlock: {m_Cod: 1}", R"(Padlock has no field "m_Cod"; did you mean "m_Code"?)"},
        {"Padlok: {m_Code: 1}", R"(there is no class "Padlok"; did you mean "Padlock"?)"},
        {"Padlok:", R"(did you mean "Padlock"?)"},
        {"actve: false", R"(did you mean "active"?)"},
        {"Padlock: {Code: [1, x]}", R"(a whole number is wanted, not "x")"},
        {"Padlock: {Mood: Cross}", "one of Calm, Eerie"},
        {"Padlock: {Parts: dor}", R"(there is no object "dor"; did you mean "door"?)"},
        {"Padlock: {Parts: knob}", "could be Room/door/knob or Room/gate/knob"},
        {"Padlock: {Parts: ../..}", "leads out of the template"},
        {"Padlock: {Twin: door}", "Room/door has no Latch"},
        {"Button: gate.Tunr(1)", R"(there is no method "Tunr" on Room/gate; did you mean "Turn"?)"},
        {"Button: gate.Turn", "takes 1 argument(s), not 0"},
        {"Button: gate.Turn(left)", "a whole number is wanted"},
        {"use: Rom", R"(did you mean "Room"?)"},
        {"use: Room", "contains itself"},
        {"tag: $colour", R"(the parameter "colour" has no value)"},
        {"lamp: {with: {lit: 1}}", R"(nothing uses the parameter "lit")"},
        {"lamp{0..2}: {each: {x: [1, 2]}}", "2 values for 3 repeats"},
        {"lamp: !remove", R"(there is no "lamp" to remove)"},
        {"door:", "is already on line 2"},
        {"tag: a: b", "not YAML"},
    };
    for (const auto& [line, message] : cases) {
        const std::string found = MistakesOf("Room:\n  door: {knob: }\n  gate: {knob: , Latch: }\n  " + line + "\n");
        EXPECT_TRUE(found.starts_with("text:4: ") && found.find(message) != std::string::npos) << line << "\n" << found;
    }

    // Compiling goes on after the first mistake, so one exception carries both, a line apiece and
    // in text order.
    const std::string both = MistakesOf("Room:\n  Latch: {Cod: 1}\n  lamp: {Latch: {Parts: nowhere}}\n");
    EXPECT_TRUE(both.starts_with("text:2: ") && both.find("\ntext:3: ") != std::string::npos) << both;
}

// Boxes are [x, y, width, height]. The masked hook spans 580 to 660 but its frame ends at 620,
// leaving 40; an inset of 120 leaves 80 of 200, or 40%. In the last case nothing hides a when b
// appears, so the 60% overlap counts, unlike in the case before it.
TEST_F(TemplateTest, TapTargetsMustBeBigEnoughOverTheirPicturesAndNotHiddenByOthersShownWithThem) {
    const std::pair<std::string, std::string> cases[] = {
        {"hook: {box: [600, 300, 40, 90], Button: .SetActive(false)}", "Room/hook is 40 × 90 units"},
        // Only what the mask above lets through is tapped.
        {"Frame: {box: [0, 0, 620, 860], Mask: , hook: {box: [580, 300, 80, 80], Button: .SetActive(false)}}",
         "is 40 × 80 units"},
        {"key: {box: [100, 100, 60, 60], Image: {sprite: key, hitPadding: 50}, Button: .SetActive(false)}",
         "is tapped at [50, 50, 160, 160], far past its picture at [100, 100, 60, 60]"},
        {"key: {box: [100, 100, 200, 200], Image: {sprite: key, hitInsets: [0, 0, 0, 120]}, Button: .SetActive(false)}",
         "meets only 40% of its picture"},
        // A small thing may be tapped a little around it.
        {"key: {box: [100, 100, 20, 20], Image: {sprite: key, hitPadding: 30}, Button: .SetActive(false)}", "none"},
        {"a: {box: [100, 100, 100, 100], Image: {sprite: a}, Button: .SetActive(false)}\n"
         "  b: {box: [100, 100, 100, 60], Button: .SetActive(false)}",
         "Room/b takes 60% of Chapter/Room/a"},
        // One drawn over the other hides it from sight, not from the finger.
        {"a: {box: [100, 100, 100, 100], Image: {sprite: a}, Button: .SetActive(false)}\n"
         "  b: {box: [100, 100, 100, 100], Image: {sprite: b}, Button: .SetActive(false)}",
         "none"},
        // Nothing drawn over all of another stands in for it: "not yet".
        {"a: {box: [100, 100, 100, 100], Image: {sprite: a}, Button: .SetActive(false)}\n"
         "  b: {box: [90, 90, 120, 120], Button: .SetActive(false)}",
         "none"},
        // Each shows when the other goes, so they are never on screen together, also through a step between.
        {"a: {box: [100, 100, 100, 100], Image: {sprite: a}, Button: .SetActive(false), Swap: {ObjActiveFalse: ., "
         "ObjActiveTrue: step}}\n  step: {active: false, Swap: {ObjActiveTrue: b}}\n"
         "  b: {active: false, box: [100, 100, 100, 60], Button: .SetActive(false)}",
         "none"},
        {"a: {box: [100, 100, 100, 100], Image: {sprite: a}, Button: .SetActive(false)}\n"
         "  step: {Swap: {ObjActiveTrue: b}}\n  b: {active: false, box: [100, 100, 100, 60], Button: "
         ".SetActive(false)}",
         "Room/b takes 60% of Chapter/Room/a"},
    };
    for (const auto& [lines, message] : cases) {
        // The first line of a case gets its two spaces here, while further lines carry their own;
        // they must agree for the objects to be siblings under Room.
        const std::string found = MistakesOf("Chapter:\n size: [640, 860]\n Room:\n  MPanelBase:\n  " + lines + "\n");
        EXPECT_NE(found.find(message), std::string::npos) << lines << "\n" << found;
    }
}

}  // namespace
}  // namespace Quenby
