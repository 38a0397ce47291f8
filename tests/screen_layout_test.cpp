#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "automation/sim_session.hpp"
#include "engine/scene/ui.hpp"
#include "game/core/ui_kit.hpp"
#include "tour_states.hpp"

// What a player sees on every screen and state of the screens tour, read from the draw list:
// texts stay on the screen and on the panel they sit on, no two texts overlap, and a popup
// hides what lies behind its panel.

using nlohmann::json;

namespace {

constexpr float SCREEN_W = 640, SCREEN_H = 1136;
// Glyph bounds touching by a pixel are not a collision a player sees.
constexpr float SLACK = 1.5f;
// A panel's rounded corners and soft rim let through what lies right at its edge.
constexpr float PANEL_RIM = 12;

struct Box {
    float x, y, w, h;
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    bool holds(const Box& b) const {
        return b.x >= x - SLACK && b.y >= y - SLACK && b.right() <= right() + SLACK &&
               b.bottom() <= bottom() + SLACK;
    }
    bool holdsPoint(float px, float py) const {
        return px >= x && px <= right() && py >= y && py <= bottom();
    }
    bool overlaps(const Box& b) const {
        return std::min(right(), b.right()) - std::max(x, b.x) > SLACK &&
               std::min(bottom(), b.bottom()) - std::max(y, b.y) > SLACK;
    }
    float area() const { return w * h; }
    Box inset(float by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
};

struct Drawn {
    std::string path, kind, name;
    Box rect;
    float alpha;
    bool covered;
    Box visible{};  // a sprite: what its art shows; a text: its box
    json layout;    // the rest of the draw list's entry
    bool seen() const { return !covered && alpha > 0.05f; }
    bool isText() const { return kind == "text"; }
    bool isSprite() const { return kind == "sprite"; }
    // Dialogs, cards and panels: the surfaces texts are laid out on.
    bool isPanel() const {
        return isSprite() &&
               (name.find("panel") != std::string::npos || name.find("card") != std::string::npos);
    }
    bool isVeil() const { return path.ends_with("/veil"); }
    bool isButton() const {
        return isSprite() && path.substr(path.rfind('/') + 1).starts_with("btn_");
    }
    bool under(const std::string& ancestor) const {
        return path.size() > ancestor.size() && path.starts_with(ancestor + "/");
    }
    std::string describe() const { return path + " \"" + name + "\""; }
};

using DrawnList = std::vector<Drawn>;

Box boxOf(const json& r) {
    return {r[0], r[1], r[2], r[3]};
}

DrawnList drawListOf(const TourState& state, const std::string& language) {
    HostOptions options;
    SimSession sim{options};
    sim.handle(json{{"op", "prefs_set"}, {"key", "opt_language"}, {"text", language}});
    sim.handle(json{{"op", "relaunch"}});
    for (const json& r : state.requests) {
        json answer = sim.handle(r);
        if (!answer.value("ok", false))
            ADD_FAILURE() << state.name << ": " << r.dump() << " -> " << answer.dump();
    }
    json answer = sim.handle(json{{"op", "draw_list"}});
    DrawnList out;
    for (const json& i : answer["items"]) {
        Box rect = boxOf(i["rect"]);
        const char* area = i["kind"] == "text" ? "box" : "visible";
        Box visible = i.contains(area) ? boxOf(i[area]) : rect;
        out.push_back({i["path"], i["kind"], i["name"].get<std::string>(), rect, i["alpha"],
                       i["covered"], visible, i});
    }
    return out;
}

// Every state of the tour in both languages ("menu/en"), each reached once from a fresh start
// and shared by the checks.
const std::vector<std::pair<std::string, DrawnList>>& tour() {
    static const auto lists = [] {
        std::vector<std::pair<std::string, DrawnList>> out;
        for (const TourState& s : tourStates())
            for (const char* language : {"zh", "en"})
                out.emplace_back(s.name + "/" + language, drawListOf(s, language));
        return out;
    }();
    return lists;
}

// The surface a text is laid out on: the last panel, or sprite of its own node's ancestors,
// drawn under its centre before it; the screen when there is none.
Box surfaceOf(const DrawnList& list, size_t text) {
    const Drawn& t = list[text];
    float cx = t.rect.x + t.rect.w / 2, cy = t.rect.y + t.rect.h / 2;
    for (size_t i = text; i-- > 0;) {
        const Drawn& d = list[i];
        if (!d.isSprite() || !d.seen() || !d.rect.holdsPoint(cx, cy)) continue;
        if (d.isPanel() || t.under(d.path)) return d.visible;
    }
    return {0, 0, SCREEN_W, SCREEN_H};
}

// The panel of the popup a veil opens: the largest sprite drawn after it in the same overlay.
const Drawn* popupPanel(const DrawnList& list, size_t veil) {
    std::string overlay = list[veil].path.substr(0, list[veil].path.rfind('/'));
    const Drawn* best = nullptr;
    for (size_t i = veil + 1; i < list.size(); ++i)
        if (list[i].isSprite() && list[i].under(overlay) &&
            (!best || list[i].rect.area() > best->rect.area()))
            best = &list[i];
    return best;
}

}  // namespace

TEST(ScreenLayout, TextsStayOnTheScreenAndOnThePanelTheySitOn) {
    const Box screen{0, 0, SCREEN_W, SCREEN_H};
    for (const auto& [state, list] : tour())
        for (size_t i = 0; i < list.size(); ++i) {
            const Drawn& t = list[i];
            if (!t.isText() || !t.seen()) continue;
            EXPECT_TRUE(screen.holds(t.rect)) << state << ": " << t.describe() << " runs off";
            EXPECT_TRUE(surfaceOf(list, i).holds(t.rect))
                << state << ": " << t.describe() << " runs over the edge of what it sits on";
        }
}

// Every text lies in its box, one a player reads is at least the readable size, and none is
// cut short: a text that needs more room than its box holds says so here.
TEST(ScreenLayout, TextsFitTheirBoxesAtAReadableSize) {
    for (const auto& [state, list] : tour())
        for (const Drawn& t : list) {
            if (!t.isText() || !t.seen() || !t.layout.contains("size")) continue;
            // The dark rim around the glyphs may reach past the box by its width.
            Box box = t.visible.inset(-t.layout["size"].get<float>() / 12);
            EXPECT_TRUE(box.holds(t.rect)) << state << ": " << t.describe()
                                           << " runs out of its box " << t.layout["box"].dump();
            EXPECT_GE(t.layout["size"].get<float>(), Text::READABLE_SIZE - 0.5f)
                << state << ": " << t.describe() << " is too small to read";
            EXPECT_LE(t.layout["lines"], t.layout["max_lines"]) << state << ": " << t.describe();
            EXPECT_FALSE(t.layout["cut"].get<bool>())
                << state << ": " << t.describe() << " is cut short in its box "
                << t.layout["box"].dump();
        }
}

// A finger is about 72 design pixels across: every button takes a touch over at least that,
// and its middle is its own, not another button's.
TEST(ScreenLayout, EveryButtonIsBigEnoughToTap) {
    for (const auto& [state, list] : tour()) {
        std::vector<const Drawn*> buttons;
        for (const Drawn& d : list)
            if (d.isVeil() && d.seen())
                buttons.clear();  // what lies under a veil takes no touch
            else if (d.layout.contains("touch") && d.seen() &&
                     d.layout["interactable"].get<bool>() &&
                     (buttons.empty() || buttons.back()->layout["touch"] != d.layout["touch"]))
                buttons.push_back(&d);
        for (size_t i = 0; i < buttons.size(); ++i) {
            Box touch = boxOf(buttons[i]->layout["touch"]);
            EXPECT_TRUE(touch.w >= kit::FINGER - SLACK && touch.h >= kit::FINGER - SLACK)
                << state << ": " << buttons[i]->describe() << " takes touches over only " << touch.w
                << " x " << touch.h;
            float cx = touch.x + touch.w / 2, cy = touch.y + touch.h / 2;
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(boxOf(buttons[j]->layout["touch"]).holdsPoint(cx, cy))
                    << state << ": " << buttons[j]->describe() << " takes the touches meant for "
                    << buttons[i]->describe();
        }
    }
}

// Texts under a popup's veil are dimmed behind its panel: they only meet each other.
TEST(ScreenLayout, NoTwoTextsOverlap) {
    for (const auto& [state, list] : tour()) {
        std::vector<int> layer(list.size(), 0);
        for (size_t i = 1; i < list.size(); ++i)
            layer[i] = layer[i - 1] + (list[i].isVeil() && list[i].seen() ? 1 : 0);
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = i + 1; j < list.size(); ++j) {
                const Drawn &a = list[i], &b = list[j];
                if (a.isText() && b.isText() && a.seen() && b.seen() && layer[i] == layer[j]) {
                    EXPECT_FALSE(a.rect.overlaps(b.rect))
                        << state << ": " << a.describe() << " and " << b.describe();
                }
            }
    }
}

TEST(ScreenLayout, PopupsDimTheScreenAndHideWhatIsBehindTheirPanel) {
    int popups = 0;
    for (const auto& [state, list] : tour())
        for (size_t v = 0; v < list.size(); ++v) {
            if (!list[v].isVeil() || list[v].covered) continue;
            ++popups;
            EXPECT_GE(list[v].alpha, 0.5f) << state << ": the veil barely dims the screen";
            const Drawn* panel = popupPanel(list, v);
            ASSERT_TRUE(panel) << state << ": a veil with no popup on it";
            for (size_t i = 0; i < v; ++i)
                if (panel->rect.inset(PANEL_RIM).holds(list[i].rect)) {
                    EXPECT_TRUE(list[i].covered || list[i].alpha <= 0.05f)
                        << state << ": " << list[i].describe() << " shows through "
                        << panel->describe();
                }
            // Stacked dialogs close one at a time: only the top one offers its close button.
            for (size_t i = 0; i < v; ++i)
                EXPECT_FALSE(list[i].path.ends_with("/btn_close") && list[i].seen())
                    << state << ": a second close button " << list[i].describe();
        }
    EXPECT_GT(popups, 5) << "the tour opens the game's popups";
}

// A popup's button lies on a panel or off them all, never across a panel's edge; the close
// button sits on the corner.
TEST(ScreenLayout, NoPopupButtonHangsOverAPanelsEdge) {
    for (const auto& [state, list] : tour())
        for (size_t v = 0; v < list.size(); ++v) {
            if (!list[v].isVeil() || list[v].covered) continue;
            std::string overlay = list[v].path.substr(0, list[v].path.rfind('/'));
            std::vector<const Drawn*> panels;
            for (size_t i = v + 1; i < list.size(); ++i)
                if (list[i].isPanel() && list[i].seen() && list[i].under(overlay))
                    panels.push_back(&list[i]);
            for (size_t i = v + 1; i < list.size(); ++i) {
                const Drawn& b = list[i];
                if (!b.isButton() || !b.seen() || !b.under(overlay) ||
                    b.path.ends_with("/btn_close"))
                    continue;
                auto on = [&b](const Drawn* p) { return p->rect.holds(b.rect); };
                auto across = [&b](const Drawn* p) { return p->rect.overlaps(b.rect); };
                if (std::none_of(panels.begin(), panels.end(), on)) {
                    auto edge = std::find_if(panels.begin(), panels.end(), across);
                    EXPECT_TRUE(edge == panels.end())
                        << state << ": " << b.describe() << " hangs over the edge of "
                        << (*edge)->describe();
                }
            }
        }
}
