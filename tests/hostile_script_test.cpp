#include <string>

#include "engine/core/bad_argument.hpp"
#include "flight_fixture.hpp"
#include "game/flight/bullet_role.hpp"

// Lines a hostile or careless script sends: each is answered with ok:false and an error that
// names what is wrong (a field with its range), nothing is cut to fit, and the session goes on.

namespace {

using nlohmann::json;

struct HostileLine {
    const char* name;
    std::string line;
    const char* error;  // a part of the answer's error
};

std::string nested(int depth) {
    return R"({"op":"call","target":"App.addMoney","args":)" + std::string(depth, '[') +
           std::string(depth, ']') + "}";
}

const std::string INT_MAX_TEXT = "2147483647";

const HostileLine LINES[] = {
    {"NotUtf8", "{\"op\":\"state\xff\"}", "not JSON"},
    {"LoneByte", "\xff", "not JSON"},
    // The echo of the line stops at 80 bytes, here inside a three-byte character.
    {"EchoCutsACharacter", std::string(79, ' ') + "\xe4\xbd\xa0" + "x", "not JSON"},
    // A lone surrogate is no character: refused, and the character after it kept in the echo.
    {"LoneHighSurrogate", R"({"op":"state","x":"\ud800y"})",
     R"(not JSON: {"op":"state","x":"\ud800y"})"},
    {"LoneLowSurrogate", R"({"op":"state","x":"\udc00"})", "not JSON"},
    {"NumberBeyondADouble", R"({"op":"seconds","s":1e400})", "a number is too large"},
    {"NestedDeep", nested(100000), "at most 64 levels deep"},
    {"EmptyLine", "", "an empty line holds no request"},
    {"BlankLine", " \t\r", "an empty line holds no request"},
    {"PathIndexNotANumber", R"({"op":"node","path":"UI_Plane.txt_value[x]"})", "bad node path"},
    {"PathIndexBeyondAnything",
     R"({"op":"node","path":"UI_Plane.txt_value[99999999999999999999]"})", "bad node path"},
    {"PathIndexNegative", R"({"op":"node","path":"UI_Plane.txt_value[-1]"})", "bad node path"},
    {"SecondsHang", R"({"op":"seconds","s":1e17})", R"("s" is a number from 0 to 86400)"},
    {"SecondsNegative", R"({"op":"seconds","s":-1})", R"("s" is a number from 0 to 86400)"},
    {"FramesHang", R"({"op":"frames","n":1000000000000})",
     R"("n" is an integer from 0 to 5184000)"},
    {"GoldBeyondInt", R"({"op":"call","target":"App.addMoney","args":[0,4294967396]})",
     "App.addMoney argument 2 must be an integer from -2147483648 to 2147483647"},
    {"PrefBeyondInt", R"({"op":"prefs_set","key":"total_gold","int":3000000000})",
     R"("int" must be an integer from -2147483648 to 2147483647)"},
    {"SeedNegative", R"({"op":"seed","value":-1})",
     R"("value" must be an integer from 0 to 4294967295)"},
    {"FloatBeyondAFloat", R"({"op":"pointer","phase":"down","x":1e300,"y":0})",
     R"("x" must be a number from)"},
    {"YearOfIntMin", R"({"op":"clock","local":"-2147483648-01-01 00:00:00"})",
     "the year 1900 to 9999"},
    {"ClockAdvancedPastAnyYear", R"({"op":"clock","advance":9223372036854775807})",
     R"("advance" is an integer from)"},
    {"StarsPastTheLast",
     R"({"op":"call","target":"App.getJsySkInfo","args":[0,0,)" + INT_MAX_TEXT + "]}",
     "a pilot has at most 15 stars"},
};

std::ostream& operator<<(std::ostream& os, const HostileLine& c) {
    return os << c.name;
}

class HostileScript : public GameTest, public ::testing::WithParamInterface<HostileLine> {};

TEST_P(HostileScript, IsRefusedWithItsReasonAndTheSessionGoesOn) {
    toMenu();
    const HostileLine& c = GetParam();
    json answer = session->handle(c.line);
    // What the front ends write: one line of valid UTF-8 JSON, whatever the request held.
    std::string written = answerLine(answer);
    json read_back = json::parse(written);
    EXPECT_EQ(written.find('\n'), std::string::npos);
    EXPECT_FALSE(read_back["ok"]) << written;
    EXPECT_NE(read_back["error"].get<std::string>().find(c.error), std::string::npos) << written;
    // A character cut by the echo is left out, never half written.
    if (c.line.find('\xff') == std::string::npos) {
        EXPECT_EQ(written.find("\xef\xbf\xbd"), std::string::npos) << written;
    }
    EXPECT_EQ(get("App.total_gold"), 2000);
    EXPECT_TRUE(sim({{"op", "frames"}, {"n", 1}})["ok"]);
}

INSTANTIATE_TEST_SUITE_P(Lines, HostileScript, ::testing::ValuesIn(LINES),
                         [](const auto& info) { return std::string(info.param.name); });

// Operations of a flight whose arguments, at the far end of an int, overflowed or hung.
class HostileFlightCall : public FlightTest {};

TEST_F(HostileFlightCall, ArgumentsPastWhatTheFlightTakesAreRefusedByName) {
    startFlight();
    const struct {
        const char* target;
        json args;
        const char* error;
    } cases[] = {
        {"UI_Game.addItem", {2147483647, 0, 0, 0}, "UI_Game.addItem: t_count is 0 to 100"},
        {"UI_Game.addItem", {-1, 0, 0, 0}, "UI_Game.addItem: t_count is 0 to 100"},
        {"UI_Game.super_move", {200, 2147483647}, "UI_Game.super_move: speed is 0 to 15"},
        {"UI_Game.super_move", {200, -2147483648LL}, "UI_Game.super_move: speed is 0 to 15"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + c.args.dump());
        json answer = session->handle(json{{"op", "call"}, {"target", c.target}, {"args", c.args}});
        EXPECT_FALSE(answer["ok"]);
        EXPECT_NE(answer.value("error", "").find(c.error), std::string::npos) << answer.dump();
    }
    BulletRole bullet;
    EXPECT_THROW(bullet.init(0, 2147483647), BadArgument);
    EXPECT_TRUE(sim({{"op", "frames"}, {"n", 1}})["ok"]);
}

}  // namespace
