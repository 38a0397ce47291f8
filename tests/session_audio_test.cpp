#include <gtest/gtest.h>

#include <algorithm>

#include "automation/sim_session.hpp"

namespace {

// A front end's sound backend that only notes what it is asked to ready.
class ReadyingAudio : public AudioBackend {
  public:
    void play(AudioSource&) override {}
    void stop(AudioSource&) override {}
    void setMix(float, float) override {}
    void prepare(const AudioSource& s) override { prepared.push_back(s.clip); }
    std::vector<std::string> prepared;
};

}  // namespace

// Behind a script session (the page and the desktop under automation) the front end's own
// backend readies the flight's sounds as the flight starts, as it does without one: otherwise
// the first pickup decodes its sound in the middle of play.
TEST(SessionAudio, TheFrontEndsBackendReadiesTheFlightsSounds) {
    ReadyingAudio* front = nullptr;
    SimSession session(HostOptions{}, [&front] {
        Engine::Backends b;
        auto audio = std::make_unique<ReadyingAudio>();
        front = audio.get();
        b.audio = std::move(audio);
        return b;
    });
    for (const char* line :
         {R"({"op":"seconds","s":1.1})", R"({"op":"call","target":"UI_Menu.btnPress","args":[10]})",
          R"({"op":"call","target":"UI_Ready.btnFight"})"})
        ASSERT_TRUE(session.handle(std::string(line))["ok"]) << line;
    ASSERT_NE(front, nullptr);
    for (const char* clip : {"get_coin", "mon_die", "get_item"})
        EXPECT_NE(std::find(front->prepared.begin(), front->prepared.end(), clip),
                  front->prepared.end())
            << clip;
}
