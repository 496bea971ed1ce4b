/*
 * Checks who owns what in a mode record and how a list orders its records. A record has its own
 * copy of the name, whether it is made from values, copied, assigned or appended to a list, while
 * the handle stays a plain shared pointer that the record does not free. The tests tell owned text
 * from shared text by comparing the addresses that Text() gives, and then the characters. In the
 * sort test the names stand for the positions at which the records were appended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QVsupportFormat.h"

namespace {

QVsupportFormat Mode(const char* name, int32_t width) {
    return QVsupportFormat(nullptr, name, width, 100, 1.0, 25.0, nullptr);
}

std::vector<std::string> Names(const QVsupportFormatList& list) {
    std::vector<std::string> names;
    for (const QVsupportFormat& format : list)
        names.push_back(format.name.Text());
    return names;
}

// A record whose name copy could not be made.
QVsupportFormat Nameless() {
    QVsupportFormat record = Mode("gone", 1);
    record.name = QVModeName();
    return record;
}

struct SortCase {
    std::vector<int32_t> widths;     // appended as "A", "B", ...
    std::vector<std::string> order;  // after the sort
};

TEST(SupportFormatList, SortByWidthIsStable) {
    // In the first row the widths 3, 2, 3, 1, 2 become A to E. Sorted, D (1) comes first, then B
    // and E (both 2), then A and C (both 3), with equal widths in the order they were appended.
    const std::vector<SortCase> cases = {
        {{3, 2, 3, 1, 2}, {"D", "B", "E", "A", "C"}},
        {{5, 6, 7, 1}, {"D", "A", "B", "C"}},
        {{4, 4, 4}, {"A", "B", "C"}},
        {{0, 1, -1, INT32_MIN, INT32_MAX}, {"D", "C", "A", "B", "E"}},
        {{9}, {"A"}},
        {{}, {}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.widths));
        QVsupportFormatList list;
        std::string name = "A";
        for (int32_t width : c.widths) {
            list.Append(Mode(name.c_str(), width));
            // Steps the one-letter name on, from "A" to "B" and so forth, so a name tells the
            // input position.
            ++name[0];
        }
        list.SortByWidth();
        EXPECT_EQ(Names(list), c.order);
    }
}

TEST(SupportFormatList, AppendKeepsItsOwnCopyOfTheRecord) {
    QVsupportFormatList list;
    {
        QVsupportFormat record = Mode("720p", 1280);
        list.Append(record);
        EXPECT_NE(list.At(0).name.Text(), record.name.Text());
    }
    EXPECT_STREQ(list.At(0).name.Text(), "720p");
    EXPECT_EQ(list.Count(), 1u);
}

TEST(SupportFormat, MadeFromValuesCopiesTheNameOrNamesItUnknown) {
    int handle = 0;
    const char text[] = "1080i";
    QVsupportFormat named(nullptr, text, 1920, 1080, 1.0, 29.97, &handle);
    EXPECT_NE(named.name.Text(), text);
    EXPECT_STREQ(named.name.Text(), "1080i");
    EXPECT_EQ(named.width, 1920);
    EXPECT_EQ(named.height, 1080);
    EXPECT_EQ(named.pixelAspect, 1.0);
    EXPECT_EQ(named.frameRate, 29.97);
    EXPECT_EQ(named.handle, &handle);
    EXPECT_STREQ(Mode(nullptr, 1).name.Text(), "???");
    EXPECT_STREQ(Mode("", 1).name.Text(), "");
}

TEST(SupportFormat, CopyHoldsItsOwnNameAndSharesOwnerAndHandle) {
    int handle = 0;
    QVsupportFormat* original =
        new QVsupportFormat(nullptr, "PAL", 720, 576, 1.0, 25.0, &handle);
    QVsupportFormat copy(*original);
    EXPECT_NE(copy.name.Text(), original->name.Text());
    EXPECT_EQ(copy.handle, &handle);
    // The original goes first, so a name shared with the copy would be dangling when it is read
    // below.
    delete original;
    EXPECT_STREQ(copy.name.Text(), "PAL");
    EXPECT_EQ(QVsupportFormat(Nameless()).name.Text(), nullptr);
}

TEST(SupportFormat, AssignmentCopiesTheNameAndNamesANamelessSourceUnknown) {
    QVsupportFormat target = Mode("old", 1);
    QVsupportFormat source = Mode("new", 2);
    target = source;
    EXPECT_NE(target.name.Text(), source.name.Text());
    EXPECT_STREQ(target.name.Text(), "new");
    EXPECT_EQ(target.width, 2);

    QVsupportFormat nameless = Nameless();
    target = nameless;
    EXPECT_STREQ(target.name.Text(), "???");

    QVsupportFormat& self = target;
    target = self;
    EXPECT_STREQ(target.name.Text(), "???");
}

TEST(SupportFormat, DestructionLeavesTheHandleToTheDevice) {
    int* handle = new int(7);
    { QVsupportFormat record(nullptr, "m", 1, 1, 1.0, 1.0, handle); }
    // Readable only because the record's destructor left the handle alone; the test frees it
    // itself.
    EXPECT_EQ(*handle, 7);
    delete handle;
}

}  // namespace
