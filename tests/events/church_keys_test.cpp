#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "events/church_keys.h"

using namespace hohmodar;

// Days of 2023 from the Python library's feasts and the Julian day numbers, worked out apart.
TEST(ChurchKeys, AcceptedFormsGiveTheirFieldsAndDay)
{
    using enum ChurchKeyKind;
    struct Case {
        const char* key;
        ChurchKey fields;
        std::optional<Date> in2023;
    };
    const Case cases[] = {
        {"Paskha", {OrthodoxPascha, 0, 0, 0}, Date{2023, 4, 16}},
        {"paskha+49", {OrthodoxPascha, 49, 0, 0}, Date{2023, 6, 4}},
        {"PASKHA-000", {OrthodoxPascha, 0, 0, 0}, Date{2023, 4, 16}},
        {"pAsKhA+007", {OrthodoxPascha, 7, 0, 0}, Date{2023, 4, 23}},
        {"Paskha-999", {OrthodoxPascha, -999, 0, 0}, Date{2020, 7, 21}},
        {"Easter", {WesternEaster, 0, 0, 0}, Date{2023, 4, 9}},
        {"EASTER-2", {WesternEaster, -2, 0, 0}, Date{2023, 4, 7}},
        {"easter+300", {WesternEaster, 300, 0, 0}, Date{2024, 2, 3}},
        {"J07.01", {Julian, 0, 7, 1}, Date{2023, 1, 20}},
        {"j25.12", {Julian, 0, 25, 12}, Date{2023, 1, 7}},
        {"J31.12", {Julian, 0, 31, 12}, Date{2023, 1, 13}},
        {"J29.02", {Julian, 0, 29, 2}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto parsed = ParseChurchKey(c.key);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.fields);
        EXPECT_EQ(ChurchKeyDate(*parsed, 2023), c.in2023);
    }
}

TEST(ChurchKeys, OtherTextIsNoChurchKey)
{
    const char* const keys[] = {
        "",          "Paskha+",    "Paskha-",     "Paskha+x",  "Paskha+1234", "Paskha+-1", "Paskha+1x",
        "Paskha1",   "Paskhaa",    "Pask",        "Paskha +1", " Paskha",     "Paskha ",   "Easter+ 1",
        "Eastern",   "Easter*2",   "J",           "J1.1",      "J7.01",       "J07.1",     "J007.01",
        "J07.010",   "J07-01",     "J 07.01",     "J07.01 ",   "JJ07.01",     "J31.02",    "J30.02",
        "J31.04",    "J00.01",     "J07.00",      "J07.13",    "Jx7.01",      "07.01",     "WDM71.05",
    };
    for (const char* key : keys) {
        SCOPED_TRACE(std::string("\"") + key + "\"");
        EXPECT_FALSE(ParseChurchKey(key).has_value());
    }
}
