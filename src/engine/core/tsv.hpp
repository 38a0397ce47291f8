#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

// The catalogs' format: one record per line, fields split by tabs, '\r' tolerated, empty lines
// and '#' comment lines skipped. `each` gets the fields and returns an error text (empty when
// the line is fine); the first error is returned with its line number.
inline std::string parseTsv(
    const std::string& text, bool has_header,
    const std::function<std::string(const std::vector<std::string>&)>& each) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if ((has_header && number == 1) || line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
        std::string err = each(fields);
        if (!err.empty()) return "line " + std::to_string(number) + ": " + err;
    }
    return {};
}
