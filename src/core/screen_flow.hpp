#pragma once

#include "platform/node.hpp"

// The second half of every screen hand-over: show the target screen (or overlay) and let its
// controller redraw itself from global state.
template <class Controller>
Controller& openScreen(Node* screen) {
    screen->setShown(true);
    Controller& c = *screen->get<Controller>();
    c.init();
    return c;
}
