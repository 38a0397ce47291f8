/*
 * Answers a stream of JSON lines on the game in the window. Screenshot requests are handled here,
 * since they need the app's renderer; other lines go to the session, whose frame hook draws what
 * it runs. Every line read gets one answer line, and failures add up to the final result.
 */
#include "desktop_script.hpp"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "automation/sim_session.hpp"
#include "frontend/sdl_app.hpp"

DesktopScript::DesktopScript(SdlApp& app, const HostOptions& options)
    : app_(app), session_(std::make_unique<SimSession>(options, app.backends())) {
    app_.show(session_->host());
    session_->setFrameHook([this] { app_.showFrame(); });
}

DesktopScript::~DesktopScript() = default;

bool DesktopScript::run(std::istream& in, std::ostream& out) {
    bool all_ok = true;
    std::string line;
    while (!app_.quitting() && std::getline(in, line)) {
        nlohmann::json answer;
        // Parsed here only to recognise a screenshot. A line that is not an object with that op
        // goes on as raw text to the session.
        const nlohmann::json req = parseRequestLine(line).request;
        if (req.is_object() && req.contains("op") && req["op"] == "screenshot") {
            std::string path = req.contains("path") && req["path"].is_string()
                                   ? req["path"].get<std::string>()
                                   : "";
            ShotStats stats;
            std::string error =
                path.empty() ? "screenshot takes \"path\"" : app_.screenshot(path, &stats);
            answer = error.empty()
                         ? nlohmann::json{{"ok", true},
                                          {"colours", stats.colours},
                                          {"fingerprint", std::to_string(stats.fingerprint)}}
                         : nlohmann::json{{"ok", false}, {"error", error}};
        } else {
            answer = session_->handle(line);
        }
        // An answer without "ok" counts as failed. One failure settles the result, yet later lines
        // still run.
        all_ok = all_ok && answer.value("ok", false);
        // Flushed line by line, so a program reading through a pipe gets each answer before
        // sending its next request.
        out << answerLine(answer) << "\n" << std::flush;
    }
    return all_ok;
}
