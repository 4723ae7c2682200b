/*
 * Runs the real game through its launch, screens, levels and restarts and prints each figure
 * beside its target. The constructor measures a bare GL context, then starts one game and one
 * yardstick that the measurements share, so each begins where the one before left the game. Frame
 * times pass through record, whose Recording gives them in multiples of the yardstick. The
 * playthrough samples every level and picks the heaviest ones, which are then measured frame by
 * frame.
 */
#include "Bench.h"

#include <GLES2/gl2.h>

#include <map>

#include "Memory.h"
#include "Stopwatch.h"
#include "audio/Audio.h"
#include "core/Text.h"
#include "driver/Player.h"
#include "driver/PuzzleSolver.h"
#include "gameplay/objects/myDynamicObject.h"
#include "render/GpuResource.h"
#include "scene/Stage.h"
#include "screens/achievements/myAchivementScene.h"
#include "screens/maps/myLevelMenuScene.h"
#include "services/myUser.h"

namespace floe {
namespace {

// The targets. Times are in F, memory in megabytes.
constexpr double kMedianFrame = 3;
constexpr double kSlowFrame = 6;
constexpr double kDrawCalls = 25;
constexpr double kLogic = 0.1;
// A ratio of two median frames, not a time: if the short level takes 2 F, the long one may take 3
// F.
constexpr double kLongLevelFactor = 1.5;
constexpr double kLoading = 150;
constexpr double kPeakMemory = 120;
/// The allocator's and the GL driver's own books wander by this much.
constexpr double kHeapNoise = 0.1;

constexpr float kSecondsOnScreen = 3;
/// A playthrough draws only one frame in so many.
constexpr int kPlaythroughStride = 20;

LevelSource sourceOf(int index) {
    return loadLevelSource(FLOEGLIDE_SOURCE "/assets/levels/" + levelSourceName(index));
}

int ordinaryLevelOf(Season season) {
    return firstLevelOf(season) + 5;
}

/// One straight way up, between the same things every five rows.
std::string straightLevel(int rows) {
    constexpr std::array kPattern = {"# # . . . . c . .", "# # . o . . . # #", ". . . . f . . # #",
                                     ". C . . . o . . .", ". . # . . . F . #"};
    std::string text = formatText(
        "title en Long\ntitle ru Long\nidea Long.\nenergy 100\nrows %i\nscenery 4\n"
        "%i . . . . X . . . .\n",
        rows, rows - 4);
    // With 20 rows, X stands in row 16 and the pattern fills rows 15 to 4, 12 in all; with 200 it
    // fills rows 195 to 4. Row 15 takes pattern 0 and row 4 takes pattern 4, so both lengths
    // repeat the same five rows.
    for (int row = rows - 5; row > 3; --row)
        text += formatText("%i %s\n", row, kPattern[row % kPattern.size()]);
    return text + "3 . . . . P . . . .\n2 . . . . P . . . .\n";
}

double measureBareContext(const HostOptions& options) {
    const OffscreenContext context(options.width, options.height);
    glClear(GL_COLOR_BUFFER_BIT);
    // Waits until the clear has been carried out, so that memory the driver takes for it is
    // counted.
    glFinish();
    return residentMemory();
}

double timeToFirstOutput(const std::string& command) {
    Stopwatch watch;
    const std::unique_ptr<std::FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
    // Blocks until the first byte arrives. A command that ends without printing gives EOF and
    // throws.
    if (!output || std::fgetc(output.get()) == EOF) throw std::runtime_error("failed: " + command);
    // The lap is taken before pclose runs, so waiting for the process to end is not counted.
    return watch.lap();
}

// The initialisers read the counters, so making a Holdings takes a snapshot of that moment.
struct Holdings {
    double heap = heapMemory();
    int nodes = Node::getLiveCount();
    int textures = GpuResource::getLiveCount();
    int channels = audio().getBusyChannels();
};

}  // namespace

Bench::Bench(HostOptions options) {
    std::filesystem::copy(options.resourceDir, resources_.path(),
                          std::filesystem::copy_options::recursive);
    options.resourceDir = resources_.path();
    if (options.dataDir.empty()) options.dataDir = data_.path();
    // Must come before the game starts, since the figure is for the whole process and the game's
    // own memory would be in it.
    bareMemory_ = measureBareContext(options);
    game_.emplace(options);
    // The yardstick is made only after a frame, when the engine has set up its GL state.
    game_->runtime().draw();
    yardstick_.emplace(options.width, options.height);
    game_->waitForScene("myMainMenuScene");
    launchCommand_ =
        formatText("echo state | '%s' --size %ix%i --resources '%s' -", FLOEGLIDE_DRIVE,
                   options.width, options.height, options.resourceDir.c_str());
}

void Bench::measureLaunch() {
    std::array<double, 5> launches{};
    for (double& launch : launches) {
        const double time = timeToFirstOutput(launchCommand_);
        // Each launch is divided by a yardstick measured right after it, so that a busy machine
        // affects both. A launch of 1200 ms with F at 10 ms counts as 120.
        launch = time / record([&] { game_->wait(0.5f); }).getUnit();
    }
    std::ranges::sort(launches);
    Table::addHeading("Launch");
    // The middle of five sorted values, index 2, so one or two odd launches do not decide the
    // figure.
    table_.add("  median to the splash's first frame", launches[launches.size() / 2], kLoading,
               "F");
}

void Bench::measureEverything() {
    measureLaunch();
    measureScreens();
    for (const int index : playThrough()) measureLevel(index);
    measureRestarts();
    Table::addHeading("A frame of 200 rows against 20");
    // Comes last because it overwrites level files in the resource copy, among them the level that
    // measureRestarts opens.
    for (const Season season : kSeasons) measureLength(season);
}

Recording Bench::record(const std::function<void()>& play, int stride) {
    return {*game_, *yardstick_, play, stride};
}

void Bench::addFrames(const std::string& name, const Recording& recording) {
    Table::addHeading(formatText("%s (F = %.2f ms)", name.c_str(), recording.getUnit()));
    table_.add("  median frame", recording.getFrame(), kMedianFrame, "F");
    table_.add("  most draw calls", recording.getMostDrawCalls(), kDrawCalls);
    table_.add("  median logic", recording.getLogic(), kLogic, "F");
}

void Bench::measureScreens() {
    const auto watch = [&](const std::string& name) {
        // This second passes unrecorded, to keep the entry into the screen out of the figures.
        game_->wait(1);
        addFrames(name, record([&] { game_->wait(kSecondsOnScreen); }));
    };
    watch("Main menu");
    Driver::useFirstProfile();
    myUser& user = *myGameMgr::getInstance()->getCurrentUser();
    for (auto& level : user.levels) level.open = true;
    for (const Season season : kSeasons) {
        // The season's number serves as the page number.
        user.setMapScreen(static_cast<unsigned>(season));
        stage().replaceScene(myLevelMenuScene::scene());
        watch("Map, " + std::string(seasonName(season)));
    }
    stage().replaceScene(myAchivementScene::scene());
    watch("Achievements");
}

std::vector<int> Bench::playThrough() {
    struct Heaviest {
        double work = 0;
        int index = 0;
    };
    std::map<std::string_view, Heaviest> heaviest;
    double longestLoading = 0;
    int mostDrawCalls = 0;
    for (int index = 0; index < kLevelCount; ++index) {
        const LevelSource source = sourceOf(index);
        const Recording loading = record([&] { game_->openLevel(index); }, 10);
        // Share 1 picks the slowest step of the whole loading, not the median.
        longestLoading = std::max(longestLoading, loading.getLogic(1));
        const Recording play = recordRun(source, kPlaythroughStride);
        mostDrawCalls = std::max(mostDrawCalls, play.getMostDrawCalls());
        // Races compete among themselves, whatever their season. A new entry starts with no work,
        // so the first level with a positive figure takes it.
        Heaviest& known = heaviest[source.race() ? "race" : seasonName(source.season())];
        if (play.getWork() > known.work) known = {play.getWork(), index};
    }
    Table::addHeading("Playthrough");
    table_.add("  longest loading step", longestLoading, kLoading, "F");
    table_.add("  most draw calls", mostDrawCalls, kDrawCalls);
    // The peak is the highest since the process began, whichever level caused it.
    table_.add("  peak memory above a bare context", peakResidentMemory() - bareMemory_,
               kPeakMemory, "MB");
    std::vector<int> indices;
    for (const auto& [kind, level] : heaviest) indices.push_back(level.index);
    // The map is ordered by name; sorting puts the levels back in playing order.
    std::ranges::sort(indices);
    return indices;
}

// The source must belong to the level that is open, because its solution is placed and played
// there.
Recording Bench::recordRun(const LevelSource& source, int stride) {
    Player player(*game_);
    player.tapsCoins = true;
    solvePuzzle(*game_);
    for (const Placement& placement : source.solution.placements) player.place(placement);
    player.start();
    return record([&] { player.playRun(source); }, stride);
}

void Bench::measureLevel(int index) {
    const LevelSource source = sourceOf(index);
    game_->openLevel(index);
    // Every frame is drawn here, which gives the 99th percentile as many samples as the run
    // allows.
    const Recording run = recordRun(source, 1);
    addFrames(formatText("%s %i, %s", source.race() ? "Race" : "Level", index,
                         source.englishTitle.c_str()),
              run);
    table_.add("  99th percentile frame", run.getFrame(0.99), kSlowFrame, "F");
}

void Bench::measureLength(Season season) {
    const int index = ordinaryLevelOf(season);
    const double shortFrame = timeStraightLevel(index, 20);
    table_.add("  " + std::string(seasonName(season)), timeStraightLevel(index, 200) / shortFrame,
               kLongLevelFactor, "x");
}

double Bench::timeStraightLevel(int index, int rows) {
    // The straight level is compiled under the index of an existing one and takes the place of its
    // files, so openLevel loads it like any other.
    for (const auto& [name, bytes] : compileLevel(parseLevelSource(straightLevel(rows), index)))
        resources_.write("lvl/" + name, bytes);
    game_->openLevel(index);
    Player(*game_).start();
    return record([&] { game_->wait(1.8f); }).getFrame();
}

void Bench::measureRestarts() {
    game_->openLevel(ordinaryLevelOf(Season::spring));
    const std::string scene = Driver::getSceneName();
    const auto holdingsAfter = [&](int restarts) {
        for (; restarts > 0; --restarts) {
            Player(*game_).start();
            game_->wait(0.5f);
            myGameMgr::getInstance()->restartGame();
            // The scene has the same name before and after a restart. Without waiting for the
            // loading scene first, the next wait could be met by the old one.
            game_->waitForScene("myLoadingScene");
            game_->waitForScene(scene);
            game_->wait(1);
            game_->runtime().draw();
            glFinish();
            // These logs fill up as the game plays and would otherwise show up as heap growth.
            game_->effectsPlayed.clear();
            game_->hostCalls.clear();
        }
        return Holdings{};
    };
    // The first ten restarts absorb what is allocated once and then kept. The next 190 bring the
    // total to 200, and the difference shows what they added.
    const Holdings early = holdingsAfter(10);
    const Holdings late = holdingsAfter(190);
    Table::addHeading("Growth from 10 restarts to 200");
    table_.add("  heap", late.heap - early.heap, kHeapNoise, "MB");
    // With a target of 0, a single node left over misses it, while a drop still passes.
    table_.add("  nodes", late.nodes - early.nodes, 0);
    table_.add("  textures", late.textures - early.textures, 0);
    table_.add("  sound channels", late.channels - early.channels, 0);
}

}  // namespace floe
