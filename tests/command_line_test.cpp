#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Command lines that are wrong or meet a hostile machine: each ends with a clear message and a
// non-zero exit, never a crash, a hang or a word of success, and leaves nothing behind.

namespace {

namespace fs = std::filesystem;

struct CommandCase {
    const char* name;
    const char* program;      // AEROLANE_SIM_PATH or AEROLANE_DESKTOP_PATH
    std::string args;         // "{dir}" is the case's own folder
    const char* message;      // a part of what the command prints
    std::string prefix = "";  // shell words before the command: limits, a timeout
    int status = -1;          // the exact exit status, when it matters; else any but 0
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string expand(std::string text, const std::string& dir) {
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
    return text;
}

const std::string AUTOPILOT = " autopilot --flights 1 --max-seconds 5 ";

std::vector<CommandCase> cases() {
    std::vector<CommandCase> out = {
        {"ProfileMissing", AEROLANE_SIM_PATH, AUTOPILOT + "--profile {dir}/none.db",
         "--profile: {dir}/none.db does not exist", "", 2},
        {"ProfileAFolder", AEROLANE_SIM_PATH, AUTOPILOT + "--profile {dir}", "is not a file", "",
         2},
        {"ProfileNotAStore", AEROLANE_SIM_PATH, AUTOPILOT + "--profile {dir}/notes.txt",
         "cannot be read as a store of the game", "", 2},
        {"ProfileAnotherProgramsDatabase", AEROLANE_SIM_PATH,
         AUTOPILOT + "--profile {dir}/contacts.db", "is not a store of the game", "", 2},
        {"JobsPastTheFileLimit", AEROLANE_SIM_PATH,
         " autopilot --max-seconds 5 --flights 100 --jobs 100", "Too many open files (fewer --jobs",
         "ulimit -n 24; ", 1},
        {"ReportInAMissingFolder", AEROLANE_SIM_PATH, AUTOPILOT + "--report {dir}/no/r.html",
         "cannot write the report", "", 2},
        {"ReportOnAFolder", AEROLANE_SIM_PATH, AUTOPILOT + "--report {dir}", "Is a directory", "",
         2},
        {"ReportOnAFullDisk", AEROLANE_SIM_PATH, AUTOPILOT + "--report /dev/full",
         "could not be written whole", "", 2},
        {"NoFlights", AEROLANE_SIM_PATH, AUTOPILOT + "--flights 0",
         "--flights: Value 0 not in range 1 to 1000000"},
        {"PilotsNotNumbers", AEROLANE_SIM_PATH, AUTOPILOT + "--pilots a,0,0,0,0,0",
         "--pilots takes six whole numbers from 0 to 15", "", 2},
        {"SevenPilots", AEROLANE_SIM_PATH, AUTOPILOT + "--pilots 1,1,1,1,1,1,1",
         "--pilots takes six whole numbers", "", 2},
        {"ItemsNegative", AEROLANE_SIM_PATH, AUTOPILOT + "--items 0,0,-1,0,0,0",
         "--items takes six whole numbers from 0 to 999", "", 2},
        {"MaxSecondsNan", AEROLANE_SIM_PATH, AUTOPILOT + "--max-seconds nan",
         "--max-seconds: takes seconds from 1 to 86400"},
        {"LevelPastTheArt", AEROLANE_SIM_PATH, AUTOPILOT + "--level 81",
         "--level: Value 81 not in range 1 to 80"},
        {"LevelPastThePlanesCap", AEROLANE_SIM_PATH, AUTOPILOT + "--plane 0,4 --level 41",
         "--level 41 is past plane 0's cap: it has levels 1 to 40", "", 2},
        {"ClockYearOfIntMin", AEROLANE_SIM_PATH, " script --clock '-2147483648-01-01 00:00:00'",
         "the year 1900 to 9999"},
        {"ClockNotADate", AEROLANE_SIM_PATH, " script --clock tomorrow",
         "--clock: takes \"YYYY-MM-DD HH:MM:SS\""},
    };
#ifdef AEROLANE_DESKTOP_PATH
    // Each would have played on the player's own store, or run for days.
    for (const char* frames : {"0", "-5", "99999999999"})
        out.push_back({"BenchFrames", AEROLANE_DESKTOP_PATH,
                       std::string(" --bench-frames ") + frames, "--bench-frames: Value", ""});
    out.push_back({"FramesNegative", AEROLANE_DESKTOP_PATH, " --frames -3",
                   "--frames: Value -3 not in range"});
    out.push_back({"FramesAlone", AEROLANE_DESKTOP_PATH, " --frames 30",
                   "--frames runs frames after --script or before --screenshot", "", 2});
    out.push_back({"SoakSecondsNotANumber", AEROLANE_DESKTOP_PATH, " --soak-seconds 5x",
                   "--soak-seconds: takes seconds from 1 to 604800"});
    // A benchmark stops when told to, and says how far it got.
    out.push_back({"BenchStoppedBySigterm", AEROLANE_DESKTOP_PATH, " --bench-frames 100000",
                   "stopped after", "timeout --preserve-status -k 20 -s TERM 3 ", 1});
    // A player's start refused by its store: said on stderr (and in a window where there is a
    // display), and the game ends at once.
    out.push_back({"PlayOnAFolderAsTheStore", AEROLANE_DESKTOP_PATH, " --store '{dir}'",
                   "is a folder, not a store file", "timeout -k 5 20 ", 2});
#endif
    return out;
}

std::string caseName(const ::testing::TestParamInfo<CommandCase>& info) {
    return std::string(info.param.name) + "_" + std::to_string(info.index);
}

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, EndsWithAClearMessageAndLeavesNothing) {
    const CommandCase& c = GetParam();
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::path dir =
        fs::path(::testing::TempDir()) / ("aerolane_cli_" + test.substr(test.find('/') + 1));
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    fs::create_directories(dir / "tmp");
    std::ofstream(dir / "notes.txt") << "not a store\n";
    sqlite3* db = nullptr;
    sqlite3_open((dir / "contacts.db").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE contacts (name TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // The player's own store and temporary files would land in the case's folder.
    std::string env = "export HOME='" + (dir / "home").string() + "' XDG_DATA_HOME= TMPDIR='" +
                      (dir / "tmp").string() + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy; ";
    std::string cmd = "sh -c \"" + env + c.prefix + "'" + c.program + "'" +
                      expand(c.args, dir.string()) + "\" > '" + (dir / "out.txt").string() +
                      "' 2>&1";
    int status = std::system(cmd.c_str());
    std::string out = slurp(dir / "out.txt");
    ASSERT_TRUE(WIFEXITED(status)) << out;
    if (c.status >= 0)
        EXPECT_EQ(WEXITSTATUS(status), c.status) << out;
    else
        EXPECT_NE(WEXITSTATUS(status), 0) << out;
    EXPECT_LT(WEXITSTATUS(status), 128) << out;  // no signal, no abort
    EXPECT_NE(out.find(expand(c.message, dir.string())), std::string::npos) << out;
    EXPECT_EQ(out.find("report written"), std::string::npos) << out;
    EXPECT_LT(out.size(), 2000u) << out;  // a message, not a 309-digit bound
    EXPECT_TRUE(fs::is_empty(dir / "home")) << "something was saved in the player's folder";
    EXPECT_TRUE(fs::is_empty(dir / "tmp")) << "a temporary copy was left behind";
}

INSTANTIATE_TEST_SUITE_P(Hostile, CommandLine, ::testing::ValuesIn(cases()), caseName);

}  // namespace
