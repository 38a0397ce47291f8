#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.hpp"
#include "game/core/strings.hpp"

// Small builders for screen layouts, so that every screen shares one look. Positions are local
// design units (origin at the parent's centre, y up); a zero size takes the sprite's own.
namespace kit {

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color GOLD{1.f, 0.85f, 0.25f, 1};
inline constexpr Color CYAN{0.45f, 0.9f, 1.f, 1};
inline constexpr Color DIM_TEXT{0.75f, 0.8f, 0.9f, 1};
// Every panel's title.
inline constexpr Color TITLE = GOLD;

Node& group(Node& parent, const std::string& name, Vec2 pos = {});
Node& image(Node& parent, const std::string& name, const std::string& sprite, Vec2 pos,
            Vec2 size = {});
Node& text(Node& parent, const std::string& name, const std::string& str, Vec2 pos,
           int font_size = 28, Color color = WHITE, Vec2 box = {400, 50});
// A text showing a string-table entry, in the language of the moment.
Node& text(Node& parent, const std::string& name, Say say, Vec2 pos, int font_size = 28,
           Color color = WHITE, Vec2 box = {400, 50});
// A line telling the player what the screen waits for, on a dark plate so that it reads over
// whatever lies under it; hidden until there is something to say.
Node& waitLine(Node& parent, const std::string& name, Vec2 pos);
// The soft click every kit button makes when pressed (while sound is on).
void setClickSound(AudioSource* source);
// The top bar, in the same place on every screen: the back button (on the menu, settings) at
// the left, then the gold and the diamonds.
inline constexpr Vec2 BACK_AT{-270, 520};
inline constexpr Vec2 BACK_SIZE{70, 70};
inline constexpr Vec2 GOLD_BAR{-80, 520};
inline constexpr Vec2 DIAMOND_BAR{180, 520};

// The least a button takes touches over, whatever its art: about 44 pt on a phone.
inline constexpr float FINGER = 72;
// A button drawn with a sprite and an optional label on top (child "label").
Node& button(Node& parent, const std::string& name, const std::string& sprite, Vec2 pos,
             std::function<void()> on_click, const std::string& label = {}, Vec2 size = {},
             int font_size = 30);
Node& button(Node& parent, const std::string& name, const std::string& sprite, Vec2 pos,
             std::function<void()> on_click, Say label, Vec2 size = {}, int font_size = 30);
// A new label for a kit button whose art changes with what it does: no art carries its words.
void relabel(Node& button, Say label);
// Moves a button's label into part of its art: `box` centred at `at` on the button.
void placeLabel(Node& button, Vec2 at, Vec2 box);
// A full-screen dark veil that swallows touches, for overlays and dialogs.
Node& veil(Node& parent, float alpha = 0.6f);
// A screen or overlay root: a full-screen node of its own.
Node& screen(Node& parent, const std::string& name);
// A currency pill (icon, amount text "txt", optional "+" button calling on_plus).
Node& currency(Node& parent, const std::string& name, int kind, Vec2 pos,
               std::function<void()> on_plus);

// The text of a UI text node, or of its child at `child` when given; nothing for a node
// that is missing or shows no text.
void setText(Node* node, const std::string& str, const char* child = nullptr);

}  // namespace kit
