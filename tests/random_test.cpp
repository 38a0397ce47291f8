#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "engine/core/random.hpp"

// The game's random engine draws what std::mt19937 draws, and its state reads back on any
// build: GCC's form (the words, then the position) and LLVM's (the words from the position on).

TEST(MersenneTwister, DrawsTheStandardSequenceAndItsStateReadsBackInEitherForm) {
    for (uint32_t seed : {1u, 7u, 5489u, 0xdeadbeefu}) {
        SCOPED_TRACE(seed);
        std::mt19937 standard(seed);
        MersenneTwister ours(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours(), standard()) << "draw " << i;

        // GCC's form, mid-block: the copy goes on as the original does.
        std::stringstream gcc;
        gcc << ours;
        MersenneTwister copy;
        ASSERT_TRUE(gcc >> copy);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(copy(), standard()) << "after a copy, draw " << i;

        // LLVM's form is written at the start of a block: the 624 words alone.
        const int drawn = 3000, to_block_end = (MersenneTwister::N - drawn % MersenneTwister::N);
        for (int i = 0; i < to_block_end; ++i) {
            copy();
            standard();
        }
        std::stringstream words;
        std::string text = (std::stringstream() << copy).str();
        words << text.substr(0, text.rfind(' '));
        MersenneTwister from_words;
        ASSERT_TRUE(words >> from_words);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(from_words(), standard()) << "draw " << i;
    }
    std::stringstream bad("1 2 3");
    MersenneTwister untouched(3), fresh(3);
    bad >> untouched;
    EXPECT_EQ(untouched(), fresh()) << "a short state changes nothing";
}
