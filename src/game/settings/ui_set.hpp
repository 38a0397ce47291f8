#pragma once

#include <functional>
#include <string>

#include "game/core/app.hpp"
#include "game/core/screen.hpp"

class Node;

// The settings overlay: sound on or off, the ways to the options and the records, and the
// progress carried to another device in one file.
class UI_Set : public ScreenController {
  public:
    // The file export writes and import reads: beside the store (the host sets it; empty for
    // a store in memory, which has no folder).
    static inline std::string progress_file;
    // Where the player cannot reach the game's folder (the browser): the exported file is
    // handed over (a download), and the file to import is picked by the player, who then calls
    // importFrom. Unset, the file beside the store is used both ways.
    static inline std::function<void(const std::string& file)> hand_over;
    static inline std::function<void()> pick_import;

    Node* btn_on = nullptr;
    Node* btn_off = nullptr;
    Node* btn_undo_import = nullptr;

    void init() override;
    void dealSound();
    // The undo button can be pressed while an import's replaced progress is kept.
    void dealUndo();
    void btnSet(int index);
    void btnRecords();
    void btnExport();
    void btnImport();
    void btnUndoImport();
    // Checks the file and asks the player before it replaces the progress.
    static void importFrom(const std::string& file);
    // Replaces the progress with a file's keys, as the player confirmed.
    static void importNow(const App::SavedKeys& keys);
};
