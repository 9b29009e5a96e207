/*
 * Checks day arithmetic and weekdays against std::chrono's calendar over a wide span, and
 * spot-checks IsValidDate on leap years and month lengths. It also tests Random::Below for even
 * spread with a chi-square test, and for staying under its bound, including bounds above 2^31.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "core/date.h"
#include "core/random.h"

using namespace hohmodar;

TEST(Date, AgreesWithTheStandardCalendar)
{
    using namespace std::chrono;
    const Date epoch{1970, 1, 1};
    // Steps of 37 days from -800000 to 800000 cover about 2190 years on each side of 1970 and land
    // on every weekday.
    for (int n = -800000; n <= 800000; n += 37) {
        const sys_days day{days{n}};
        const year_month_day ymd{day};
        const Date date{int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
        ASSERT_EQ(AddDays(epoch, n), date);
        ASSERT_EQ(AddDays(date, -n), epoch);
        // iso_encoding numbers Monday as 1 through Sunday as 7, so WeekdayOf must use the same
        // numbering.
        ASSERT_EQ(WeekdayOf(date), int(weekday{day}.iso_encoding()));
    }
    EXPECT_TRUE(IsValidDate(2008, 2, 29));
    EXPECT_FALSE(IsValidDate(2009, 2, 29));
    EXPECT_FALSE(IsValidDate(1900, 2, 29));
    EXPECT_TRUE(IsValidDate(2000, 2, 29));
    EXPECT_FALSE(IsValidDate(2008, 4, 31));
    EXPECT_FALSE(IsValidDate(2008, 13, 1));
}

TEST(Random, DrawsEveryNumberAboutEquallyOften)
{
    for (std::uint32_t seed : {1u, 42u, 20081215u}) {
        Random random(seed);
        constexpr int kBound = 7;
        constexpr int kDraws = 70000;
        int counts[kBound] = {};
        for (int i = 0; i < kDraws; ++i)
            ++counts[random.Below(kBound)];
        double chiSquare = 0;
        for (int count : counts)
            chiSquare += std::pow(count - kDraws / kBound, 2) / (kDraws / kBound);
        EXPECT_LT(chiSquare, 22.46) << "seed " << seed; // 6 degrees of freedom, p = 0.001
    }
}

TEST(Random, StaysInRangeForLargeBounds)
{
    Random random(7);
    for (std::uint32_t bound : {1u, 2u, 2147483649u, 4294967295u}) {
        bool upperHalf = false;
        for (int i = 0; i < 2000; ++i) {
            const std::uint32_t r = random.Below(bound);
            ASSERT_LT(r, bound);
            // This records whether any draw reached half the bound. A bound of 1 can only give 0,
            // so it is expected to stay false there.
            upperHalf |= r >= bound / 2 && bound > 1;
        }
        EXPECT_EQ(upperHalf, bound > 1) << bound;
    }
}
