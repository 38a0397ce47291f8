#include <stdexcept>

#include "automation/sim_session.hpp"
#include "engine/platform/clock.hpp"
#include "killtest.hpp"

Reference playReference(const std::vector<ScriptLine>& script, const SessionSetup& setup,
                        const std::string& store) {
    HostOptions o;
    o.store = store;
    o.seed = setup.seed;
    LocalDateTime start;
    if (!Clock::parseLocal(setup.clock, start))
        throw std::invalid_argument("bad clock " + setup.clock);
    o.clock = start;
    Reference ref;
    SimSession session(o);
    Prefs& prefs = session.engine().prefs;
    // The boot's commits happened inside the constructor: a new store's empty table, then the
    // start sequence's one event.
    ref.states.push_back({0, {}});
    ref.states.push_back({prefs.commits(), prefs.all()});
    prefs.setCommitListener([&] { ref.states.push_back({prefs.commits(), prefs.all()}); });
    for (const ScriptLine& line : script) {
        ref.answers.push_back(session.handle(line.request).dump());
        ref.commits_after.push_back(prefs.commits());
    }
    prefs.setCommitListener({});
    return ref;
}
