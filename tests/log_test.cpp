#include <gtest/gtest.h>

#include "engine/diagnostics/log.hpp"

TEST(Log, KeepsLinesOnlyOnceAskedAndAlwaysCountsWarnings) {
    Log log;
    log.info("before");
    log.warn("w0");
    EXPECT_TRUE(log.take().empty());
    log.keepLines();
    log.info("kept");
    // Appended, not "w" + text: GCC 12 at -O3 reports a false overlap (-Wrestrict) there.
    for (size_t i = 1; i <= Log::FIRST_WARNINGS; ++i)
        log.warn(std::string("w").append(std::to_string(i)));
    auto lines = log.take();
    ASSERT_EQ(lines.size(), Log::FIRST_WARNINGS + 1);
    EXPECT_EQ(lines.front(), "kept");
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(log.warningCount(), static_cast<long long>(Log::FIRST_WARNINGS) + 1);
    ASSERT_EQ(log.firstWarnings().size(), Log::FIRST_WARNINGS);
    EXPECT_EQ(log.firstWarnings().front(), "w0");
}
