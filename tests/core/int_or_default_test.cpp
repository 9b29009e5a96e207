/*
 * Checks IntOrDefault against a table of texts, each giving its number or the default -777, which
 * no valid case produces. Hex may be marked with "0x", "x" or "$" in either case and is read as a
 * 32-bit pattern, so "$FFFFFFFF" is -1 and "$80000000" is INT32_MIN, while decimal must fit
 * int32_t, so "2147483648" gives the default. Leading spaces pass; a trailing space, a tab or an
 * inner space does not.
 */
#include <gtest/gtest.h>

#include "core/int_or_default.h"

using hohmodar::IntOrDefault;

TEST(IntOrDefault, ReadsDecimalAndHexadecimalOrGivesTheDefault)
{
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    constexpr std::int32_t d = -777;
    const Case cases[] = {
        {"5", 5},           {"0x1F", 31},         {"$1F", 31},          {"abc", d},           {"", d},
        {" 7", 7},          {"   -7", -7},        {"7 ", d},            {"2147483647", 2147483647},
        {"2147483648", d},  {"-2", -2},           {"$10", 16},          {"12abc", d},         {"+5", 5},
        {"-", d},           {"+", d},             {"0x", d},            {"$", d},             {"-$10", -16},
        {"$FFFFFFFF", -1},  {"$100000000", d},    {"-2147483648", INT32_MIN},                 {"-2147483649", d},
        {"0x0000000FF", 255}, {"x1f", 31},        {"X1F", 31},          {"0X1f", 31},         {"$7FFFFFFF", INT32_MAX},
        {"$80000000", INT32_MIN}, {"-$80000000", INT32_MIN}, {"007", 7}, {"0", 0},           {"-0", 0},
        {"\t7", d},         {"$1G", d},           {"1 2", d},           {"- 5", d},           {"+-5", d},
        {"99999999999999999999", d}, {"$ 1", d},  {"0x-1", d},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(IntOrDefault(c.text, d), c.expected);
    }
}
