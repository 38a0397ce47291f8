/*
 * Drives a simulated session from the page. The constructor shows the session's game in the app
 * and hooks drawing onto its frames. The exported function reaches the session through one static
 * pointer, set only while the object lives.
 */
#include "web_automation.hpp"

#include <emscripten.h>

#include "automation/sim_session.hpp"
#include "frontend/sdl_app.hpp"

static WebAutomation* current = nullptr;

WebAutomation::WebAutomation(SdlApp& app, const HostOptions& options)
    : app_(app), session_(std::make_unique<SimSession>(options, app.backends(), true)) {
    app_.show(session_->game());
    SdlApp::recordKeyPresses(session_->game());
    session_->setFrameHook([this] { app_.showFrame(true); });
    current = this;
}

WebAutomation::~WebAutomation() {
    current = nullptr;
}

const std::string& WebAutomation::answer(const std::string& line) {
    // Kept in a member because the page gets a raw pointer into this text, which the next request
    // overwrites.
    answer_ = answerLine(session_->handle(line));
    return answer_;
}

// The page's entry (web/README.md): answers at once, frames included, so it never returns "".
extern "C" EMSCRIPTEN_KEEPALIVE const char* aerolane_request(const char* line) {
    return current->answer(line).c_str();
}
