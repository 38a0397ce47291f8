#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "game_fixture.hpp"

// Where a bad request ends and a bug begins: an operation that refuses the script's argument
// answers ok:false; an index out of range inside the game is no answer at all.
class AutomationErrorsTest : public GameTest {};

using nlohmann::json;

TEST_F(AutomationErrorsTest, ARefusedArgumentIsAnAnswerAndABugIsNot) {
    toMenu();
    auto refused =
        session->handle(json{{"op", "call"}, {"target", "UI_BuySell.init"}, {"args", {0, 9}}});
    EXPECT_FALSE(refused["ok"]);
    EXPECT_NE(refused["error"].get<std::string>().find("UI_BuySell.init"), std::string::npos);
    EXPECT_THROW(
        session->handle(json{{"op", "call"}, {"target", "App.addItem"}, {"args", {99, 1}}}),
        std::out_of_range);
}

TEST(AutomationProcess, AProgrammingErrorEndsTheScriptWithItsMessage) {
    auto dir = std::filesystem::path(::testing::TempDir());
    auto script = dir / "aerolane_bug_script.jsonl", out = dir / "aerolane_bug_out.txt";
    std::ofstream(script) << R"({"op":"frames","n":70})"
                             "\n"
                          << R"({"op":"call","target":"App.addItem","args":[99,1]})"
                             "\n"
                          << R"({"op":"frames","n":1})"
                             "\n";
    std::string cmd = std::string("'") + AEROLANE_SIM_PATH + "' script < '" + script.string() +
                      "' > '" + out.string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGABRT);  // the shell's word for "aborted"
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find(R"({"frame":70,"ok":true})"), std::string::npos) << text;
    EXPECT_NE(text.find("programming error: array::at"), std::string::npos) << text;
    EXPECT_EQ(text.find(R"("frame":71)"), std::string::npos) << text;
#ifdef __SANITIZE_ADDRESS__
    // Nothing was unwound on the way out: the trace goes down to the throw.
    EXPECT_NE(text.find("App::addItem"), std::string::npos) << text;
#endif
}
