#include "level_cap.hpp"

#include "engine/core/data_error.hpp"
#include "engine/platform/files.hpp"
#include "game/core/table.hpp"
#include "game/core/table_list.hpp"
#include "host/host.hpp"

std::string levelCapProblem(const std::string& data_dir, int plane, int shown_level) {
    const char* file = tableFile(TableId::plane_data);
    auto text = Files::readNow((data_dir.empty() ? defaultDataDir() : data_dir) + "/" + file);
    if (!text) return {};
    int cap = 0;
    try {
        cap = Table::parse(file, *text).cellInt(cells::plane::level_cap, plane);
    } catch (const DataError&) {
        return {};
    }
    if (shown_level <= cap) return {};
    return "--level " + std::to_string(shown_level) + " is past plane " + std::to_string(plane) +
           "'s cap: it has levels 1 to " + std::to_string(cap);
}
