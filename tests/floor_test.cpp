#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/math.hpp"

// The packed floors give what the one-at-a-time floor gives, on the values where a floor goes
// wrong: negatives just under a whole number, negative zero, the largest floats below a whole
// number, the limit and beyond, infinities and NaN.
TEST(Floors, FourAtOnceAreTheFloorsOneAtATime) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {0.f,
                            -0.f,
                            0.5f,
                            -0.5f,
                            -1.f,
                            -1.0000001f,
                            std::nextafter(1.f, 0.f),
                            std::nextafter(-2.f, 0.f),
                            16777217.f,
                            -16777217.f,
                            999999872.f,
                            1e9f,
                            -1e9f,
                            3e9f,
                            -3e9f,
                            inf,
                            -inf,
                            nan,
                            std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::denorm_min()};
    for (float k : {1.f, 1.f / 128, 1.f / 3, 1e-30f}) {
        for (float a : values) {
            for (float b : {-0.25f, 130.f, -129.5f, nan}) {
                SCOPED_TRACE(testing::Message() << "a " << a << " b " << b << " k " << k);
                auto four = floorToInt4(a, b, -a, b * 3, k);
                EXPECT_EQ(four[0], floorToInt(a * k));
                EXPECT_EQ(four[1], floorToInt(b * k));
                EXPECT_EQ(four[2], floorToInt(-a * k));
                EXPECT_EQ(four[3], floorToInt(b * 3 * k));
            }
        }
    }
    EXPECT_EQ(floorToInt(-0.5f), -1);
    EXPECT_EQ(floorToInt(nan), -1000000000);
    EXPECT_EQ(floorToInt(inf), 1000000000);
}
