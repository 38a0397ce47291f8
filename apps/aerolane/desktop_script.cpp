#include "desktop_script.hpp"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "automation/sim_session.hpp"
#include "desktop_app.hpp"

DesktopScript::DesktopScript(DesktopApp& app, const HostOptions& options)
    : app_(app), session_(std::make_unique<SimSession>(options, app.backends())) {
    app_.show(session_->host());
    session_->setFrameHook([this] { app_.showFrame(); });
}

DesktopScript::~DesktopScript() = default;

bool DesktopScript::run(std::istream& in, std::ostream& out) {
    bool all_ok = true;
    std::string line;
    while (!app_.quitting() && std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        nlohmann::json answer;
        auto req = nlohmann::json::parse(line, nullptr, false);
        if (req.is_object() && req.value("op", "") == "screenshot") {
            std::string path = req.value("path", "");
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
        all_ok = all_ok && answer.value("ok", false);
        out << answerLine(answer) << "\n" << std::flush;
    }
    return all_ok;
}
