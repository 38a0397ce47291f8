#include "replay_command.hpp"

#include <cstdio>
#include <iostream>

#include "automation/sim_session.hpp"
#include "host/replay.hpp"
#include "host/replay_player.hpp"

static std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

int replayCommand(const std::string& file, const std::string& data_dir) {
    playScriptedCallsInReplays();
    try {
        Replay recorded = readReplayFile(file);
        ReplayOutcome played = playReplay(recorded, data_dir);
        std::cout << "distance " << played.distance << "\ngold " << played.gold << "\nhash "
                  << hex(played.hash) << "\n";
        if (played.matches(recorded)) return 0;
        std::cerr << "aerolane-sim replay: the flight ended otherwise than recorded (distance "
                  << recorded.distance << ", gold " << recorded.gold << ", hash "
                  << hex(recorded.hash) << ")\n";
        return 1;
    } catch (const ReplayError& e) {
        std::cerr << "aerolane-sim replay: " << file << ": " << e.what() << "\n";
        return 2;
    }
}
