// The replay reader on hostile files, and the player on what it reads. An input is a replay
// file's bytes, as `aerolane-sim replay FILE` reads them. Read as they are, they give a replay
// or a ReplayError naming what is wrong. Then they are read again with their checksum made to
// match: a real file's checksum stops nearly every changed byte at once, and this way the
// changes reach the reader behind it. A replay read is played for its first frames: refused
// with ReplayError (a store that cannot be loaded) or played without a fault.
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/diagnostics/fingerprint.hpp"
#include "host/flight_fingerprint.hpp"
#include "host/replay.hpp"
#include "host/replay_player.hpp"
#include "quiet_log.hpp"

namespace {

// A flight is played for this many frames or this much real time at most, whichever ends
// first: enough for the ready screen's start, the first touches and a few clicks.
constexpr int PLAYED_FRAMES = 90;
constexpr double PLAYED_SECONDS = 3;

// The tables' fingerprint of the game itself: the seeds were recorded on the tables as they
// were then, and each is played on these whatever they have become since.
uint64_t gameTables() {
    static const uint64_t tables = [] {
        HostOptions options;
        options.keep_log = false;
        Host host(options);
        runToMenu(host);
        return tablesFingerprint();
    }();
    return tables;
}

void play(Replay replay) {
    replay.tables = gameTables();
    HostOptions options;
    options.keep_log = false;
    ReplayPlayer player(replay, options);
    double seconds = 0;
    for (int i = 0; i < PLAYED_FRAMES && seconds < PLAYED_SECONDS && !player.finished(); ++i) {
        seconds += player.nextSeconds();
        player.step();
    }
    (void)player.outcome();
}

// A ReplayError, from the reader or the player, is the answer to a bad file; anything else is a
// fault and ends the run.
void readAndPlay(const std::string& bytes) {
    try {
        play(decodeReplay(bytes));
    } catch (const ReplayError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietGameLog();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    readAndPlay(bytes);
    // The file ends in the fingerprint of every byte before it.
    constexpr size_t SUM = sizeof(uint64_t);
    if (bytes.size() < SUM) return 0;
    Fingerprint sum;
    sum.bytes(bytes.data(), bytes.size() - SUM);
    uint64_t value = sum.value();
    std::string sealed = bytes;
    std::memcpy(sealed.data() + sealed.size() - SUM, &value, SUM);
    if (sealed != bytes) readAndPlay(sealed);
    return 0;
}
