#pragma once

#include <memory>
#include <string>

#include "host/host.hpp"

class SdlApp;
class SimSession;

// The page's automation (?automation=1): aerolane-sim's script requests on the game in the
// canvas. Frames run only when a request asks for them, each drawn, with the page's touches,
// mouse and keys reaching the game as in play; the game is the player's, its flights watched
// again from the results and the records as in play. One session at a time: aerolane_request
// answers through it.
class WebAutomation {
  public:
    WebAutomation(SdlApp& app, const HostOptions& options);
    ~WebAutomation();

    // One request line in, its answer line out.
    const std::string& answer(const std::string& line);

  private:
    SdlApp& app_;
    std::unique_ptr<SimSession> session_;
    std::string answer_;
};
