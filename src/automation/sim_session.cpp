#include "automation/sim_session.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "automation/bindings.hpp"
#include "automation/draw_list_op.hpp"
#include "automation/registry.hpp"
#include "automation/state_hash.hpp"
#include "engine/core/bad_argument.hpp"
#include "engine/headless/headless_audio.hpp"
#include "engine/headless/scripted_ads.hpp"
#include "engine/loop/engine.hpp"
#include "engine/platform/local_ads.hpp"
#include "engine/sdl_art/sdl_art_measure.hpp"
#include "game/core/app.hpp"
#include "game/core/assets_dir.hpp"

using json = nlohmann::json;

static const char* TAGS[] = {"role",   "role_wide", "enemy", "bullet_role", "bullet_enemy",
                             "yunshi", "point_ys",  "item",  "side",        "layer"};

namespace {

// An automation call is one event, as a handler the loop runs is; it ends however the call is
// left, so that a data error keeps what the call wrote before it.
class CallEvent {
  public:
    explicit CallEvent(Prefs& prefs) : prefs_(prefs) { prefs_.beginEvent(); }
    // May throw: committing is a write, and a failed write is the store's error to report.
    ~CallEvent() noexcept(false) { prefs_.endEvent(); }
    CallEvent(const CallEvent&) = delete;
    CallEvent& operator=(const CallEvent&) = delete;

  private:
    Prefs& prefs_;
};

// Records every start and stop like the headless backend, then lets the real one play it.
class RecordingAudio : public HeadlessAudio {
  public:
    explicit RecordingAudio(std::unique_ptr<AudioBackend> inner) : inner_(std::move(inner)) {}
    void play(AudioSource& s) override {
        HeadlessAudio::play(s);
        if (inner_) inner_->play(s);
    }
    void stop(AudioSource& s) override {
        HeadlessAudio::stop(s);
        if (inner_) inner_->stop(s);
    }
    void setMix(float music, float effects) override {
        HeadlessAudio::setMix(music, effects);
        if (inner_) inner_->setMix(music, effects);
    }
    void prepare(const AudioSource& s) override {
        if (inner_) inner_->prepare(s);
    }

  private:
    std::unique_ptr<AudioBackend> inner_;
};

}  // namespace

void playScriptedCallsInReplays() {
    static bool registered = false;
    if (registered) return;
    registerAllAutomation(Registry::instance());
    registered = true;
    ReplayPlayer::playScriptedCalls(
        [](Engine& eng, const std::string& target, const std::string& args) {
            try {
                CallEvent event(eng.prefs);
                Registry::instance().invoke(target, json::parse(args), json(nullptr));
            } catch (const RegistryError& e) {
                // It was made once; refused now, the flight has gone another way than recorded.
                eng.log.warn("a replay's call " + target + " is refused: " + e.what());
            } catch (const BadArgument& e) {
                eng.log.warn("a replay's call " + target + " is refused: " + e.what());
            }
            eng.scene.flushDestroyed();
        });
}

SimSession::SimSession(HostOptions options, Host::BackendFactory factory, bool watch_flights)
    : factory_(std::move(factory)) {
    playScriptedCallsInReplays();
    game_ = std::make_unique<PlayerGame>(
        std::move(options), [this] { return backends(); }, watch_flights);
}

SimSession::~SimSession() = default;

Engine::Backends SimSession::backends() {
    Engine::Backends b = factory_ ? factory_() : Engine::Backends{};
    auto audio = std::make_unique<RecordingAudio>(std::move(b.audio));
    audio_ = audio.get();
    b.audio = std::move(audio);
    if (!b.ads) b.ads = std::make_unique<ScriptedAds>();
    ads_ = dynamic_cast<ScriptedAds*>(b.ads.get());
    if (ads_) ads_->setReady(ads_ready_);
    if (auto* local = dynamic_cast<LocalAds*>(b.ads.get())) local->setReady(ads_ready_);
    if (!b.host) b.host = std::make_unique<ScriptedHost>();
    host_activity_ = dynamic_cast<ScriptedHost*>(b.host.get());
    if (host_activity_) host_activity_->setAvailable(host_available_);
    return b;
}

void SimSession::runFrames(long long n) {
    for (long long i = 0; i < n; ++i) {
        game_->frame(Host::FRAME);
        if (frame_hook_) frame_hook_();
    }
}

namespace {

// Requests nest a few levels; far deeper input would only exhaust the stack on its way out.
constexpr int MAX_REQUEST_DEPTH = 64;

struct TooDeep {};

// The start of a line for an error message, cut where a character begins.
std::string excerpt(const std::string& line) {
    constexpr size_t LONGEST = 80;
    if (line.size() <= LONGEST) return line;
    size_t end = LONGEST;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    return line.substr(0, end) + "...";
}

}  // namespace

RequestLine parseRequestLine(const std::string& line) {
    if (line.find_first_not_of(" \t\r") == std::string::npos)
        return {nullptr, "an empty line holds no request"};
    auto depth = [](int level, json::parse_event_t, json&) {
        if (level > MAX_REQUEST_DEPTH) throw TooDeep{};
        return true;
    };
    try {
        return {json::parse(line, depth), ""};
    } catch (const TooDeep&) {
        return {nullptr, "a request nests at most " + std::to_string(MAX_REQUEST_DEPTH) +
                             " levels deep: " + excerpt(line)};
    } catch (const json::parse_error&) {
        return {nullptr, "not JSON: " + excerpt(line)};
    } catch (const json::out_of_range&) {
        // A number beyond a double's range.
        return {nullptr, "a number is too large: " + excerpt(line)};
    }
}

json SimSession::handle(const std::string& line) {
    RequestLine parsed = parseRequestLine(line);
    if (!parsed.error.empty()) return {{"ok", false}, {"error", parsed.error}};
    return handle(parsed.request);
}

static json refused(const std::exception& e) {
    return {{"ok", false}, {"error", e.what()}};
}

// Answers a bad request, and a data error the game met while serving one (an operation is
// abandoned as the loop abandons an event). Nothing else is an answer: a programming error (an
// index out of range deep in the game) is left to end the process, and a failing store to the
// front end, which reports it and stops.
json SimSession::handle(const json& req) {
    try {
        if (!req.is_object() || !req.contains("op") || !req["op"].is_string())
            return {{"ok", false}, {"error", "a request is an object with a text field \"op\""}};
        json answer = op(req["op"].get<std::string>(), req);
        answer["ok"] = true;
        return answer;
    } catch (const RegistryError& e) {
        return refused(e);
    } catch (const DataError& e) {
        return refused(e);
    }
}

std::string answerLine(const json& answer) {
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

static void onlyFields(const json& req, const std::vector<const char*>& allowed) {
    std::set<std::string> ok{"op"};
    for (auto* a : allowed) ok.insert(a);
    for (auto& [k, v] : req.items())
        if (!ok.count(k)) throw RegistryError("unknown field \"" + k + "\"");
}

template <class T>
static T need(const json& req, const char* field) {
    if (!req.contains(field)) throw RegistryError(std::string("missing field \"") + field + "\"");
    return reg_detail::fromJson<T>(req[field], std::string("\"") + field + "\"");
}

template <class T>
static T needIn(const json& req, const char* field, T lo, T hi) {
    T v = need<T>(req, field);
    if (v < lo || v > hi)
        throw RegistryError(std::string("\"") + field + "\" is " + reg_detail::rangeText(lo, hi));
    return v;
}

// One request runs at most a day of game time, so a script's typo cannot hang the session.
constexpr long long MAX_SCRIPT_SECONDS = 24 * 60 * 60;
constexpr auto MAX_SCRIPT_FRAMES = static_cast<long long>(MAX_SCRIPT_SECONDS / Host::FRAME + 0.5);

static json colorJson(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

json SimSession::nodeInfo(const std::string& path) {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    size_t index = 0;
    if (auto bracket = head.find('['); bracket != std::string::npos) {
        if (head.back() != ']') throw RegistryError("bad node path " + path);
        const char* last = &head.back();
        auto [end, error] = std::from_chars(head.data() + bracket + 1, last, index);
        if (error != std::errc{} || end != last) throw RegistryError("bad node path " + path);
        head = head.substr(0, bracket);
    }
    auto nodes = Registry::instance().nodes(head);
    if (index >= nodes.size() || !nodes[index]) throw RegistryError("no node " + path);
    Node* n = rest.empty() ? nodes[index] : nodes[index]->find(rest);
    if (!n) throw RegistryError("no node " + path);
    json out = {{"shown", n->shown()},
                {"visible", n->activeInTree()},
                {"x", n->pos.x},
                {"y", n->pos.y},
                {"scale", {n->scale.x, n->scale.y, n->scale.z}}};
    if (n->text) out["text"] = n->text->str;
    if (n->image) {
        out["sprite"] = n->image->sprite.empty() ? json(nullptr) : json(n->image->sprite);
        out["fill"] = n->image->fill;
        out["alpha"] = n->image->color.a;
        out["color"] = colorJson(n->image->color);
    } else if (n->text) {
        out["color"] = colorJson(n->text->color);
        out["alpha"] = n->text->color.a;
    }
    if (n->group) out["alpha"] = n->group->alpha;
    if (n->button) out["interactable"] = n->button->interactable;
    return out;
}

json SimSession::state() {
    Registry& r = Registry::instance();
    json out;
    for (auto& g : r.stateGroups()) out[g] = r.stateOf(g);
    out["time_scale"] = engine().time.time_scale;
    json shown = json::array();
    if (App::share())
        for (ScreenId id : ALL_SCREENS)
            if (Node* n = App::screenNode(id); n && n->shown()) shown.push_back(screenName(id));
    out["shown"] = shown;
    json counts = json::object();
    for (auto* tag : TAGS) counts[tag] = engine().scene.countTag(tag);
    out["counts"] = counts;
    return out;
}

void SimSession::endVideo(AdResult result) {
    LocalAds* local = host().localAds();
    bool pending = (ads_ && ads_->pending()) || (local && local->showing());
    if (!pending) throw RegistryError("no rewarded placement is pending");
    engine().dispatch([&] {
        if (ads_) ads_->finish(result);
        if (local) local->finish(result);
    });
    engine().scene.flushDestroyed();
}

// The operations of a script, each with the fields it takes besides "op".
struct SimOps {
    static json frames(SimSession& sim, const json& req);
    static json seconds(SimSession& sim, const json& req);
    static json call(SimSession& sim, const json& req);
    static json get(SimSession& sim, const json& req);
    static json set(SimSession& sim, const json& req);
    static json cell(SimSession& sim, const json& req);
    static json state(SimSession& sim, const json& req);
    static json hash(SimSession& sim, const json& req);
    static json node(SimSession& sim, const json& req);
    static json find(SimSession& sim, const json& req);
    static json pointer(SimSession& sim, const json& req);
    static json prefs(SimSession& sim, const json& req);
    static json prefsSet(SimSession& sim, const json& req);
    static json relaunch(SimSession& sim, const json& req);
    static json clock(SimSession& sim, const json& req);
    static json seed(SimSession& sim, const json& req);
    static json video(SimSession& sim, const json& req);
    static json ads(SimSession& sim, const json& req);
    static json host(SimSession& sim, const json& req);
    static json hostSuccess(SimSession& sim, const json& req);
    static json sounds(SimSession& sim, const json& req);
    static json log(SimSession& sim, const json& req);
    static json drawList(SimSession& sim, const json& req);
};

json SimOps::frames(SimSession& sim, const json& req) {
    sim.runFrames(needIn<long long>(req, "n", 0, MAX_SCRIPT_FRAMES));
    return {{"frame", sim.host().frames()}};
}

json SimOps::seconds(SimSession& sim, const json& req) {
    auto s = needIn<double>(req, "s", 0, MAX_SCRIPT_SECONDS);
    sim.runFrames(static_cast<long long>(std::ceil(s / Host::FRAME - 1e-6)));
    return {{"frame", sim.host().frames()}};
}

json SimOps::call(SimSession& sim, const json& req) {
    Registry& r = Registry::instance();
    Engine& eng = sim.engine();
    auto target = need<std::string>(req, "target");
    json args = req.value("args", json::array());
    json select = req.value("select", json(nullptr));
    json result;
    try {
        CallEvent event(eng.prefs);
        result = r.invoke(target, args, select);
    } catch (const BadArgument& e) {
        // The operation refused an argument of the script's own.
        throw RegistryError(e.what());
    }
    eng.scene.flushDestroyed();
    if (KeptFlights* flights = sim.game_->flights())
        flights->recorder().called(eng, target, args.dump());
    return result.is_null() ? json::object() : json{{"result", result}};
}

json SimOps::get(SimSession&, const json& req) {
    Registry& r = Registry::instance();
    return {{"value", r.get(need<std::string>(req, "field"))}};
}

json SimOps::set(SimSession&, const json& req) {
    Registry& r = Registry::instance();
    if (!req.contains("value")) throw RegistryError("missing field \"value\"");
    r.set(need<std::string>(req, "field"), req["value"]);
    return json::object();
}

json SimOps::cell(SimSession&, const json& req) {
    auto table = need<std::string>(req, "table");
    auto id = tableNamed(table);
    if (!id) throw RegistryError("unknown table " + table);
    return {{"value", App::table(*id).cell({need<int>(req, "row"), need<int>(req, "col")})}};
}

json SimOps::state(SimSession& sim, const json&) {
    return sim.state();
}

json SimOps::hash(SimSession& sim, const json&) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(stateHash(sim.engine(), sim.state())));
    return {{"hash", hex}};
}

json SimOps::node(SimSession& sim, const json& req) {
    return sim.nodeInfo(need<std::string>(req, "path"));
}

json SimOps::find(SimSession& sim, const json& req) {
    Registry& r = Registry::instance();
    Engine& eng = sim.engine();
    auto tag = need<std::string>(req, "tag");
    json nodes = json::array();
    std::vector<Node*> stack{&eng.scene.root()};
    std::vector<Node*> found;
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (!n->alive()) continue;
        if (n->tag == tag) found.push_back(n);
        for (auto it = n->children().rbegin(); it != n->children().rend(); ++it)
            stack.push_back(it->get());
    }
    for (Node* n : found)
        nodes.push_back({{"x", n->pos.x}, {"y", n->pos.y}, {"fields", r.fieldsOf(*n)}});
    return {{"nodes", nodes}};
}

json SimOps::pointer(SimSession& sim, const json& req) {
    Engine& eng = sim.engine();
    auto phase = need<std::string>(req, "phase");
    Vec2 p{need<float>(req, "x"), DESIGN_H - need<float>(req, "y")};
    if (phase == "down")
        eng.input.queue(Input::Phase::Down, p);
    else if (phase == "move")
        eng.input.queue(Input::Phase::Move, p);
    else if (phase == "up")
        eng.input.queue(Input::Phase::Up, p);
    else
        throw RegistryError("\"phase\" is down, move or up");
    return json::object();
}

json SimOps::prefs(SimSession& sim, const json&) {
    Engine& eng = sim.engine();
    json all = json::object();
    for (auto& [k, v] : eng.prefs.all()) std::visit([&, key = k](auto&& x) { all[key] = x; }, v);
    return {{"prefs", all}};
}

json SimOps::prefsSet(SimSession& sim, const json& req) {
    Engine& eng = sim.engine();
    auto key = need<std::string>(req, "key");
    if (req.contains("int"))
        eng.prefs.setInt(key, need<int>(req, "int"));
    else if (req.contains("text"))
        eng.prefs.setString(key, need<std::string>(req, "text"));
    else
        throw RegistryError("prefs_set takes \"int\" or \"text\"");
    return json::object();
}

json SimOps::relaunch(SimSession& sim, const json&) {
    if (sim.game_->watching()) throw RegistryError("a flight is being watched: relaunch after it");
    sim.host().relaunch();
    return json::object();
}

json SimOps::clock(SimSession& sim, const json& req) {
    Engine& eng = sim.engine();
    if (req.contains("local")) {
        LocalDateTime t;
        if (!Clock::parseLocal(need<std::string>(req, "local"), t))
            throw RegistryError("\"local\" takes " + Clock::localFormat());
        eng.clock.setLocal(t);
    } else if (req.contains("advance")) {
        long long now = eng.clock.unixSeconds();
        eng.clock.advance(
            needIn<long long>(req, "advance", Clock::EARLIEST - now, Clock::LATEST - now));
    } else {
        throw RegistryError("clock takes \"local\" or \"advance\"");
    }
    return json::object();
}

json SimOps::seed(SimSession& sim, const json& req) {
    Engine& eng = sim.engine();
    eng.random.seed(need<unsigned>(req, "value"));
    return json::object();
}

json SimOps::video(SimSession& sim, const json& req) {
    auto result = need<std::string>(req, "result");
    AdResult res;
    if (result == "finished")
        res = AdResult::Finished;
    else if (result == "skipped")
        res = AdResult::Skipped;
    else if (result == "failed")
        res = AdResult::Failed;
    else
        throw RegistryError("\"result\" is finished, skipped or failed");
    sim.endVideo(res);
    return json::object();
}

json SimOps::ads(SimSession& sim, const json& req) {
    sim.ads_ready_ = need<bool>(req, "ready");
    if (sim.ads_) sim.ads_->setReady(sim.ads_ready_);
    if (LocalAds* local = sim.host().localAds()) local->setReady(sim.ads_ready_);
    return json::object();
}

json SimOps::host(SimSession& sim, const json& req) {
    sim.host_available_ = need<bool>(req, "available");
    if (!sim.host_activity_) throw RegistryError("this build's host activity cannot be scripted");
    sim.host_activity_->setAvailable(sim.host_available_);
    return json::object();
}

json SimOps::hostSuccess(SimSession& sim, const json&) {
    Engine& eng = sim.engine();
    eng.dispatch([] { App::videoSuccess(); });
    eng.scene.flushDestroyed();
    return json::object();
}

json SimOps::sounds(SimSession& sim, const json&) {
    json list = json::array();
    for (auto& e : sim.audio_->take())
        list.push_back({{"source", e.source},
                        {"op", e.op},
                        {"category", categoryName(e.category)},
                        {"gain", e.gain}});
    return {{"sounds", list}};
}

json SimOps::log(SimSession& sim, const json&) {
    Engine& eng = sim.engine();
    return {{"lines", eng.log.take()}};
}

json SimOps::drawList(SimSession& sim, const json&) {
    if (!sim.art_) sim.art_ = std::make_unique<SdlArtMeasure>(assetsDir() + "/sprites");
    return drawListAnswer(sim.engine(), *sim.art_);
}

json SimSession::op(const std::string& name, const json& req) {
    struct Op {
        const char* name;
        std::vector<const char*> fields;
        json (*run)(SimSession&, const json&);
    };
    static const Op OPS[] = {
        {"frames", {"n"}, SimOps::frames},
        {"seconds", {"s"}, SimOps::seconds},
        {"call", {"target", "args", "select"}, SimOps::call},
        {"get", {"field"}, SimOps::get},
        {"set", {"field", "value"}, SimOps::set},
        {"cell", {"table", "row", "col"}, SimOps::cell},
        {"state", {}, SimOps::state},
        {"hash", {}, SimOps::hash},
        {"node", {"path"}, SimOps::node},
        {"find", {"tag"}, SimOps::find},
        {"pointer", {"phase", "x", "y"}, SimOps::pointer},
        {"prefs", {}, SimOps::prefs},
        {"prefs_set", {"key", "int", "text"}, SimOps::prefsSet},
        {"relaunch", {}, SimOps::relaunch},
        {"clock", {"local", "advance"}, SimOps::clock},
        {"seed", {"value"}, SimOps::seed},
        {"video", {"result"}, SimOps::video},
        {"ads", {"ready"}, SimOps::ads},
        {"host", {"available"}, SimOps::host},
        {"host_success", {}, SimOps::hostSuccess},
        {"sounds", {}, SimOps::sounds},
        {"log", {}, SimOps::log},
        {"draw_list", {}, SimOps::drawList},
    };
    for (const Op& o : OPS)
        if (name == o.name) {
            onlyFields(req, o.fields);
            return o.run(*this, req);
        }
    throw RegistryError("unknown op \"" + name + "\"");
}
