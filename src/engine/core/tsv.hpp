#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The catalogs' format: one record per line, fields split by tabs, '\r' tolerated, empty lines
// and '#' comment lines skipped; a tab that ends a line starts no field. `each` gets the fields
// and returns an error text (empty when the line is fine); the first error is returned with its
// line number.
inline std::string parseTsv(
    const std::string& text, bool has_header,
    const std::function<std::string(const std::vector<std::string>&)>& each) {
    std::vector<std::string> fields;
    int number = 0;
    for (size_t at = 0; at < text.size();) {
        size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line(text.data() + at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if ((has_header && number == 1) || line.empty() || line[0] == '#') continue;
        // The fields' strings are kept from line to line: a catalog's lines are alike.
        size_t count = 0;
        for (size_t from = 0; from < line.size(); ++count) {
            size_t tab = std::min(line.find('\t', from), line.size());
            if (count < fields.size())
                fields[count].assign(line.substr(from, tab - from));
            else
                fields.emplace_back(line.substr(from, tab - from));
            from = tab + 1;
        }
        fields.resize(count);
        std::string err = each(fields);
        if (!err.empty()) return "line " + std::to_string(number) + ": " + err;
    }
    return {};
}
