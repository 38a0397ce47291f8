#include <gtest/gtest.h>

#include "autopilot.hpp"

// The balance figures' careers: a new player's hours on one store, with and without claiming.
TEST(Career, OnlyAClaimingPlayerIsPaidByTheGoals) {
    AutopilotOptions options;
    options.seed = 3;
    CareerOptions career;
    career.hours = 1;
    career.careers = 1;
    auto plain = runCareers(career, options);
    career.claim = true;
    auto claiming = runCareers(career, options);
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(plain[0].size(), 1u);
    EXPECT_GT(plain[0][0].flights, 20) << "an hour of flights";
    EXPECT_GT(plain[0][0].flight_gold, 0);
    EXPECT_EQ(plain[0][0].claim_gold, 0);
    EXPECT_EQ(plain[0][0].claim_diamonds, 0);
    EXPECT_GT(claiming[0][0].claim_gold, 0);
    EXPECT_GT(claiming[0][0].claim_diamonds, 0) << "the welcome gift's";
}
