#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/diagnostics/fingerprint.hpp"
#include "engine/platform/clock.hpp"
#include "host/replay.hpp"

namespace {

constexpr char MAGIC[8] = {'A', 'E', 'R', 'O', 'R', 'P', 'L', 'Y'};
// Version 2 added how the flight ended; a version 1 file always ended in a frame. Version 3
// starts on the ready screen (or the daily challenge's card, which it names), keeps what was
// done between frames as events after a frame, and says which fingerprint its end has (the
// older ones took the nodes' places in).
constexpr uint16_t VERSION = 3, OLDEST_VERSION = 1;
constexpr double DEFAULT_STEP = 1.0 / 60.0;
// The longest flight a replay may hold, in game time (frame steps times the time scale): far
// beyond any real flight, which lasts minutes, and short enough that a hostile file cannot keep
// a player busy for days.
constexpr double MAX_GAME_SECONDS = 6 * 3600;
// Runs of idle frames take a few bytes for any length, so their total has a bound of its own:
// six hours at 144 frames a second.
constexpr uint64_t MAX_FRAMES = static_cast<uint64_t>(MAX_GAME_SECONDS) * 144;
// A file of MAX_FRAMES frames with a touch in each stays well below this.
constexpr off_t MAX_FILE_BYTES = 64 << 20;
// Seconds since the game started, at a flight's start: over 30 years.
constexpr double MAX_REAL_TIME = 1e9;
// Where a version 1 or 2 file names the flight's buttons its keys clicked.
constexpr const char* FLIGHT_SCREEN = "ui_game/";

enum FrameFlags : uint8_t {
    NEW_STEP = 1,
    POINTERS = 2,
    VIDEO = 4,
    CLICKS_BEFORE = 8,  // versions 1 and 2 only
    AFTER = 16,
};
constexpr uint8_t KNOWN_FLAGS[] = {0, 15, 15, 23};

class Writer {
  public:
    template <class T>
    void fixed(T v) {
        char b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        out_.append(b, sizeof v);
    }
    void varint(uint64_t v) {
        while (v >= 0x80) {
            out_.push_back(static_cast<char>(v | 0x80));
            v >>= 7;
        }
        out_.push_back(static_cast<char>(v));
    }
    void signedVarint(int64_t v) {
        varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
    }
    void text(const std::string& s) {
        varint(s.size());
        out_ += s;
    }
    std::string& bytes() { return out_; }

  private:
    std::string out_;
};

class Reader {
  public:
    Reader(const std::string& bytes, size_t end) : bytes_(bytes), end_(end) {}
    template <class T>
    T fixed() {
        need(sizeof(T));
        T v;
        std::memcpy(&v, bytes_.data() + at_, sizeof v);
        at_ += sizeof v;
        return v;
    }
    uint64_t varint() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            auto b = fixed<uint8_t>();
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        throw ReplayError("the replay is damaged: a number runs on");
    }
    int64_t signedVarint() {
        uint64_t v = varint();
        return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
    }
    // A count of things at least `each` bytes long: never more than the bytes left hold.
    size_t count(size_t each) {
        uint64_t n = varint();
        if (n > (end_ - at_) / each)
            throw ReplayError("the replay is damaged: a count runs past its end");
        return static_cast<size_t>(n);
    }
    std::string text() {
        size_t n = count(1);
        std::string s = bytes_.substr(at_, n);
        at_ += n;
        return s;
    }
    bool done() const { return at_ == end_; }

  private:
    void need(size_t n) const {
        if (end_ - at_ < n) throw ReplayError("the replay is cut short");
    }
    const std::string& bytes_;
    size_t end_;
    size_t at_ = 0;
};

// A finger moves a little from one event to the next: its coordinates share their sign,
// exponent and high bits with the last ones, so each is written as the bits that changed.
class Coordinates {
  public:
    uint32_t change(float v, int axis) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        uint32_t changed = bits ^ last_[axis];
        last_[axis] = bits;
        return changed;
    }
    float apply(uint64_t changed, int axis) {
        if (changed > UINT32_MAX)
            throw ReplayError("the replay is damaged: a touch off the screen");
        last_[axis] ^= static_cast<uint32_t>(changed);
        float v;
        std::memcpy(&v, &last_[axis], sizeof v);
        return v;
    }

  private:
    uint32_t last_[2] = {};
};

bool idle(const Replay::Frame& f, double step) {
    return f.seconds == step && f.pointers.empty() && !f.video && f.after.empty();
}

void writeFrames(Writer& w, const std::vector<Replay::Frame>& frames) {
    Coordinates at;
    w.varint(frames.size());
    double step = DEFAULT_STEP;
    for (size_t i = 0; i < frames.size();) {
        const Replay::Frame& f = frames[i];
        if (idle(f, step)) {
            // A run of frames of the same step in which the player did nothing.
            size_t run = i;
            while (run < frames.size() && idle(frames[run], step)) ++run;
            w.fixed<uint8_t>(0);
            w.varint(run - i);
            i = run;
            continue;
        }
        uint8_t flags = (f.seconds != step ? NEW_STEP : 0) | (f.pointers.empty() ? 0 : POINTERS) |
                        (f.video ? VIDEO : 0) | (f.after.empty() ? 0 : AFTER);
        w.fixed(flags);
        if (flags & NEW_STEP) w.fixed(step = f.seconds);
        if (flags & POINTERS) {
            w.varint(f.pointers.size());
            for (const Replay::Pointer& p : f.pointers) {
                w.fixed(p.phase);
                w.varint(at.change(p.x, 0));
                w.varint(at.change(p.y, 1));
            }
        }
        if (flags & VIDEO) {
            w.text(f.video->placement);
            w.fixed(static_cast<uint8_t>(f.video->result));
        }
        if (flags & AFTER) {
            w.varint(f.after.size());
            for (const Replay::Event& e : f.after) {
                w.fixed(static_cast<uint8_t>(e.kind));
                w.text(e.target);
                if (e.kind == Replay::Event::Kind::Call) w.text(e.args);
            }
        }
        ++i;
    }
}

// The engine's time where the flight started. A recorded time to the next fixed step is less
// than one step (a tolerance may take it a hair below 0), and the game's time scale is 0 or 1:
// the bounds are looser than that, tight enough that no frame runs endless steps.
double timeField(double v, double lo, double hi, const char* what) {
    if (!(v >= lo && v <= hi))
        throw ReplayError(std::string("the replay is damaged: a ") + what + " of " +
                          std::to_string(v));
    return v;
}

Replay::Event readEvent(Reader& r) {
    Replay::Event e;
    auto kind = r.fixed<uint8_t>();
    if (kind > static_cast<uint8_t>(Replay::Event::Kind::Call))
        throw ReplayError("the replay is damaged: an unknown kind of event");
    e.kind = static_cast<Replay::Event::Kind>(kind);
    e.target = r.text();
    if (e.kind == Replay::Event::Kind::Call) e.args = r.text();
    return e;
}

// The game time frames of `step` real seconds take: the time scale runs the game faster, and a
// game held at scale 0 still takes the real time.
class GameTime {
  public:
    explicit GameTime(float time_scale) : scale_(std::max(1.0, static_cast<double>(time_scale))) {}
    void add(double step, uint64_t frames) {
        seconds_ += step * scale_ * static_cast<double>(frames);
        if (seconds_ > MAX_GAME_SECONDS)
            throw ReplayError("the replay is damaged: it claims more than " +
                              std::to_string(static_cast<int>(MAX_GAME_SECONDS / 3600)) +
                              " hours of game time");
    }

  private:
    double scale_;
    double seconds_ = 0;
};

std::vector<Replay::Frame> readFrames(Reader& r, uint16_t version, float time_scale) {
    uint64_t total = r.varint();
    if (total > MAX_FRAMES) throw ReplayError("the replay is damaged: too many frames");
    std::vector<Replay::Frame> frames;
    double step = DEFAULT_STEP;
    Coordinates at;
    GameTime claimed(time_scale);
    while (frames.size() < total) {
        auto flags = r.fixed<uint8_t>();
        if (flags == 0) {
            uint64_t run = r.varint();
            if (run == 0 || run > total - frames.size())
                throw ReplayError("the replay is damaged: its frames do not add up");
            claimed.add(step, run);
            frames.resize(frames.size() + run, Replay::Frame{step, {}, {}, {}});
            continue;
        }
        if (flags & ~KNOWN_FLAGS[version])
            throw ReplayError("the replay is damaged: an unknown kind of frame");
        Replay::Frame f;
        if (flags & NEW_STEP) step = r.fixed<double>();
        if (!(step >= 0 && step < 10))
            throw ReplayError("the replay is damaged: a frame of " + std::to_string(step) + " s");
        claimed.add(step, 1);
        f.seconds = step;
        if (flags & POINTERS) {
            size_t n = r.count(3);
            for (size_t i = 0; i < n; ++i) {
                Replay::Pointer p;
                p.phase = r.fixed<uint8_t>();
                if (p.phase > 2) throw ReplayError("the replay is damaged: an unknown touch");
                p.x = at.apply(r.varint(), 0);
                p.y = at.apply(r.varint(), 1);
                f.pointers.push_back(p);
            }
        }
        if (flags & VIDEO) {
            Replay::Video v;
            v.placement = r.text();
            auto result = r.fixed<uint8_t>();
            if (result > 2) throw ReplayError("the replay is damaged: an unknown video result");
            v.result = static_cast<AdResult>(result);
            f.video = v;
        }
        if (flags & CLICKS_BEFORE) {
            // The older formats kept a key's clicks before the frame: they came after the one
            // before it, and the first frame of those files was the one that opened the flight.
            if (frames.empty())
                throw ReplayError("the replay is damaged: a click before the flight");
            size_t n = r.count(1);
            for (size_t i = 0; i < n; ++i)
                frames.back().after.push_back(
                    {Replay::Event::Kind::Press, FLIGHT_SCREEN + r.text(), {}});
        }
        if (flags & AFTER) {
            size_t n = r.count(2);
            for (size_t i = 0; i < n; ++i) f.after.push_back(readEvent(r));
        }
        frames.push_back(std::move(f));
    }
    return frames;
}

}  // namespace

std::string encodeReplay(const Replay& replay) {
    Writer w;
    w.bytes().append(MAGIC, sizeof MAGIC);
    w.fixed(VERSION);
    w.fixed(replay.tables);
    w.fixed(static_cast<uint32_t>(replay.seed));
    w.fixed(replay.clock);
    w.fixed(replay.real_time);
    w.fixed(replay.accumulator);
    w.fixed(replay.time_scale);
    w.varint(replay.random.size());
    for (uint32_t v : replay.random) w.fixed(v);
    w.varint(replay.store.size());
    for (const auto& [key, value] : replay.store) {
        w.text(key);
        if (auto* i = std::get_if<long long>(&value)) {
            w.fixed<uint8_t>(0);
            w.signedVarint(*i);
        } else {
            w.fixed<uint8_t>(1);
            w.text(std::get<std::string>(value));
        }
    }
    writeFrames(w, replay.frames);
    w.fixed(static_cast<int32_t>(replay.plane));
    w.fixed(static_cast<int32_t>(replay.distance));
    w.fixed(static_cast<int32_t>(replay.gold));
    w.fixed(replay.hash);
    w.fixed(static_cast<uint8_t>(replay.hash_with_places));
    w.fixed(static_cast<uint8_t>(replay.start));
    Fingerprint sum;
    sum.bytes(w.bytes().data(), w.bytes().size());
    w.fixed(sum.value());
    return std::move(w.bytes());
}

Replay decodeReplay(const std::string& bytes) {
    constexpr size_t HEADER = sizeof MAGIC + sizeof VERSION, SUM = sizeof(uint64_t);
    if (bytes.size() < HEADER + SUM || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0)
        throw ReplayError("this is not a replay file");
    Reader all(bytes, bytes.size());
    all.fixed<uint64_t>();
    auto version = all.fixed<uint16_t>();
    if (version < OLDEST_VERSION || version > VERSION)
        throw ReplayFromOtherVersion(
            "the replay was made with another version of the game (format " +
            std::to_string(version) + ", this game reads " + std::to_string(OLDEST_VERSION) +
            " to " + std::to_string(VERSION) + ")");
    uint64_t stored;
    std::memcpy(&stored, bytes.data() + bytes.size() - SUM, SUM);
    Fingerprint sum;
    sum.bytes(bytes.data(), bytes.size() - SUM);
    if (sum.value() != stored)
        throw ReplayError("the replay is damaged: its checksum does not match");

    Reader r(bytes, bytes.size() - SUM);
    r.fixed<uint64_t>();
    r.fixed<uint16_t>();
    Replay out;
    out.tables = r.fixed<uint64_t>();
    out.seed = r.fixed<uint32_t>();
    out.clock = r.fixed<int64_t>();
    if (out.clock < Clock::EARLIEST || out.clock > Clock::LATEST)
        throw ReplayError("the replay is damaged: its clock is outside the years " +
                          std::to_string(Clock::FIRST_YEAR) + " to " +
                          std::to_string(Clock::LAST_YEAR));
    out.real_time = timeField(r.fixed<double>(), 0, MAX_REAL_TIME, "real time");
    out.accumulator = timeField(r.fixed<double>(), -1, 1, "time to the next step");
    out.time_scale = static_cast<float>(timeField(r.fixed<float>(), 0, 10, "time scale"));
    size_t words = r.count(4);
    for (size_t i = 0; i < words; ++i) out.random.push_back(r.fixed<uint32_t>());
    size_t keys = r.count(3);
    for (size_t i = 0; i < keys; ++i) {
        std::string key = r.text();
        auto kind = r.fixed<uint8_t>();
        if (kind == 0)
            out.store[key] = static_cast<long long>(r.signedVarint());
        else if (kind == 1)
            out.store[key] = r.text();
        else
            throw ReplayError("the replay is damaged: a stored value of an unknown kind");
    }
    out.frames = readFrames(r, version, out.time_scale);
    out.plane = r.fixed<int32_t>();
    out.distance = r.fixed<int32_t>();
    out.gold = r.fixed<int32_t>();
    out.hash = r.fixed<uint64_t>();
    out.hash_with_places = version < 3;
    if (version >= 3) {
        auto places = r.fixed<uint8_t>();
        if (places > 1) throw ReplayError("the replay is damaged: an unknown kind of fingerprint");
        out.hash_with_places = places == 1;
        auto start = r.fixed<uint8_t>();
        if (start > 1) throw ReplayError("the replay is damaged: an unknown start of the flight");
        out.start = static_cast<Replay::Start>(start);
    }
    if (version == 2) {
        // Version 2 said whether the flight was quit from outside after its last frame.
        auto ending = r.fixed<uint8_t>();
        if (ending > 1) throw ReplayError("the replay is damaged: an unknown ending");
        if (ending == 1) {
            if (out.frames.empty())
                throw ReplayError("the replay is damaged: a quit before the flight");
            out.frames.back().after.push_back({Replay::Event::Kind::Quit, {}, {}});
        }
    }
    if (!r.done()) throw ReplayError("the replay is damaged: bytes after its end");
    return out;
}

Replay readReplayFile(const std::string& path) {
    // Opened without waiting, so that a pipe cannot hold the game; only a regular file is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw ReplayError("cannot read the replay " + path + ": " + std::strerror(errno));
    struct stat st {};
    std::string bytes;
    std::string refused;
    if (::fstat(fd, &st) != 0)
        refused = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        refused = "not a regular file";
    else if (st.st_size > MAX_FILE_BYTES)
        refused = "larger than a replay can be";
    else {
        bytes.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        while (got < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        bytes.resize(got);
    }
    ::close(fd);
    if (!refused.empty()) throw ReplayError("cannot read the replay " + path + ": " + refused);
    return decodeReplay(bytes);
}

void writeReplayFile(const std::string& path, const Replay& replay) {
    std::string tmp = path + ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << encodeReplay(replay);
        if (!out.flush()) throw ReplayError("cannot write the replay " + path);
    }
    std::filesystem::rename(tmp, path);
}
