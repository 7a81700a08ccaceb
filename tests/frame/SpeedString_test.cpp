/*
 * Checks how numbers and text are fitted into a buffer of fixed capacity, and how the text differs
 * from the raw buffer behind it.
 */
#include "frame/text/SpeedString.h"

#include <gtest/gtest.h>

#include <climits>

namespace CustomGame {

TEST(SpeedString, NumbersFollowTheCapacity) {
    struct Case {
        int capacity;
        float f;
        long i;
        bool isFloat;
        const char* text;
    };
    // Too long an integer keeps its last digits (123456 in 4 places gives 3456), while a float
    // keeps its first ones. Floats are cut, not rounded: 2.05f is stored slightly below 2.05, so
    // five places show 2.049.
    const Case cases[] = {
        {8, 0, -42, false, "-42"},
        {8, 0, 0, false, "0"},
        {4, 0, 123456, false, "3456"},
        {10, 2.5f, 0, true, "2.50000000"},
        {6, -1.25f, 0, true, "-1.250"},
        {4, 1234.5f, 0, true, "1234"},
        {5, 2.05f, 0, true, "2.049"},
        {3, 0.5f, 0, true, "0.5"},
        {21, 0, LONG_MIN, false, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SpeedString s(c.capacity);
        s.Clear();
        if (c.isFloat)
            s.Append(c.f);
        else
            s.Append(c.i);
        EXPECT_EQ(s.GetString(), c.text) << c.text;
        EXPECT_EQ(s.StringBase.size(), std::size_t(c.capacity));
    }
}

TEST(SpeedString, ClearRemovesLeftoversAndTheStoredViewHasNoPadding) {
    SpeedString s(8);
    s.Append(123456);
    s.Clear();
    s.Append(-42);
    // The length 8 is given because a string built from the literal alone would stop at the first
    // zero. The zeros show that nothing of 123456 is left.
    EXPECT_EQ(s.StringBase, std::string("-42\0\0\0\0\0", 8));
    EXPECT_EQ(s.View(), "-42");
    // Without Clear, an earlier longer text shows through the buffer but not through the view.
    SpeedString t(5);
    t.Append("abcde");
    SpeedString u(5);
    u.Append("ab");
    EXPECT_EQ(u.GetString().size(), 2u);
    EXPECT_EQ(u.StringBase.size(), 5u);
    EXPECT_FALSE(t.Append("x"));  // full: logged, nothing written
    EXPECT_EQ(t.View(), "abcde");
}

}  // namespace CustomGame
