#pragma once

#include <iosfwd>
#include <memory>

#include "host/host.hpp"

class SdlApp;
class SimSession;

// Automation requests on the desktop build, on the game in the window: the automation CLI's
// operations, and {"op":"screenshot","path":FILE} answered with the frame's "colours" and
// "fingerprint". Only --script makes one; the player's game runs without it.
class DesktopScript {
  public:
    // Starts the session's game on the desktop's backends and shows it in `app`, which draws
    // every frame the session runs. It ends before `app` does.
    DesktopScript(SdlApp& app, const HostOptions& options);
    ~DesktopScript();

    // Answers requests, one JSON per line, on `out` until the input ends or the window closes.
    // False if a request failed.
    bool run(std::istream& in, std::ostream& out);

  private:
    SdlApp& app_;
    std::unique_ptr<SimSession> session_;
};
