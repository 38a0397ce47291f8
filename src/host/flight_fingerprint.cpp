#include "host/flight_fingerprint.hpp"

#include <sstream>

#include "engine/loop/engine.hpp"
#include "engine/scene/tree_fingerprint.hpp"
#include "game/core/app.hpp"

uint64_t tablesFingerprint() {
    Fingerprint f;
    for (TableId id : ALL_TABLES)
        for (const auto& row : App::table(id).rows) {
            f.number(static_cast<uint64_t>(row.size()));
            for (const std::string& cell : row) f.text(cell);
        }
    return f.value();
}

namespace {

// The nodes' names, tags, shown flags, sprites and texts, in tree order.
void shapes(Fingerprint& f, const Node& n) {
    f.text(n.name);
    f.text(n.tag);
    f.number(static_cast<uint8_t>(n.shown()));
    if (n.image) f.text(n.image->sprite);
    if (n.text) f.text(n.text->str);
    for (const Node* c : n.liveChildren()) shapes(f, *c);
}

}  // namespace

uint64_t flightFingerprint(Engine& eng, bool with_places) {
    Fingerprint f;
    for (uint32_t v : randomState(eng)) f.number(v);
    for (int v : {App::result_distance, App::result_gold, App::total_gold, App::total_diamond})
        f.number(v);
    for (int n : App::item_has_num) f.number(n);
    if (with_places)
        fingerprintTree(f, *App::share()->ui_game);
    else
        shapes(f, *App::share()->ui_game);
    return f.value();
}

std::vector<uint32_t> randomState(Engine& eng) {
    std::stringstream text;
    text << eng.random.engine();
    std::vector<uint32_t> out;
    for (uint32_t v; text >> v;) out.push_back(v);
    return out;
}

void setRandomState(Engine& eng, const std::vector<uint32_t>& state) {
    std::stringstream text;
    for (uint32_t v : state) text << v << ' ';
    text >> eng.random.engine();
}
