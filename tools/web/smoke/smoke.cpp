// A check of the browser toolchain, not part of the game: uses each library the game links
// once, on the page shell of web/, and answers a few of aerolane-sim's requests so
// tests/web can drive it as they will drive the game.
//
// Draws the player's plane (a PNG through SDL2_image), a Chinese text (SDL2_ttf with the
// font subset), plays the menu music (SDL2_mixer, OGG), counts launches in a SQLite store
// on the page's IndexedDB folder; requests are JSON (nlohmann-json), options CLI11, the
// log spdlog with header-only fmt.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <sqlite3.h>

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

using nlohmann::json;

namespace {

constexpr int DESIGN_W = 640;
constexpr int DESIGN_H = 1136;
const char* FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct Smoke {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* plane = nullptr;
    SDL_Texture* text = nullptr;
    int plane_w = 0, plane_h = 0, text_w = 0, text_h = 0;
    Mix_Music* music = nullptr;
    Mix_Chunk* click = nullptr;
    sqlite3* db = nullptr;
    long frame = 0;
    long answer_at = -1;             // the frame a pending "frames" request is answered on
    int touch_x = -1, touch_y = -1;  // the last finger position, design pixels
    int mixed_peak = 0;              // loudest sample the mixer has produced
    std::string answer;
};

Smoke smoke;

// Runs on the audio callback: proves the mixer's output really reaches the browser.
void measurePeak(void*, Uint8* stream, int len) {
    auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < len / 2; ++i)
        smoke.mixed_peak = std::max(smoke.mixed_peak, std::abs(static_cast<int>(samples[i])));
}

bool exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(smoke.db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
    spdlog::error("[store] {}: {}", sql, error ? error : "?");
    sqlite3_free(error);
    return false;
}

// One commit, then the page writes the save folder back to IndexedDB.
void commit(const std::string& sql) {
    if (exec("BEGIN; " + sql + "; COMMIT;"))
        EM_ASM({
            if (Module.aerolaneFlush) Module.aerolaneFlush();
        });
}

json prefs() {
    json out = json::object();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(smoke.db, "SELECT key, value FROM prefs", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (sqlite3_column_type(st, 1) == SQLITE_INTEGER)
            out[key] = sqlite3_column_int64(st, 1);
        else
            out[key] = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    }
    sqlite3_finalize(st);
    return out;
}

void setPref(const std::string& key, const json& value) {
    std::string quoted_key = "'" + key + "'";  // keys come from tests; no quotes in them
    std::string literal = value.is_string() ? "'" + value.get<std::string>() + "'" : value.dump();
    commit("INSERT OR REPLACE INTO prefs VALUES (" + quoted_key + ", " + literal + ")");
}

json state() {
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(smoke.renderer, &out_w, &out_h);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(smoke.renderer, &info);
    return {{"ok", true},
            {"frame", smoke.frame},
            {"renderer", info.name},
            {"output", {out_w, out_h}},
            {"image", {smoke.plane_w, smoke.plane_h}},
            {"text", {smoke.text_w, smoke.text_h}},
            {"music", smoke.music != nullptr && Mix_PlayingMusic() == 1},
            {"sound_bytes", smoke.click ? smoke.click->alen : 0},
            {"mixed_peak", smoke.mixed_peak},
            {"touch", {smoke.touch_x, smoke.touch_y}}};
}

json handle(const json& request) {
    std::string op = request.value("op", "");
    if (op == "state") return state();
    if (op == "prefs") return {{"ok", true}, {"prefs", prefs()}};
    if (op == "prefs_set") {
        if (!request.contains("key")) return {{"ok", false}, {"error", "prefs_set needs a key"}};
        setPref(request["key"].get<std::string>(),
                request.contains("int") ? request["int"] : request.value("text", json("")));
        return {{"ok", true}};
    }
    if (op == "sounds") {  // the click, as a button press would play it
        Mix_PlayChannel(-1, smoke.click, 0);
        return {{"ok", true}};
    }
    return {{"ok", false}, {"error", "unknown op: " + op}};
}

void frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION) {
            smoke.touch_x = static_cast<int>(e.tfinger.x * DESIGN_W + 0.5f);
            smoke.touch_y = static_cast<int>(e.tfinger.y * DESIGN_H + 0.5f);
        }
    }
    SDL_SetRenderDrawColor(smoke.renderer, 16, 49, 79, 255);
    SDL_RenderClear(smoke.renderer);
    SDL_Rect plane{(DESIGN_W - smoke.plane_w) / 2, 300, smoke.plane_w, smoke.plane_h};
    SDL_RenderCopy(smoke.renderer, smoke.plane, nullptr, &plane);
    SDL_Rect text{(DESIGN_W - smoke.text_w) / 2, 800, smoke.text_w, smoke.text_h};
    SDL_RenderCopy(smoke.renderer, smoke.text, nullptr, &text);
    // A bar that grows with the frames, so a still picture means a stuck loop.
    SDL_SetRenderDrawColor(smoke.renderer, 245, 184, 46, 255);
    SDL_Rect bar{0, DESIGN_H - 16, static_cast<int>(smoke.frame % 240 * DESIGN_W / 240), 16};
    SDL_RenderFillRect(smoke.renderer, &bar);
    SDL_RenderPresent(smoke.renderer);
    ++smoke.frame;
    if (smoke.frame == smoke.answer_at) {
        smoke.answer_at = -1;
        smoke.answer = json{{"ok", true}, {"frame", smoke.frame}}.dump();
        EM_ASM({ Module.aerolaneAnswer(UTF8ToString($0)); }, smoke.answer.c_str());
    }
}

SDL_Texture* texture(SDL_Surface* surface, int& w, int& h) {
    if (!surface) return nullptr;
    w = surface->w;
    h = surface->h;
    SDL_Texture* t = SDL_CreateTextureFromSurface(smoke.renderer, surface);
    SDL_FreeSurface(surface);
    return t;
}

}  // namespace

// The page's automation entry: one request line in, one answer line out, or "" when the
// answer comes after frames have run (through Module.aerolaneAnswer).
extern "C" EMSCRIPTEN_KEEPALIVE const char* aerolane_request(const char* line) {
    json request = json::parse(line, nullptr, false);
    if (request.is_discarded() || !request.is_object()) {
        smoke.answer = json{{"ok", false}, {"error", "not a JSON object"}}.dump();
    } else if (request.value("op", "") == "frames") {
        smoke.answer_at = smoke.frame + std::max(1, request.value("n", 1));
        return "";
    } else {
        smoke.answer = handle(request).dump();
    }
    return smoke.answer.c_str();
}

int main(int argc, char** argv) {
    std::string store = ":memory:";
    CLI::App options{"Aerolane toolchain check"};
    options.add_option("--store", store);
    options.add_option("--seed");
    options.add_option("--clock");
    options.add_flag("--automation");
    CLI11_PARSE(options, argc, argv);

    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    smoke.window =
        SDL_CreateWindow("Aerolane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, DESIGN_W,
                         DESIGN_H, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    smoke.renderer = SDL_CreateRenderer(smoke.window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_RenderSetLogicalSize(smoke.renderer, DESIGN_W, DESIGN_H);

    IMG_Init(IMG_INIT_PNG);
    smoke.plane = texture(IMG_Load("/assets/sprites/png/plane/role_big0_0.png"), smoke.plane_w,
                          smoke.plane_h);
    TTF_Init();
    if (TTF_Font* font = TTF_OpenFont(FONT, 64)) {
        smoke.text =
            texture(TTF_RenderUTF8_Blended(font, "开始游戏 Aerolane", {255, 255, 255, 255}),
                    smoke.text_w, smoke.text_h);
        TTF_CloseFont(font);
    }

    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        Mix_SetPostMix(measurePeak, nullptr);
        smoke.music = Mix_LoadMUS("/assets/audio/menu.ogg");
        smoke.click = Mix_LoadWAV("/assets/audio/click.ogg");
        if (smoke.music) Mix_PlayMusic(smoke.music, -1);
    }

    sqlite3_open(store.c_str(), &smoke.db);
    exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
    commit(
        "INSERT INTO prefs VALUES ('launches', 1) "
        "ON CONFLICT(key) DO UPDATE SET value = value + 1");
    spdlog::info("[smoke] image {}x{}, text {}x{}, music {}, store {}", smoke.plane_w,
                 smoke.plane_h, smoke.text_w, smoke.text_h, smoke.music != nullptr, store);

    EM_ASM({
        if (Module.aerolaneReady) Module.aerolaneReady();
    });
    emscripten_set_main_loop(frame, 0, 1);
}
