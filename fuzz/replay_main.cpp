// Without libFuzzer (a gcc build): runs a target once on each file given, as libFuzzer does with
// file arguments, so that the fixed cases in fuzz/regressions run in every build of the tests.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static void runFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::printf("running %s (%zu bytes)\n", file.c_str(), bytes.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

int main(int argc, char** argv) {
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path arg = argv[i];
        if (!std::filesystem::is_directory(arg)) {
            runFile(arg);
            ++files;
            continue;
        }
        for (auto& entry : std::filesystem::directory_iterator(arg))
            if (entry.is_regular_file()) {
                runFile(entry.path());
                ++files;
            }
    }
    std::printf("%d inputs ran clean\n", files);
    return 0;
}
