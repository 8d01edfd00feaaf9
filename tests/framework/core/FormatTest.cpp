/*
 * Checks the conversions between values and text or colours, along with two integer helpers. Most
 * expected values sit where rounding, padding or the range of int would show a change.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/core/Color.h"
#include "framework/core/Format.h"
#include "framework/core/Math.h"
#include "support/Bytes.h"

using namespace QLX;

namespace {

TEST(Format, GroupsThousands) {
    const std::pair<int, const wchar_t*> cases[] = {
        {0, L"0"},        {999, L"999"},           {-999, L"-999"},
        {1000, L"1,000"}, {1234567, L"1,234,567"}, {INT_MIN, L"-2,147,483,648"}};
    CString<wchar_t> text;
    for (const auto& [number, expected] : cases) {
        FormatNumberW(number, text, L",");
        EXPECT_EQ(Str(text), expected);
    }
    CString<char> narrow;
    // A null separator leaves the digits ungrouped.
    FormatNumberA(1234, narrow, nullptr);
    EXPECT_EQ(Str(narrow), "1234");
}

TEST(Format, WritesTheChosenClockFields) {
    CString<wchar_t> text;
    // The flags choose hours, minutes, seconds and hundredths. 3725.5 is 1 h, 2 min and 5.5 s; the
    // first field shown has no padding, the later ones have two digits.
    FormatTime(true, true, true, true, 3725.5f, text);
    EXPECT_EQ(Str(text), L"1:02:05.50");
    FormatTime(false, true, true, false, 65, text);
    EXPECT_EQ(Str(text), L"1:05");
    FormatTime(false, false, false, true, 0.0625f, text);
    EXPECT_EQ(Str(text), L"0.06");
    wchar_t cut[4];
    // Room for four holds three characters and the terminator.
    EXPECT_STREQ(FormatTime(true, false, true, false, 3725, cut, 4), L"1:0");
}

TEST(Format, ReadsAndWritesHexadecimal) {
    unsigned char bytes[2] = {};
    char digits[5];
    // The fifth digit has no partner and is dropped.
    EXPECT_EQ(HexToData("0aff1", bytes), 2);
    EXPECT_EQ(DataToHex(bytes, 2, digits), 4);
    EXPECT_STREQ(digits, "0AFF");
    for (const wchar_t* text : {L"1F", L"0x1f", L"0X1F", L"#1 F"}) EXPECT_EQ(wtoh(text), 31U);
}

TEST(Math, RoundsUpToPowersOfTwo) {
    // Nothing below 2 is returned, and above 1 << 30 no power of two fits an int, so the result is
    // -1.
    const std::pair<int, int> cases[] = {
        {-5, 2}, {1, 2}, {1024, 1024}, {1025, 2048}, {1 << 30, 1 << 30}, {(1 << 30) + 1, -1}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(NextPowerOf2(value), expected);
}

TEST(Math, CountersStopAtTheEndsOfTheirType) {
    // Numbers of opposite sign cannot overflow, so INT_MAX + INT_MIN must be exactly -1. INT_MAX -
    // 47 + 90 would pass the end by 43 and stops there.
    const struct {
        int counter, amount, sum;
    } cases[] = {{5, 3, 8},
                 {-5, -3, -8},
                 {INT_MAX - 90, 90, INT_MAX},
                 {INT_MAX - 47, 90, INT_MAX},
                 {INT_MAX, INT_MAX, INT_MAX},
                 {INT_MAX, INT_MIN, -1},
                 {INT_MIN + 90, -90, INT_MIN},
                 {INT_MIN, -1, INT_MIN},
                 {INT_MIN, INT_MIN, INT_MIN},
                 {INT_MIN, INT_MAX, -1}};
    for (const auto& [counter, amount, sum] : cases) {
        int value = counter;
        AddSaturated(value, amount);
        EXPECT_EQ(value, sum) << counter << " + " << amount;
    }
}

TEST(Color, BlendsEachChannelAndTruncates) {
    // Half of 255 is 127.5, cut to 0x7F. In the next row each channel moves a quarter of the way:
    // 0x10 + 0x40 / 4 = 0x20.
    EXPECT_EQ(ModulateColor(0xFF000000, 0xFFFFFFFF, 0.5f), 0xFF7F7F7F);
    EXPECT_EQ(ModulateColor(0x10203040, 0x50607080, 0.25f), 0x20304050U);
    EXPECT_EQ(VecToRGB(Vec3{1, 0.5f, 0}), 0xFFFF7F00);
    EXPECT_EQ(RGBtoVec4(0x00FF0033), (Vec4{1, 0, 0.2f, 0}));
}

TEST(Color, GoesRoundTheHueCircle) {
    // Each hue lies a quarter of the way into one of the six sectors. The rising channel is 63.75,
    // cut to 0x3F, and the falling one 191.25, cut to 0xBF.
    const std::pair<float, uint32_t> cases[] = {{15, 0xFFFF3F00},  {75, 0xFFBFFF00},
                                                {135, 0xFF00FF3F}, {195, 0xFF00BFFF},
                                                {255, 0xFF3F00FF}, {315, 0xFFFF00BF}};
    for (const auto& [hue, color] : cases) {
        EXPECT_EQ(HSVtoRGB(hue, 1, 1), color);
        EXPECT_EQ(HSVtoRGB(hue + 360, 1, 1), color);
        // The cut costs up to 0.18 degrees on the way back: 63 / 255 * 60 is 14.82, not 15.
        EXPECT_NEAR(RGBtoHSV(color).x, hue, 0.25);
    }
    // A negative hue is not wrapped round and gives 0, without even an alpha. Grey reports hue 60,
    // black 0.
    EXPECT_EQ(HSVtoRGB(-90, 1, 1), 0U);
    EXPECT_EQ(RGBtoHSV(0xFF333333), (Vec3{60, 0, 0.2f}));
    EXPECT_EQ(RGBtoHSV(0xFF000000), Vec3{});
}

}  // namespace
