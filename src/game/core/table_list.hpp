#pragma once

#include <iterator>
#include <optional>
#include <string_view>

#include "game/core/cells.hpp"

// The ten tables as the loader, the table check and automation walk them, all from the one list
// in cells.hpp.
inline constexpr TableId ALL_TABLES[] = {
#define AEROLANE_TABLE_VALUE(field, file) TableId::field,
    AEROLANE_TABLES(AEROLANE_TABLE_VALUE)
#undef AEROLANE_TABLE_VALUE
};
inline constexpr int TABLE_COUNT = static_cast<int>(std::size(ALL_TABLES));

inline constexpr const char* TABLE_FILES[] = {
#define AEROLANE_TABLE_FILE(field, file) file,
    AEROLANE_TABLES(AEROLANE_TABLE_FILE)
#undef AEROLANE_TABLE_FILE
};

// The App field of each table, which is also its name in automation ("plane_data").
inline constexpr const char* TABLE_FIELDS[] = {
#define AEROLANE_TABLE_NAME(field, file) #field,
    AEROLANE_TABLES(AEROLANE_TABLE_NAME)
#undef AEROLANE_TABLE_NAME
};

inline const char* tableFile(TableId id) {
    return TABLE_FILES[static_cast<int>(id)];
}

inline std::optional<TableId> tableNamed(std::string_view field) {
    for (TableId id : ALL_TABLES)
        if (field == TABLE_FIELDS[static_cast<int>(id)]) return id;
    return std::nullopt;
}
