#include "game/core/art_wait.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"

std::function<std::optional<int>()> ArtWait::arriving;

std::optional<int> ArtWait::share() {
    return arriving ? arriving() : std::nullopt;
}

void ArtWait::open(Node& from, Node& line, Target target) {
    std::optional<int> in_so_far = share();
    line.setShown(in_so_far.has_value());
    if (in_so_far) {
        strings::say(line, {target.line_key, {std::to_string(*in_so_far)}});
        waiting_ = target;
        return;
    }
    waiting_.reset();
    if (target.covers) from.setShown(false);
    App::open(target.screen);
}

void ArtWait::cancel(Node& line) {
    waiting_.reset();
    line.setShown(false);
}
