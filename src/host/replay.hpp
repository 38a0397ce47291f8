#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/ads.hpp"
#include "engine/store/prefs.hpp"

// A file that is not a replay, is damaged, or was recorded on other tables.
class ReplayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
// A sound replay of another build: another version of the file format or of the tables.
class ReplayFromOtherVersion : public ReplayError {
  public:
    using ReplayError::ReplayError;
};

// One flight as it was played: the state it started from, then every frame's real time step and
// what the player did before it, and what the flight came to.
struct Replay {
    // A pointer event queued before a frame, in screen design pixels.
    struct Pointer {
        uint8_t phase = 0;  // Input::Phase
        float x = 0, y = 0;
    };
    // A rewarded video that ended before a frame.
    struct Video {
        std::string placement;
        AdResult result = AdResult::Finished;
    };
    // Something done to the game between two frames, outside any frame: a button pressed at
    // once rather than touched (a key, a pad's button), the flight quit from outside
    // (Host::quitFlight), or a script's call.
    struct Event {
        enum class Kind : uint8_t { Press = 0, Quit = 1, Call = 2 };
        Kind kind = Kind::Press;
        std::string target;  // Press: the button's path under the root; Call: the operation
        std::string args;    // Call: its arguments as JSON text
        bool operator==(const Event&) const = default;
    };
    struct Frame {
        double seconds = 0;
        std::vector<Pointer> pointers;
        std::optional<Video> video;
        // What was done after the frame, before the next one, in its order.
        std::vector<Event> after;
    };

    // The tables the flight was played on: a replay only plays on the same ones.
    uint64_t tables = 0;
    // Where the flight started: the ready screen or the daily challenge's card, with this store,
    // random engine and time.
    enum class Start : uint8_t { ReadyScreen = 0, Challenge = 1 };
    Start start = Start::ReadyScreen;
    unsigned seed = 1;
    int64_t clock = 0;  // Unix seconds of the game's clock
    double real_time = 0;
    double accumulator = 0;
    float time_scale = 1;
    std::vector<uint32_t> random;  // the random engine's state, as the engine writes it
    std::map<std::string, Prefs::Value> store;
    // From the ready screen's first frame to the one after which the results were up.
    std::vector<Frame> frames;
    // What the flight came to; the fingerprint of where it ended (flightFingerprint), with the
    // nodes' places in files of formats 1 and 2.
    bool hash_with_places = false;
    int distance = 0;
    int gold = 0;
    uint64_t hash = 0;
    int plane = 0;
};

// The file's bytes: a header, the replay and a checksum of everything before it.
std::string encodeReplay(const Replay& replay);
// Throws ReplayError naming what is wrong: not a replay, another version of the format, a
// damaged file (any byte changed), a truncated one, or one that claims more game time than a
// flight can last.
Replay decodeReplay(const std::string& bytes);
// The regular file at `path`; throws ReplayError when it cannot be read, is no regular file or is
// larger than a replay can be.
Replay readReplayFile(const std::string& path);
// Writes the file whole or not at all.
void writeReplayFile(const std::string& path, const Replay& replay);
