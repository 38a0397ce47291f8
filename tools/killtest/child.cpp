#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "killtest.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

}  // namespace

ChildRun runChild(const std::string& sim, const std::vector<ScriptLine>& script,
                  const SessionSetup& setup, const std::string& store, const Feed& feed) {
    ChildRun run;
    // Close-on-exec, so that the games started by other threads do not hold these pipes open.
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        run.error = std::string("pipe: ") + std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, (store + ".stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string seed = std::to_string(setup.seed);
    std::vector<const char*> argv = {sim.c_str(), "script",     "--store", store.c_str(),
                                     "--seed",    seed.c_str(), "--clock", setup.clock.c_str(),
                                     nullptr};
    pid_t pid;
    auto start = Clock::now();
    int rc =
        posix_spawn(&pid, sim.c_str(), &actions, nullptr, const_cast<char**>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (rc != 0) {
        close(in[1]);
        close(out[0]);
        run.error = "cannot start " + sim + ": " + std::strerror(rc);
        return run;
    }
    fcntl(in[1], F_SETFL, O_NONBLOCK);

    size_t line = 0, offset = 0;  // the request being written, and how much of it is out
    std::vector<Clock::time_point> sent(script.size());
    std::string received;
    size_t answered = 0;
    Clock::time_point held_since = start;
    bool open_out = true;
    auto maySend = [&] {
        if (line >= script.size()) return false;
        if (feed.lockstep) return line <= answered;
        return line < feed.hold || answered >= feed.hold;
    };
    while (open_out) {
        bool armed = feed.kill_after >= 0 && answered >= feed.hold;
        double left = armed ? feed.kill_after - since(held_since) : 0.5;
        if (armed && left <= 0) {
            kill(pid, SIGKILL);
            run.killed = true;
            break;
        }
        pollfd fds[2] = {{out[0], POLLIN, 0}, {maySend() ? in[1] : -1, POLLOUT, 0}};
        timespec wait{0, long(std::min(left, 0.5) * 1e9)};
        ppoll(fds, 2, &wait, nullptr);
        if (fds[1].revents & (POLLOUT | POLLERR)) {
            std::string text = script[line].request + "\n";
            ssize_t n = write(in[1], text.data() + offset, text.size() - offset);
            if (n < 0 && errno != EAGAIN) line = script.size();
            if (n > 0 && (offset += size_t(n)) == text.size()) {
                sent[line++] = Clock::now();
                offset = 0;
            }
            if (line == script.size()) {
                close(in[1]);
                in[1] = -1;
            }
        }
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buf[65536];
            ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) open_out = false;
            for (ssize_t i = 0; i < n; ++i) {
                received += buf[i];
                if (buf[i] != '\n') continue;
                if (feed.lockstep) run.took.push_back(since(sent[answered]));
                if (++answered == feed.hold) held_since = Clock::now();
            }
        }
    }
    if (in[1] >= 0) close(in[1]);
    // Answers already in the pipe were written, and so their events committed, before the kill.
    char buf[65536];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) received.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!run.killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        run.error = "the game ended by itself (status " + std::to_string(status) + ")";
    size_t from = 0;
    for (size_t nl; (nl = received.find('\n', from)) != std::string::npos; from = nl + 1)
        run.answers.push_back(received.substr(from, nl - from));
    return run;
}
