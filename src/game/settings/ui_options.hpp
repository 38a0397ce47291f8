#pragma once

#include "engine/scene/component.hpp"

class Node;

// The options panel of the settings overlay: the two volumes, fewer flashes, left-handed
// buttons, vibration and the language.
class UI_Options : public Component {
  public:
    enum Switch { REDUCE_FLASH, LEFT_HANDED, VIBRATE, SWITCHES };
    Node* btn_switch[SWITCHES] = {};
    Node* btn_language = nullptr;

    void open();
    void close();
    void btnSwitch(int which);
    void btnLanguage();
    void refresh();
};

// The panel, an overlay "ui_options" of its own over the settings one, hidden until opened.
Node& buildOptions(Node& root);
