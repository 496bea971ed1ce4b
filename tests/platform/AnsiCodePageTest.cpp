/*
 * Checks the conversion of UTF-16 text to Windows-1252, first with a call that only asks for the
 * size and then with one that fills a buffer of that size. A length of -1 takes the text up to and
 * including its null, so the null counts in the result.
 */
#include <gmock/gmock.h>

#include <string>

#include "QVAnsiCodePage.h"

namespace {

struct Conversion {
    const char16_t* wide;
    std::string ansi;
};

TEST(Windows1252, ConvertsEachUnitOrAnswersTheDefaultCharacter) {
    // Units are converted one by one, so the surrogate pair in the last row gives two question
    // marks.
    const Conversion conversions[] = {
        {u"Mini Monitor", "Mini Monitor"},
        {u"", ""},
        {u"\u00a0\u00e9\u00ff", "\xa0\xe9\xff"},
        {u"\u20ac\u201a\u0178\u017e", "\x80\x82\x9f\x9e"},
        {u"\u0081\u008d\u008f\u0090\u009d", "\x81\x8d\x8f\x90\x9d"},
        {u"\u0080\u009f\u0100\u65e5", "????"},
        {u"\U0001F3A5", "??"},
    };
    for (const Conversion& conversion : conversions) {
        SCOPED_TRACE(conversion.ansi);
        const int size =
            qvos::WideToWindows1252(conversion.wide, -1, nullptr, 0);
        ASSERT_EQ(size, static_cast<int>(conversion.ansi.size()) + 1);
        std::string buffer(static_cast<std::size_t>(size), 'x');
        EXPECT_EQ(
            qvos::WideToWindows1252(conversion.wide, -1, &buffer[0], size),
            size);
        EXPECT_EQ(buffer, conversion.ansi + '\0');
    }
}

TEST(Windows1252, FailsWithoutTextOrRoom) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(qvos::WideToWindows1252(nullptr, -1, nullptr, 0), 0);
    // Four letters and the null need 5 bytes, one more than there is room for. With an explicit
    // length of 2, no null is added.
    EXPECT_EQ(qvos::WideToWindows1252(u"abcd", -1, buffer, 4), 0);
    EXPECT_EQ(qvos::WideToWindows1252(u"abcd", 2, buffer, 4), 2);
    EXPECT_EQ(std::string(buffer, 4), "abxx");
}

}  // namespace
