#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

// Durations of the named animation clips, read from a catalog file.
class ClipCatalog {
  public:
    // Lines "name<TAB>seconds<TAB>loops" (loops 0 or 1); '#' starts a comment line.
    // Returns an error text for the first bad line, empty when the text is clean.
    std::string parse(const std::string& text);
    void add(const std::string& name, float seconds, bool loops);
    std::optional<float> duration(const std::string& name) const;
    bool loopsByDefault(const std::string& name) const;

  private:
    struct Clip {
        float seconds;
        bool loops;
    };
    std::map<std::string, Clip> clips_;
};

// Our stand-in for skeletal animation: plays one named clip at a time and reports "complete"
// with the clip's name at the end of each play (and of each loop).
struct Animator {
    std::string clip;
    float time = 0;
    float duration = 0;
    bool loop = false;
    bool playing = false;
    // One handler per animator: subscribing again replaces it, so each completion calls
    // the handler exactly once.
    std::function<void(const std::string& clip)> on_complete;

    // Plays `name` from its start. A clip missing from the catalog completes on the next
    // update, so nothing waits on it forever.
    void play(const std::string& name, bool looping);
    // Plays with the loop setting stored in the catalog for the clip.
    void playDefault(const std::string& name);
    void subscribe(std::function<void(const std::string&)> handler) {
        on_complete = std::move(handler);
    }
    float progress() const { return duration > 0 ? time / duration : 1.f; }
};
