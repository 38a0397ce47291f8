#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/sdl_art/cjk_font.hpp"
#include "engine/sdl_art/text_fit.hpp"

// How texts are laid out in their boxes, with the game's own font.

namespace {

class TextFitTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
    ~TextFitTest() override {
        for (auto& [px, f] : fonts_) TTF_CloseFont(f);
    }
    TTF_Font* font(int px) {
        TTF_Font*& f = fonts_[px];
        if (!f) f = TTF_OpenFont(file_.c_str(), px);
        return f;
    }
    TextFit fit(const std::string& str, int px, int min_px, int box_w, int box_h) {
        return fitText({str, px, min_px, box_w, box_h, TextAlign::Left},
                       [this](int size) { return font(size); });
    }
    int width(const std::string& line, int px) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font(px), line.c_str(), &w, &h);
        return w;
    }

  private:
    std::string file_ = findCjkFont();
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace

TEST_F(TextFitTest, AShortTextKeepsItsSizeAndALongOneShrinksBeforeItWraps) {
    TextFit shortText = fit("Gold Shop", 40, 20, 400, 50);
    EXPECT_EQ(shortText.px, 40);
    EXPECT_EQ(shortText.shown, "Gold Shop");
    EXPECT_FALSE(shortText.cut);

    // One line in a box one line high: smaller, never a second line.
    TextFit banner = fit("New record: this plane's farthest", 30, 20, 330, 40);
    EXPECT_LT(banner.px, 30);
    EXPECT_GE(banner.px, 20);
    EXPECT_EQ(banner.lines, 1);
    EXPECT_LE(width(banner.shown, banner.px), 330);
}

TEST_F(TextFitTest, LinesBreakAtSpacesAndBetweenChineseCharactersWithinTheBoxLines) {
    TextFit english = fit("On a crash, fly on in a random plane at full life", 20, 20, 260, 74);
    EXPECT_EQ(english.px, 20);
    EXPECT_GE(english.lines, 2);
    EXPECT_LE(english.lines, english.max_lines);
    size_t start = 0;
    while (start <= english.shown.size()) {
        size_t end = english.shown.find('\n', start);
        std::string line =
            english.shown.substr(start, end == std::string::npos ? end : end - start);
        EXPECT_FALSE(line.empty() || line.front() == ' ' || line.back() == ' ')
            << '"' << line << '"';
        EXPECT_LE(width(line, 20), 260) << line;
        if (end == std::string::npos) break;
        start = end + 1;
    }

    TextFit chinese = fit("坠毁时换乘一架随机战机满血继续飞行", 20, 20, 200, 74);
    EXPECT_EQ(chinese.lines, 2);
    EXPECT_NE(chinese.shown.find('\n'), std::string::npos);
    // The comma never starts a line.
    TextFit comma = fit("飞行中点击使用，高速冲刺并无敌", 20, 20, 150, 74);
    EXPECT_EQ(comma.shown.find("\n\xEF\xBC\x8C"), std::string::npos) << comma.shown;
}

TEST_F(TextFitTest, WhatDoesNotFitAtTheSmallestSizeKeepsTheLinesThatFitAndEndsWithAnEllipsis) {
    TextFit cut = fit("A very long description of something that will never fit in this box", 28,
                      20, 150, 50);
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.px, 20);
    EXPECT_EQ(cut.lines, cut.max_lines);
    EXPECT_TRUE(cut.shown.ends_with("\xE2\x80\xA6")) << cut.shown;
    EXPECT_LE(width(cut.shown.substr(cut.shown.rfind('\n') + 1), 20), 150);
}

TEST_F(TextFitTest, WithoutABoxATextIsDrawnAsWritten) {
    TextFit free = fit("first line\nsecond line", 28, 20, 0, 0);
    EXPECT_EQ(free.shown, "first line\nsecond line");
    EXPECT_EQ(free.px, 28);
    EXPECT_EQ(free.lines, 2);
    EXPECT_FALSE(free.cut);
}
