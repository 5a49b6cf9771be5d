// Prints "name value limit" for each budget, and fails when one is over. Every figure is a ratio to a floor taken in
// the same run, so that it means the same on any machine: a "layer" is a frame of one full-screen blended picture,
// and "bare" is an empty SDL and GL window.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "app/MainLoop.h"
#include "app/Options.h"
#include "bench/Measure.h"
#include "bench/Session.h"
#include "bench/VirtualDisplay.h"
#include "drive/Walkthrough.h"
#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Journal.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/effects/PostprocessMgr.h"
#include "game/flow/ChapterProgress.h"
#include "host/desktop/DesktopWindow.h"

namespace Quenby::Bench {
namespace {

constexpr int kWidth = 640, kHeight = 1136;
constexpr int kFrames = 61, kLaunches = 7, kSaves = 31;
constexpr double kStillSeconds = 4;
/// Long enough for the hint bulb's glow and the phone's shake to come round more than once.
constexpr double kVisibleSeconds = 12;
constexpr int kPlaythroughs = 3, kDrawnEvery = 20;
/// Each chapter is opened this many times, each in a new run of the game, and the median counts: a single opening
/// is at the mercy of whatever else the machine is doing in those few tens of milliseconds.
constexpr int kOpenings = 3;
/// What the process may hold after its last playthrough beyond what it held after its first: caches that fill up
/// early and then stay, not a leak, which would grow with every playthrough.
constexpr double kGrowthLimit = 2;

// The probes run in processes of their own.

[[noreturn]] void ProbeBare() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    if (!SDL_GL_CreateContext(SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL))) std::exit(1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    ReportReady();
}

[[noreturn]] void ProbeFirstFrame(const std::string& dataDir) {
    DesktopWindow window("Quenby", DesktopWindow::Mode::Offscreen);
    Session session(dataDir);
    Audio::SetOutput(AudioOutput::Device);
    session.pilot.Step();
    window.DrawIfChanged();
    ReportReady();
}

/// Runs the game in a visible window for a while, as a player who sits still, and reports the share of a core it took.
/// What came before has decoded the pictures, and its first frames are not counted.
[[noreturn]] void MeasureVisible(DesktopWindow& window) {
    const auto runFor = [&](double seconds) {
        const double start = Time::RealNow();
        RunMainLoop(window, [&] { return Time::RealNow() - start >= seconds; });
    };
    runFor(1);
    const double start = Time::RealNow(), used = ProcessorSeconds();
    runFor(kVisibleSeconds);
    Report(100 * (ProcessorSeconds() - used) / (Time::RealNow() - start));
}

/// Chapter 1's first room as a new player finds it: after the title and the tutorial, with the hint bulb lit and the
/// phone shaking for the chat that has come in.
[[noreturn]] void ProbeIdle(const std::string& dataDir) {
    DesktopWindow window("Quenby", DesktopWindow::Mode::Visible);
    Session session(dataDir);
    session.pilot.WaitForTitle();
    session.pilot.StartGame();
    session.pilot.ReturnToRoom();
    const Ref<Animator> bulb = Pilot::Find("HintButton/Bulb").Get<Animator>();
    session.pilot.WaitUntil([&] { return bulb->Speed() == 1; }, 100, "the hint bulb to light");
    if (Pilot::Find("PhoneButton/Handset").Get<Animator>()->Speed() != 1) Fail("The phone does not shake.");
    MeasureVisible(window);
}

[[noreturn]] void ProbeTitle(const std::string& dataDir) {
    DesktopWindow window("Quenby", DesktopWindow::Mode::Visible);
    Session session(dataDir);
    session.pilot.WaitForTitle();
    MeasureVisible(window);
}

/// The chapters that can be measured: those that play to their end. A chapter still being written is left out.
List<int> FinishedChapters() {
    List<int> chapters;
    for (int chapter = 1; chapter <= ChapterProgress::ReleasedCount(); ++chapter) {
        if (Walkthrough::IsFinished(Walkthrough::ShippedFolder(), chapter)) chapters.push_back(chapter);
    }
    return chapters;
}

[[noreturn]] void ProbeEveryRoom(const std::string& dataDir) {
    DesktopWindow window("Quenby", DesktopWindow::Mode::Offscreen);
    Session session(dataDir, [&] { window.DrawIfChanged(); });
    Audio::SetOutput(AudioOutput::Device);
    session.pilot.WaitForTitle();
    for (const int chapter : FinishedChapters()) {
        session.OpenChapter(chapter);
        for (const std::string& room : session.Rooms()) session.ShowRoom(room);
    }
    ReportReady();
}

void PlayThrough(Session& session) {
    session.pilot.WaitForTitle();
    for (const int chapter : FinishedChapters()) {
        Walkthrough::Load(Walkthrough::ShippedFolder(), chapter).PlayToEnd(session.pilot, Walkthrough::Puzzles::Solve);
        session.pilot.LeaveEndPage();
    }
}

/// Plays the finished chapters through several times over, each from a new profile, and reports how much more memory
/// the process holds after the last than after the first. Every few frames are drawn, so that pictures are decoded
/// and handed to GL as they are in play, without the software renderer's cost of drawing them all.
[[noreturn]] void ProbePlaythroughs(const std::string& scratch) {
    DesktopWindow window("Quenby", DesktopWindow::Mode::Offscreen);
    List<double> held;
    for (int run = 0; run < kPlaythroughs; ++run) {
        {
            int frame = 0;
            Session session(fmt::format("{}/{}", scratch, run), [&] {
                if (++frame % kDrawnEvery == 0) window.DrawIfChanged();
            });
            Audio::SetOutput(AudioOutput::Device);
            PlayThrough(session);
        }
        held.push_back(ResidentMegabytes());
    }
    fmt::print(stderr, "After each playthrough the process holds {:.0f}, {:.0f} and {:.0f} MB.\n", held[0], held[1],
               held[2]);
    Report(held.back() - held.front());
}

class Budgets {
public:
    explicit Budgets(std::string scratch) : m_Scratch(std::move(scratch)) {}

    bool MeasureAll() {
        const Launch bare = MedianLaunch(kLaunches, {"bare"});
        m_Layer = Layer();
        const double slowestOpening = SurveyRooms();
        MeasureHeaviestRoom();
        Row("first_frame_ratio", MedianLaunch(kLaunches, {"first-frame", NewProfile()}).seconds / bare.seconds, 1.5);
        Row("chapter_open_ratio", slowestOpening / bare.seconds, 1);
        Row("memory_over_bare_mb", MedianLaunch(1, {"every-room", NewProfile()}).peakMegabytes - bare.peakMegabytes,
            120);
        Row("still_cpu_percent", StillPercent());
        {
            const VirtualDisplay display;
            Row("idle_cpu_percent", MedianLaunch(1, {"idle", NewProfile()}).peakMegabytes, 5);
            Row("title_cpu_percent", MedianLaunch(1, {"title", NewProfile()}).peakMegabytes, 30);
        }
        Row("save_ratio", SaveRatio(), 6);
        Row("memory_growth_mb", MedianLaunch(1, {"playthroughs", NewProfile()}).peakMegabytes, kGrowthLimit);
        fmt::print(stderr, "A layer is {:.2f} ms; bare is {:.0f} ms and {:.0f} MB; the heaviest room is {}.\n",
                   m_Layer * 1000, bare.seconds * 1000, bare.peakMegabytes, m_Heaviest.name);
        return m_AllWithin;
    }

private:
    struct Room {
        int chapter = 0;
        std::string name;
        double seconds = 0;
    };
    using Save = OrderedMap<std::string, std::string>;

    void Row(std::string_view name, double value, double limit) {
        fmt::print("{} {:.2f} {}\n", name, value, limit);
        m_AllWithin &= value <= limit;
    }

    /// A figure that is shown beside the budgets, and has no limit of its own.
    static void Row(std::string_view name, double value) { fmt::print("{} {:.2f} -\n", name, value); }

    std::string NewProfile() { return fmt::format("{}/{}", m_Scratch, ++m_Profiles); }

    static double Frame(Renderer& renderer, int runs = kFrames) {
        return MedianSeconds(runs, [&] {
            World::Current().Step(Player::kFrame);
            DrawFrame(renderer);
        });
    }

    static double Layer() {
        const World world;
        Renderer renderer;
        Object& picture = Object::Create("Layer");
        picture.SetSize(kScreenSize);
        picture.Add<Image>().SetSprite(Sprite::Create(Texture::Create(kWidth, kHeight, {0.8f, 0.5f, 0.2f, 0.5f})));
        return Frame(renderer);
    }

    /// Finds the heaviest room and a still one, and answers how long the slowest chapter takes to open.
    double SurveyRooms() {
        double slowest = 0;
        List<int> chapters;
        {
            Session session(NewProfile());
            session.pilot.WaitForTitle();
            chapters = FinishedChapters();
        }
        for (const int chapter : chapters) {
            std::vector<double> openings;
            for (int opening = 1; opening < kOpenings; ++opening) {
                Session session(NewProfile());
                Renderer renderer;
                openings.push_back(TimeOpening(session, renderer, chapter));
            }
            Session session(NewProfile());
            Renderer renderer;
            openings.push_back(TimeOpening(session, renderer, chapter));
            std::ranges::sort(openings);
            std::string times;
            for (const double seconds : openings)
                times += fmt::format("{}{:.0f}", times.empty() ? "" : ", ", seconds * 1000);
            fmt::print(stderr, "Chapter {} opens in {} ms.\n", chapter, times);
            slowest = std::max(slowest, openings[openings.size() / 2]);
            for (const std::string& name : session.Rooms()) {
                session.ShowRoom(name);
                const Room room{chapter, name, Frame(renderer, kFrames / 4)};
                if (room.seconds > m_Heaviest.seconds) m_Heaviest = room;
                session.pilot.Wait(1);
                if (m_Still.name.empty() && !renderer.Prepare(kWidth, kHeight)) m_Still = room;
            }
        }
        return slowest;
    }

    /// From the title, in a new run of the game, to the chapter's first room drawn.
    static double TimeOpening(Session& session, Renderer& renderer, int chapter) {
        session.pilot.WaitForTitle();
        DrawFrame(renderer);
        return SecondsOf([&] {
            session.OpenChapter(chapter);
            DrawFrame(renderer);
        });
    }

    static void Enter(Session& session, const Room& room) {
        session.pilot.WaitForTitle();
        session.OpenChapter(room.chapter);
        session.ShowRoom(room.name);
    }

    void MeasureHeaviestRoom() {
        Session session(NewProfile());
        Renderer renderer;
        Enter(session, m_Heaviest);
        Row("frame_layers", Frame(renderer) / m_Layer, 4);

        PostprocessMgr& effects = PostprocessMgr::Instance();
        effects.StartGauss();
        double costliest = Frame(renderer);
        for (const char* material : {"OldFilm", "Flicker"}) {
            effects.StartLighting(FindResource<Material>(material), {.keys = {{0, 0.5f}}}, false, {});
            costliest = std::max(costliest, Frame(renderer));
        }
        effects.StopPostpro();
        Row("effect_frame_layers", costliest / m_Layer, 8);

        const double logic = MedianSeconds(kFrames, [&] {
            session.world.Step(Player::kFrame);
            renderer.Prepare(kWidth, kHeight);
        });
        Row("logic_layers", logic / m_Layer, 0.25);
    }

    double StillPercent() {
        if (m_Still.name.empty()) Fail("No room stands still.");
        Session session(NewProfile());
        Enter(session, m_Still);
        m_Window.DrawIfChanged();
        const double start = Time::RealNow(), used = ProcessorSeconds();
        RunMainLoop(m_Window, [&] { return Time::RealNow() - start >= kStillSeconds; });
        return 100 * (ProcessorSeconds() - used) / (Time::RealNow() - start);
    }

    /// The writes, in order, of the frame of a whole playthrough that makes the most.
    List<std::string> LargestSave(const std::string& profile, Save& contents) {
        List<std::string> largest, current;
        Session session(profile, [&] {
            if (current.Count() > largest.Count()) {
                largest = current;
                for (const std::string& path : largest) contents[path] = Files::Read(path).value_or("");
            }
            current.clear();
        });
        WorldDisk().beforeStep = [&](std::string_view step, const std::string& path) {
            if (step == "rename" && path.starts_with(profile + "/files/")) current.push_back(path);
        };
        PlayThrough(session);
        WorldDisk().beforeStep = {};
        return largest;
    }

    double SaveRatio() {
        const std::string profile = NewProfile();
        Save contents;
        const List<std::string> writes = LargestSave(profile, contents);

        World world;
        Folders::OpenData(profile);
        const double save = MedianSeconds(kSaves, [&] {
            for (const std::string& path : writes) Journal::Replace(path, contents[path]);
            world.Step(Player::kFrame);
        });
        const double floor = MedianSeconds(kSaves, [&] {
            Files::Write(profile + "/draft", contents[writes.front()]);
            Files::Sync(profile + "/draft");
            Files::Rename(profile + "/draft", profile + "/floor");
        });
        fmt::print(stderr, "The largest save is {} writes and takes {:.2f} ms.\n", writes.Count(), save * 1000);
        return save / floor;
    }

    std::string m_Scratch;
    DesktopWindow m_Window{"Quenby", DesktopWindow::Mode::Offscreen};
    int m_Profiles = 0;
    double m_Layer = 0;
    Room m_Heaviest, m_Still;
    bool m_AllWithin = true;
};

int Run(const std::vector<std::string>& arguments) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    // These open a window on the display; the rest need none.
    if (arguments.size() == 2 && (arguments[0] == "idle" || arguments[0] == "title")) unsetenv("SDL_VIDEODRIVER");
    if (arguments.size() == 2 && arguments[0] == "idle") ProbeIdle(arguments[1]);
    if (arguments.size() == 2 && arguments[0] == "title") ProbeTitle(arguments[1]);
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    if (arguments == std::vector<std::string>{"bare"}) ProbeBare();
    if (arguments.size() == 2 && arguments[0] == "first-frame") ProbeFirstFrame(arguments[1]);
    if (arguments.size() == 2 && arguments[0] == "every-room") ProbeEveryRoom(arguments[1]);
    if (arguments.size() == 2 && arguments[0] == "playthroughs") ProbePlaythroughs(arguments[1]);
    if (!arguments.empty()) Fail("quenby-bench takes no arguments.");

    // Beside the program and not in /tmp, which may be memory: a sync has to cost what it costs a player.
    const std::string scratch = Options::ProgramFolder() + "/bench-profiles";
    Files::RemoveFolder(scratch);
    const bool allWithin = Budgets(scratch).MeasureAll();
    Files::RemoveFolder(scratch);
    return allWithin ? 0 : 1;
}

}  // namespace
}  // namespace Quenby::Bench

int main(int argc, char** argv) {
    try {
        return Quenby::Bench::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
