#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "game/core/app.hpp"

class Node;

// The question before an import replaces the progress: the file's gold, diamonds, planes and
// best distance beside the player's own, and that the replaced progress is kept for an undo.
class UI_Import : public Component {
  public:
    static constexpr int ROWS = 4;  // gold, diamonds, planes, best distance
    Node* txt_now[ROWS] = {};
    Node* txt_file[ROWS] = {};

    // Shows the question for a progress file's keys, read and checked. They are held here: the
    // file itself may be gone by the answer (the browser's picked file is).
    void ask(App::SavedKeys keys);
    void btnCancel();
    void btnConfirm();

  private:
    App::SavedKeys keys_;
};

// The overlay "ui_import", over the settings, hidden until asked.
Node& buildImport(Node& root);
