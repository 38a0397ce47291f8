#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/diagnostics/log.hpp"

// The warnings a test provokes on purpose, each named by a part of its line. Checked at the
// test's end: a warning that contains no declared part fails the test, and so does a declared
// part that no warning contains.
class ExpectedLog {
  public:
    void add(std::string part) { parts_.push_back(std::move(part)); }

    void check(const Log& log) const {
        const std::vector<std::string>& seen = log.firstWarnings();
        auto contains = [](const std::string& line, const std::string& part) {
            return line.find(part) != std::string::npos;
        };
        for (const std::string& line : seen)
            EXPECT_TRUE(std::any_of(parts_.begin(), parts_.end(),
                                    [&](const std::string& p) { return contains(line, p); }))
                << "unexpected warning: " << line;
        EXPECT_EQ(log.warningCount(), static_cast<long long>(seen.size()))
            << "more warnings than the log keeps word for word";
        for (const std::string& part : parts_)
            EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                                    [&](const std::string& line) { return contains(line, part); }))
                << "no warning with: " << part;
    }

  private:
    std::vector<std::string> parts_;
};
