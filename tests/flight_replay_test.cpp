#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "automation/flight_scenario.hpp"
#include "engine/diagnostics/fingerprint.hpp"
#include "engine/platform/local_ads.hpp"
#include "game/core/app.hpp"
#include "game/flight/ui_game.hpp"
#include "host/flight_fingerprint.hpp"
#include "host/flight_recorder.hpp"
#include "host/host.hpp"
#include "host/replay_player.hpp"

// Recorded flights play back to the same end, whatever the frame rate they were flown at; a
// damaged file or one from other tables is refused.

namespace {

namespace fs = std::filesystem;

// A quiet game on a fixed seed and clock whose flights `recorder` records.
HostOptions recordingOptions(FlightRecorder& recorder, unsigned seed) {
    HostOptions o;
    o.seed = seed;
    o.clock = LocalDateTime{2026, 12, 22, 10, 0, 0};
    o.keep_log = false;
    // Only the address is kept, so the recorder has to outlive the host that gets these options.
    o.recorder = &recorder;
    return o;
}

// A flight flown at `fps` by a finger that weaves across the field, then quit from the pause
// panel, as a desktop player at that refresh rate would; its recording.
Replay flyAt(int fps, double seconds = 8) {
    // The order of these locals matters: the host is destroyed first, then the recorder it was
    // given, and last the optional that the recorder's callback fills.
    std::optional<Replay> recorded;
    FlightRecorder recorder([&](Replay&& r) { recorded = std::move(r); });
    HostOptions o = recordingOptions(recorder, 21);
    Host host(o);
    EXPECT_TRUE(FlightScenario{}.start(host));
    const double step = 1.0 / fps;
    Input& input = host.engine().input;
    input.queue(Input::Phase::Down, {320, 400});
    // The path depends on time and not on the frame count, so each rate flies the same weave: x
    // swings between 120 and 520, y between 320 and 480. Eight seconds at 144 fps make 1152
    // frames.
    for (int i = 1; i <= static_cast<int>(seconds * fps); ++i) {
        double t = i * step;
        input.queue(Input::Phase::Move, {static_cast<float>(320 + 200 * std::sin(t * 1.7)),
                                         static_cast<float>(400 + 80 * std::sin(t * 0.9))});
        host.frame(step);
    }
    input.queue(Input::Phase::Up, {320, 400});
    host.frame(step);
    App* app = App::share();
    // Press and release go into separate frames, and the quit button's point is looked up only
    // after the pause tap has been played, when its panel is open.
    for (const char* button : {"btn_pause", "pause_layer/btn_quit"}) {
        auto p = input.tapPoint(app->ui_game->find(button));
        EXPECT_TRUE(p) << button;
        if (!p) break;
        input.queue(Input::Phase::Down, *p);
        host.frame(step);
        input.queue(Input::Phase::Up, *p);
        host.frame(step);
    }
    EXPECT_TRUE(recorded) << "the flight reached no results";
    // A flight that was not recorded gives an empty replay, so the caller can go on to its own
    // check of the frames.
    return recorded.value_or(Replay{});
}

// Runs the command-line program through the shell and returns what it prints, with stderr merged
// in so that error messages can be searched too. Callers must quote paths inside `args`
// themselves.
std::string sim(const std::string& args, int* status) {
    std::string command = std::string("'") + AEROLANE_SIM_PATH + "' " + args + " 2>&1";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    char buf[4096];
    // The output is read to its end before pclose waits, since a child blocked on a full pipe
    // would never exit.
    for (size_t n; p && (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    // A pipe that did not open, or a child ended by a signal, gives -1, which matches no status
    // expected here.
    int raw = p ? pclose(p) : -1;
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

// The process id keeps test processes running side by side apart. Within one process the same name
// gives the same path, so each user removes its file when done.
fs::path tempFile(const std::string& name) {
    return fs::temp_directory_path() / ("aerolane-" + std::to_string(getpid()) + "-" + name);
}

class ReplayAtFrameRate : public ::testing::TestWithParam<int> {};

TEST_P(ReplayAtFrameRate, PlaysBackToTheSameEndInAnotherProcess) {
    Replay recorded = flyAt(GetParam());
    ASSERT_FALSE(recorded.frames.empty());
    EXPECT_GT(recorded.distance, 0);
    // The fight button was tapped at the scenario's 60 Hz; the flight ran at the rate tested.
    long at_rate = 0;
    // Exact comparison works because flyAt passes the same 1.0 / fps to each frame and the
    // recording keeps the double unchanged.
    for (const Replay::Frame& f : recorded.frames) at_rate += f.seconds == 1.0 / GetParam();
    EXPECT_GE(at_rate, 8 * GetParam());
    fs::path file = tempFile("fps" + std::to_string(GetParam()) + ".replay");
    writeReplayFile(file.string(), recorded);
    int status = 0;
    std::string out = sim("replay '" + file.string() + "'", &status);
    fs::remove(file);
    EXPECT_EQ(status, 0) << out;
    // The newline ends the number, so an expected 120 does not match a printed 1204.
    EXPECT_NE(out.find("distance " + std::to_string(recorded.distance) + "\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("gold " + std::to_string(recorded.gold) + "\n"), std::string::npos) << out;
}

// With a fixed step of 50 Hz, 30 fps needs more than one step in some frames, while 144 fps leaves
// many frames without any.
INSTANTIATE_TEST_SUITE_P(Replay, ReplayAtFrameRate, ::testing::Values(30, 60, 144));

// One short flight, recorded once for the cases that take it apart.
const Replay& shortFlight() {
    // The first call flies the flight, so it must come while no other host is alive. Callers share
    // the one object and copy it before changing anything.
    static const Replay r = flyAt(60, 2);
    return r;
}

TEST(Replay, PlayedInProcessItEndsAsRecorded) {
    const Replay& r = shortFlight();
    ReplayOutcome played = playReplay(decodeReplay(encodeReplay(r)));
    EXPECT_TRUE(played.matches(r)) << played.distance << " " << played.gold;
}

TEST(Replay, AnyByteChangedIsRefused) {
    std::string bytes = encodeReplay(shortFlight());
    // One bit is flipped per byte, and a different one from byte to byte: bit 0 in byte 0, bit 1
    // in byte 9. The header and the checksum itself are covered as well.
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::string damaged = bytes;
        damaged[i] = static_cast<char>(damaged[i] ^ (1 << (i % 8)));
        EXPECT_THROW(decodeReplay(damaged), ReplayError) << "byte " << i;
    }
    for (size_t cut : {size_t{0}, size_t{5}, bytes.size() / 2, bytes.size() - 1})
        EXPECT_THROW(decodeReplay(bytes.substr(0, cut)), ReplayError) << "cut at " << cut;
}

TEST(Replay, LongIdleStretchesTakeAFewBytesAndComeBackWhole) {
    Replay r;
    r.frames.assign(100000, Replay::Frame{1.0 / 144, {}, {}, {}});
    r.frames[5000].pointers.push_back({0, 320.5f, 100.25f});
    const Replay::Event pause{Replay::Event::Kind::Press, "ui_game/btn_pause", {}};
    const Replay::Event call{Replay::Event::Kind::Call, "UI_Game.btnPause", "[1]"};
    r.frames[5001].after = {pause, call};
    r.frames[99999].after = {{Replay::Event::Kind::Quit, {}, {}}};
    std::string bytes = encodeReplay(r);
    EXPECT_LT(bytes.size(), 200u);
    Replay back = decodeReplay(bytes);
    ASSERT_EQ(back.frames.size(), r.frames.size());
    EXPECT_EQ(back.frames[99999].seconds, 1.0 / 144);
    EXPECT_EQ(back.frames[5000].pointers.at(0).x, 320.5f);
    EXPECT_EQ(back.frames[5001].after, (std::vector<Replay::Event>{pause, call}));
    EXPECT_EQ(back.frames[99999].after.at(0).kind, Replay::Event::Kind::Quit);
}

// The desktop's videos hold the game while they play: a relive watched on the way plays back.
TEST(Replay, AFlightRelivedByAVideoPlaysBack) {
    std::optional<Replay> recorded;
    FlightRecorder recorder([&](Replay&& r) { recorded = std::move(r); });
    HostOptions o = recordingOptions(recorder, 8);
    // The game ends before the replay plays: one game runs in a process at a time.
    {
        Host host(o, [] {
            Engine::Backends b;
            b.ads = std::make_unique<LocalAds>();
            return b;
        });
        ASSERT_TRUE(FlightScenario{}.start(host));
        App* app = App::share();
        Node* relive = app->ui_game->find("relive_layer");
        // Nobody steers, so the plane is left to be shot down; the wait ends after 300 seconds of
        // game time at 60 frames a second.
        for (int i = 0; i < 60 * 300 && !relive->shown(); ++i) runFrames(host, 1);
        ASSERT_TRUE(relive->shown()) << "the plane was never downed";
        ASSERT_TRUE(tapButton(host, relive->find("btn_video")));
        ASSERT_TRUE(host.localAds()->showing());
        runFrames(host, 60 * 6);
        EXPECT_FALSE(relive->shown());
        EXPECT_EQ(UI_Game::dead_state, 0) << "the video did not bring the plane back";
        runFrames(host, 60 * 2);
        // The plane may go down again in those two seconds. If the game screen has closed, the
        // flight is already over and there is nothing to quit.
        if (app->ui_game->shown()) {
            ASSERT_TRUE(tapButton(host, app->ui_game->find("btn_pause")));
            ASSERT_TRUE(tapButton(host, app->ui_game->find("pause_layer/btn_quit")));
        }
    }
    ASSERT_TRUE(recorded);
    // Without a frame that carries the video's result, the playback below would match and prove
    // nothing about videos.
    bool video = false;
    for (const Replay::Frame& f : recorded->frames) video |= f.video.has_value();
    EXPECT_TRUE(video);
    EXPECT_TRUE(playReplay(decodeReplay(encodeReplay(*recorded))).matches(*recorded));
}

struct CommandCase {
    const char* what;
    void (*change)(Replay&);  // changes the replay, then it is written with a good checksum
    int status;
    const char* says;
};

const CommandCase COMMAND_CASES[] = {
    {"as recorded", [](Replay&) {}, 0, "distance "},
    {"another end", [](Replay& r) { r.gold += 1; }, 1, "ended otherwise than recorded"},
    {"other tables", [](Replay& r) { r.tables ^= 1; }, 2, "made with another version of the game"},
    // A few hundred bytes that would hold the game for days: refused before anything plays.
    {"hours of game time",
     [](Replay& r) {
         r.time_scale = 10;
         r.frames.assign(1000, Replay::Frame{9.99, {}, {}, {}});
     },
     2, "more than 6 hours of game time"},
};

TEST(Replay, TheCommandSaysWhetherTheFlightEndedAsRecorded) {
    for (const CommandCase& c : COMMAND_CASES) {
        Replay r = shortFlight();
        c.change(r);
        fs::path file = tempFile("command.replay");
        writeReplayFile(file.string(), r);
        int status = 0;
        std::string out = sim("replay '" + file.string() + "'", &status);
        fs::remove(file);
        EXPECT_EQ(status, c.status) << c.what << ": " << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << c.what << ": " << out;
    }
}

TEST(Replay, TheCommandRefusesADamagedFileWithAClearMessage) {
    std::string bytes = encodeReplay(shortFlight());
    bytes[bytes.size() / 2] ^= 0x10;
    fs::path file = tempFile("damaged.replay");
    {
        // The bytes are written directly because writeReplayFile takes a Replay and would give it
        // a good checksum.
        FILE* f = std::fopen(file.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    int status = 0;
    std::string out = sim("replay '" + file.string() + "'", &status);
    fs::remove(file);
    EXPECT_EQ(status, 2) << out;
    EXPECT_NE(out.find("damaged"), std::string::npos) << out;
}

// Only a regular file is read: a pipe would hold the command for good, a device feed it
// without end.
TEST(Replay, TheCommandReadsOnlyARegularFile) {
    fs::path fifo = tempFile("fifo.replay");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path :
         {fifo.string(), std::string("/dev/zero"), fs::temp_directory_path().string()}) {
        int status = 0;
        std::string out = sim("replay '" + path + "'", &status);
        EXPECT_EQ(status, 2) << path << ": " << out;
        EXPECT_NE(out.find("not a regular file"), std::string::npos) << path << ": " << out;
    }
    fs::remove(fifo);
}

struct AutopilotCase {
    const char* what;
    const char* flights;
    bool cut;  // every flight ended by the time limit, none by a death
};

// A flight the time limit ends is quit from outside, between frames; its replay ends there.
const AutopilotCase AUTOPILOT_CASES[] = {
    {"ended by a death", "--flights 3 --seed 5 --plane 0,3", false},
    {"cut by the time limit", "--flights 3 --seed 5 --plane 0,3 --max-seconds 6", true},
};

TEST(Replay, TheAutopilotWritesOneReplayPerFlightAndEachPlaysBack) {
    for (const AutopilotCase& c : AUTOPILOT_CASES) {
        fs::path dir = tempFile("replays") / "nested";
        int status = 0;
        std::string flights = std::string("autopilot --jobs 2 ") + c.flights;
        std::string plain = sim(flights + " 2>/dev/null", &status);
        std::string with = sim(flights + " --replays '" + dir.string() + "' 2>/dev/null", &status);
        EXPECT_EQ(with, plain) << c.what << ": recording changed the flights";
        std::istringstream summaries(plain);
        for (std::string line; std::getline(summaries, line);) {
            if (line.front() != '{') continue;  // the progress bar
            nlohmann::json deaths = nlohmann::json::parse(line)["deaths"];
            EXPECT_EQ(deaths.value("time limit", 0), c.cut ? 3 : 0) << c.what << ": " << line;
        }
        std::vector<fs::path> files(fs::directory_iterator(dir), fs::directory_iterator{});
        EXPECT_EQ(files.size(), 6u) << c.what;
        for (const fs::path& f : files) {
            EXPECT_EQ(f.extension(), ".replay");
            const Replay r = readReplayFile(f.string());
            ASSERT_FALSE(r.frames.empty());
            const std::vector<Replay::Event> quit{{Replay::Event::Kind::Quit, {}, {}}};
            EXPECT_EQ(r.frames.back().after == quit, c.cut) << c.what << ": " << f;
            std::string out = sim("replay '" + f.string() + "'", &status);
            EXPECT_EQ(status, 0) << c.what << ": " << f << ": " << out;
        }
        fs::remove_all(dir.parent_path());
    }
}

// A flight the host quits from outside after `frames` frames, as a time limit does.
Replay quitFromOutside(int frames) {
    std::optional<Replay> recorded;
    FlightRecorder recorder([&](Replay&& r) { recorded = std::move(r); });
    {
        Host host(recordingOptions(recorder, 21));
        EXPECT_TRUE(FlightScenario{}.start(host));
        runFrames(host, frames);
        EXPECT_TRUE(host.quitFlight());
    }
    EXPECT_TRUE(recorded) << "the flight reached no results";
    return recorded.value_or(Replay{});
}

// The flight quit from outside is one event: the settlement commits once, as the same two taps
// in a script's one call do. A launch's next flight starts as its first did, and plays back.
TEST(Replay, AQuitFromOutsideCommitsOnceAndTheNextFlightPlaysBack) {
    std::optional<Replay> recorded;
    FlightRecorder recorder([&](Replay&& r) { recorded = std::move(r); });
    HostOptions o = recordingOptions(recorder, 12);
    int commits = 0;
    o.on_commit = [&] { ++commits; };
    std::optional<Replay> first;
    {
        Host host(o);
        ASSERT_TRUE(FlightScenario{}.start(host));
        runFrames(host, 30);
        commits = 0;
        ASSERT_TRUE(host.quitFlight());
        EXPECT_EQ(commits, 1);
        ASSERT_TRUE(recorded);
        first = std::move(recorded);
        // The next flight, from the results' fly-again button.
        App* app = App::share();
        Node* again = app->ui_result->find("btn_again");
        for (int i = 0; i < 600 && !again->activeInTree(); ++i) runFrames(host, 1);
        ASSERT_TRUE(tapButton(host, again));
        ASSERT_TRUE(tapButton(host, app->ui_ready->find("btn_fight")));
        recorded.reset();
        runFrames(host, 60);
        ASSERT_TRUE(host.quitFlight());
    }
    // One game runs in a process at a time: the replays play once the player's has ended.
    EXPECT_TRUE(playReplay(*first).matches(*first)) << "the first flight";
    ASSERT_TRUE(recorded);
    EXPECT_TRUE(playReplay(*recorded).matches(*recorded)) << "the second flight";
}

// `r`'s bytes as an older format wrote them: its end's fingerprint took the nodes' places in;
// version 2 ended with how the flight ended (1: quit after the last frame), version 1 had
// nothing there. `r` holds no events between frames, which those formats wrote otherwise.
std::string olderFormat(Replay r, uint16_t version, bool quit_after_last) {
    {
        HostOptions o;
        o.keep_log = false;
        Replay played = r;
        if (quit_after_last) played.frames.back().after = {{Replay::Event::Kind::Quit, {}, {}}};
        ReplayPlayer player(played, o);
        player.skipToEnd();
        r.hash = flightFingerprint(player.host().engine(), true);
    }
    std::string bytes = encodeReplay(r);
    // The checksum, and the kind of fingerprint and the start the third format added.
    bytes.resize(bytes.size() - sizeof(uint64_t) - 2);
    std::memcpy(&bytes[8], &version, sizeof version);
    if (version == 2) bytes.push_back(quit_after_last ? 1 : 0);
    Fingerprint sum;
    sum.bytes(bytes.data(), bytes.size());
    uint64_t checksum = sum.value();
    bytes.append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    return bytes;
}

TEST(Replay, FilesOfTheOlderFormatsStillPlay) {
    Replay quit = quitFromOutside(90);
    ASSERT_EQ(quit.frames.back().after.size(), 1u);
    Replay quit_unmarked = quit;
    quit_unmarked.frames.back().after.clear();
    struct Case {
        const char* what;
        const Replay* flight;
        std::string bytes;
    };
    const Case cases[] = {
        {"version 1", &shortFlight(), olderFormat(shortFlight(), 1, false)},
        {"version 2, ended in a frame", &shortFlight(), olderFormat(shortFlight(), 2, false)},
        {"version 2, quit after the last frame", &quit, olderFormat(quit_unmarked, 2, true)},
    };
    for (const Case& c : cases) {
        Replay old = decodeReplay(c.bytes);
        EXPECT_EQ(old.frames.back().after, c.flight->frames.back().after) << c.what;
        EXPECT_TRUE(old.hash_with_places) << c.what;
        EXPECT_NE(old.hash, c.flight->hash) << c.what;
        EXPECT_TRUE(playReplay(old).matches(old)) << c.what;
        // Written again, it keeps its kind of fingerprint and still plays.
        EXPECT_TRUE(playReplay(decodeReplay(encodeReplay(old))).matches(old)) << c.what;
    }
    std::string later = encodeReplay(shortFlight());
    later[8] = 4;
    try {
        decodeReplay(later);
        ADD_FAILURE() << "a later format was read";
    } catch (const ReplayError& e) {
        EXPECT_NE(std::string(e.what()).find("another version of the game"), std::string::npos)
            << e.what();
    }
}

}  // namespace
