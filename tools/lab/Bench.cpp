/*
 * Runs four measurements in turn and gathers their rounded figures, by key, in one Value. A
 * measurement opens its own Session, the fights one for each size, and closes it with Finish
 * before the next one begins, so no scene carries over. MeasureStart has to go first, because its
 * figure counts from the start of the process. The timed loops go through MedianSeconds, and
 * drawing is switched on only after the undrawn frames of a session have been timed. Peak memory
 * belongs to the whole process, so its figure depends on which measurements ran before it was
 * read.
 */
#include "lab/Bench.h"

#include <ctime>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/animation/Rig.h"
#include "engine/flow/Time.h"
#include "engine/flow/Tween.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "lab/HeldFight.h"
#include "lab/Session.h"

namespace tuskwatch {

namespace {

constexpr Vec2Int kScreen{540, 1080};
constexpr int kTweens = 1250;
constexpr Vec2Int kCrowd{10, 20};
constexpr int kUndrawnFrames = 2000;
constexpr int kDrawnFrames = 200;
constexpr int kFightSizes[] = {100, 200, 400};
constexpr int kDrawnFightSize = 200;
/// Until the first lines have met and the pools have filled.
constexpr int kFightWarmUpFrames = 600;

double Rounded(double figure) {
    // Keeps two decimals, so 12.3456 becomes 12.35. Callers scale to the unit of the figure first,
    // as rounding plain seconds would wipe out microseconds.
    return std::round(figure * 100) / 100;
}

/// After a tenth as many runs that are not counted.
double MedianSeconds(int runs, const std::function<void()>& work) {
    for (int run = 0; run < runs / 10; ++run) work();
    std::vector<double> seconds(runs);
    for (double& taken : seconds) {
        const auto start = std::chrono::steady_clock::now();
        work();
        taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Only the middle element has to be in its sorted place, so a full sort is not needed. With
    // 2000 runs this is index 1000, the upper of the two middle values. A few stray slow frames
    // hardly move it, as they would an average.
    std::ranges::nth_element(seconds, seconds.begin() + runs / 2);
    return seconds[runs / 2];
}

/// Loading the libraries included. The kernel counts in hundredths, so this reads up to that much too high.
double SecondsSinceProcessStart() {
    constexpr int kFieldsBetweenNameAndStart = 19;
    std::string status;
    std::getline(std::ifstream("/proc/self/stat"), status);
    // The process name stands in parentheses and may itself hold spaces or parentheses, so
    // counting starts after the last closing one.
    std::istringstream fields(status.substr(status.rfind(')') + 1));
    std::string field;
    // Reads 20 fields, from the process state on, and leaves the last in `field`: the start time
    // in clock ticks since boot. That is why the clock read below also counts from boot.
    for (int i = 0; i <= kFieldsBetweenNameAndStart; ++i) fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec * 1e-9 - std::stod(field) / sysconf(_SC_CLK_TCK);
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // VmHWM is the highest resident memory the process has reached, not what it uses now. The
        // kernel gives it in kilobytes.
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw LabFailure("The system does not tell the peak memory.");
}

LabOptions OnBenchContent(LabOptions options) {
    // Swaps the last part of the path, so "out/pack" becomes "out/bench-pack", beside the pack
    // that the caller named.
    options.packFolder = std::filesystem::path(options.packFolder).replace_filename("bench-pack");
    options.startsGame = false;
    return options;
}

void DrawAndFinish() {
    RenderSystem::Get().DrawFrame();
    RenderSystem::Get().Finish();
}

void MeasureStart(const LabOptions& options, Value& figures) {
    Session session(options);
    session.EnableDrawing();
    DrawAndFinish();
    // Read after the first drawn frame and before the session closes, so the figure covers loading
    // and drawing but not the shutdown.
    figures["start_ms"] = std::round(SecondsSinceProcessStart() * 1e3);
    session.Finish();
}

void MeasureTweens(const LabOptions& options, Value& figures) {
    Session session(OnBenchContent(options));
    for (int i = 0; i < kTweens; ++i) {
        Transform& mover = Object::Create("Mover").GetTransform();
        // Lasts 4000 frames' worth of time, while the measuring runs 2200: 200 uncounted and 2000
        // timed. Raising the number of runs keeps that ratio, since both follow from
        // kUndrawnFrames.
        Tweens::Move(mover, DirectionOf(i) * 100.0f, 2 * kUndrawnFrames * Time::Delta()).SetEase(Ease::OutQuad);
    }
    figures["tweens_us"] = Rounded(MedianSeconds(kUndrawnFrames, [&] { session.Frame(); }) * 1e6);
    // A tween that ended early would make the later frames cheaper and the median too low, so the
    // figure is refused rather than reported.
    if (Tweens::LiveCount() != kTweens) throw LabFailure("The tweens ended before the measuring did.");
    session.Finish();
}

void MeasureRigs(const LabOptions& options, Value& figures) {
    Session session(OnBenchContent(options));
    Scenes::Get().Load("Crowd");
    const Template<Rig> walker = &Content::Get().LoadTemplate("templates/walker");
    std::vector<std::pair<Rig*, Vec2>> rigsAndHomes;
    for (int i = 0; i < kCrowd.x * kCrowd.y; ++i) {
        // Lays the rigs out row by row in a grid centred on the origin, 0.8 apart. The first, at
        // column 0 and row 0, gets (0 - 4.5, 0 - 9.5) * 0.8 = (-3.6, -7.6), and the last gets
        // (3.6, 7.6).
        const Vec2 home = (Vec2(i % kCrowd.x, i / kCrowd.x) - Vec2(kCrowd - 1) / 2.0f) * 0.8f;
        rigsAndHomes.emplace_back(&walker.Instantiate(home, 0), home);
        // Each starts a frame after the last, so that they are not all in one pose.
        session.Frame();
    }
    const auto frame = [&] {
        // One offset serves the whole crowd. It is added to each home and not to the current
        // position, so the rigs never drift away, however many frames run.
        const Vec2 stroll = DirectionOf(static_cast<float>(Time::Now()) * 90) * 0.3f;
        for (const auto& [rig, home] : rigsAndHomes) rig->GetTransform().SetPosition(home + stroll);
        session.Frame();
    };
    // A rig works out its pose only when asked, as drawing would.
    const auto posedFrame = [&] {
        frame();
        for (const auto& [rig, home] : rigsAndHomes) rig->Pose();
    };
    figures["rigs_us"] = Rounded(MedianSeconds(kUndrawnFrames, posedFrame) * 1e6);

    // Comes after the posed frames are timed, so that rigs_us holds no drawing. The drawn frames
    // below do not call Pose themselves, since drawing asks for it.
    session.EnableDrawing();
    const auto drawnFrame = [&] {
        frame();
        DrawAndFinish();
    };
    figures["draw_ms"] = Rounded(MedianSeconds(kDrawnFrames, drawnFrame) * 1e3);
    figures["draw_calls"] = RenderSystem::Get().DrawCalls();
    // Covers the process up to here, the start and the tweens included. The fights run later and
    // do not count in it.
    figures["rss_mb"] = Rounded(PeakMegabytes());
    session.Finish();
}

// Looks at 10 drawn frames, 20 fight frames apart, and keeps the highest count, as a fight's draw
// calls change while it goes on. It leaves drawing enabled, so the session is of no use for
// undrawn timing afterwards.
int MostDrawCalls(Session& session, HeldFight& fight) {
    constexpr int kSamples = 10;
    constexpr int kFramesBetween = 20;
    session.EnableDrawing();
    int most = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        for (int frame = 0; frame < kFramesBetween; ++frame) fight.Frame();
        DrawAndFinish();
        most = std::max(most, RenderSystem::Get().DrawCalls());
    }
    return most;
}

void MeasureFights(const LabOptions& options, Value& figures) {
    for (const int size : kFightSizes) {
        Session session(options);
        HeldFight fight(session, size);
        for (int frame = 0; frame < kFightWarmUpFrames; ++frame) fight.Frame();
        // MedianSeconds adds 200 uncounted frames of its own, so the first timed frame is the
        // 801st of the fight.
        const double seconds = MedianSeconds(kUndrawnFrames, [&] { fight.Frame(); });
        figures[fmt::format("fight_{}_us", size)] = Rounded(seconds * 1e6);
        if (size == kDrawnFightSize) figures["fight_draw_calls"] = MostDrawCalls(session, fight);
        session.Finish();
    }
}

}  // namespace

Value Bench(LabOptions options) {
    options.settings.screen = kScreen;
    Value figures;
    // Runs in the order listed, and MeasureStart must stay at the front. All four write into the
    // same `figures` under different keys.
    for (const auto measure : {MeasureStart, MeasureTweens, MeasureRigs, MeasureFights}) measure(options, figures);
    return figures;
}

}  // namespace tuskwatch
