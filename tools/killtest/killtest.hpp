#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/store/prefs.hpp"

// The kill test: the headless game plays a script of saving events on a store file and is
// killed with SIGKILL at a random moment; the store must then open cleanly and hold exactly the
// state after some event that the game committed, no older than the last one it answered.

using StoreState = std::map<std::string, Prefs::Value>;

// One request line of the script and the kind of event it belongs to.
struct ScriptLine {
    std::string request;
    const char* kind;
};

// Purchases, level-ups, item buys and sells, seat and pilot unlocks, free rewards and whole
// flights, drawn from `seed`; each event starts and ends at the main menu.
std::vector<ScriptLine> makeScript(unsigned seed, int events);

struct SessionSetup {
    unsigned seed = 1;
    std::string clock = "2026-06-01 12:00:00";
};

// The same script played in this process, every committed state recorded.
struct Reference {
    struct Committed {
        long long commit;  // commits made when the state was reached
        StoreState state;
    };
    std::vector<Committed> states;
    std::vector<long long> commits_after;  // commits made once line i was answered
    std::vector<std::string> answers;
};
Reference playReference(const std::vector<ScriptLine>& script, const SessionSetup& setup,
                        const std::string& store);

// How a run is fed and when it dies. Requests go in as fast as the game reads them, except:
// in lockstep each waits for the answer before it; with `hold`, the requests from `hold` on wait
// until the ones before it are answered, and the game is killed `kill_after` seconds after that
// (a negative delay: never).
struct Feed {
    bool lockstep = false;
    size_t hold = 0;
    double kill_after = -1;
};

struct ChildRun {
    std::vector<std::string> answers;  // every answer it wrote before it died
    std::vector<double> took;          // lockstep: seconds from each request to its answer
    bool killed = false;
    std::string error;
};
ChildRun runChild(const std::string& sim, const std::vector<ScriptLine>& script,
                  const SessionSetup& setup, const std::string& store, const Feed& feed);

// Kills during the recovery of a damaged store: a store that cannot be read beside a backup of
// `progress`, the game started on it and killed at a random moment of its start. Every restart
// must give the backup's progress. Returns the exit status.
int recoveryKills(const std::string& sim, const SessionSetup& setup, const StoreState& progress,
                  const std::string& dir, int kills, int jobs);
