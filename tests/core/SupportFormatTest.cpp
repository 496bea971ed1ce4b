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
        names.push_back(format.name);
    return names;
}

TEST(SupportFormatList, SortByWidthIsStable) {
    QVsupportFormatList list;
    list.Append(Mode("A", 3));
    list.Append(Mode("B", 2));
    list.Append(Mode("C", 3));
    list.Append(Mode("D", 1));
    list.Append(Mode("E", 2));
    list.SortByWidth();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"D", "B", "E", "A", "C"}));
}

}  // namespace
