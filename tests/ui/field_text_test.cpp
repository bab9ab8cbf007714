// The window's one conversion of field text: decimal integers for the commit, the manual shift
// field's integers (hexadecimal too), reals with a decimal point, and the error box's message.
#include "ui/FieldText.h"

#include "ui/support/UiTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

using namespace gc::ui;

TEST(FieldText, Integers) {
    struct Case {
        const char* text;
        std::optional<int32_t> decimal; // ParseInt
        std::optional<int32_t> shift;   // ParseIntOrHex
    };
    const Case cases[] = {
        {"17", 17, 17},
        {"+3", 3, 3},
        {"  -2", -2, -2},
        {"-2147483648", INT32_MIN, INT32_MIN},
        {"2147483648", std::nullopt, std::nullopt},
        {"$ff", std::nullopt, 255},
        {"0x10", std::nullopt, 16},
        {"$FFFFFFFF", std::nullopt, -1}, // hexadecimal spells the 32-bit pattern
        {"0x", std::nullopt, std::nullopt},
        {"5x", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseInt(QString::fromLatin1(c.text)), c.decimal);
        EXPECT_EQ(ParseIntOrHex(QString::fromLatin1(c.text)), c.shift);
    }
    EXPECT_EQ(NotIntegerMessage(QStringLiteral("5x")), "'5x' is not a valid integer value");
}
