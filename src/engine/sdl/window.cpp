#include "engine/sdl/window.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "engine/platform/files.hpp"

// Without a remembered size: most of the display's height, in the design's proportions.
static void defaultSize(int& w, int& h) {
    SDL_DisplayMode mode;
    int display_h = SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h : 900;
    h = std::max(480, static_cast<int>(display_h * 0.88f));
    w = static_cast<int>(h * DESIGN_W / DESIGN_H);
}

static bool rememberedSize(const std::string& file, int& w, int& h) {
    if (file.empty()) return false;
    auto text = Files::readNow(file);
    int rw = 0, rh = 0;
    if (!text || std::sscanf(text->c_str(), "%d %d", &rw, &rh) != 2) return false;
    if (rw < 160 || rh < 240 || rw > 16384 || rh > 16384) return false;
    w = rw;
    h = rh;
    return true;
}

Window::Window(const Options& o) : size_file_(o.size_file) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    int w = 0, h = 0;
    if (!rememberedSize(size_file_, w, h)) defaultSize(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ =
        SDL_CreateWindow("Aerolane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 160, 284);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    }
}

Window::~Window() {
    rememberSize();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

View Window::view() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return View::fit(w, h);
}

Vec2 Window::screenFromWindow(float x, float y) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    float sx = ww > 0 ? static_cast<float>(ow) / ww : 1,
          sy = wh > 0 ? static_cast<float>(oh) / wh : 1;
    return view().toScreen(x * sx, y * sy);
}

Vec2 Window::screenFromTouch(float fx, float fy) const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return view().toScreen(fx * ow, fy * oh);
}

void Window::toggleFullscreen() {
    bool on = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, on ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::clear() const {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    View v = view();
    SDL_FRect screen{v.ox, v.oy, DESIGN_W * v.k, DESIGN_H * v.k};
    SDL_SetRenderDrawColor(renderer_, 18, 32, 58, 255);
    SDL_RenderFillRectF(renderer_, &screen);
}

void Window::rememberSize() const {
    if (size_file_.empty() || !window_) return;
    // A fullscreen size is the display's, not a choice of window.
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    std::ofstream(size_file_) << w << " " << h << "\n";
}
