/*
 * Checks the COM runtime used by the tests: creating objects through a registered class, comparing
 * GUIDs, and allocating counted strings. A creation test registers a class object,
 * CoCreateInstance passes the request on to it, and the answer lands in place.
 */
#include <gmock/gmock.h>

#include "QVCom.h"
#include "TestComRuntime.h"

namespace {

constexpr qvcom::GUID kClass = {
    0x01234567,
    0x89AB,
    0xCDEF,
    {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};

// Answers a fixed object for the one interface it knows.
class FixedClass : public qvcom::ClassObject {
public:
    qvcom::HRESULT CreateInstance(qvcom::REFIID iid, void** place) override {
        if (iid != qvcom::IID_IUnknown)
            return qvcom::E_NOINTERFACE;
        *place = &object;
        return qvcom::S_OK;
    }
    // Only the address of this int matters. It is no COM object, so nothing may be called through
    // the pointer handed out.
    int object = 0;
};

class ComRuntime : public ::testing::Test {
protected:
    // The runtime outlives the fixture and would otherwise keep a pointer to fixed after that
    // member is destroyed.
    ~ComRuntime() override { TestComRuntime::UnregisterClass(kClass); }

    qvcom::HRESULT Create(qvcom::IUnknown* outer = nullptr) {
        // place starts out non-null, so a null after a failed call proves that the call cleared
        // it.
        place = &sentinel;
        return qvcom::CoCreateInstance(kClass, outer, qvcom::CLSCTX_ALL,
                                       qvcom::IID_IUnknown, &place);
    }

    FixedClass fixed;
    int sentinel = 0;
    void* place = nullptr;
};

TEST_F(ComRuntime, UnregisteredClassAnswersClassNotRegisteredAndNoObject) {
    EXPECT_EQ(Create(), qvcom::REGDB_E_CLASSNOTREG);
    // The same code, 0x80040154, read as a signed 32-bit number.
    EXPECT_EQ(qvcom::REGDB_E_CLASSNOTREG, -2147221164);
    EXPECT_EQ(place, nullptr);
}

TEST_F(ComRuntime, RegisteredClassCreatesItsObject) {
    TestComRuntime::RegisterClass(kClass, &fixed);
    EXPECT_EQ(Create(), qvcom::S_OK);
    EXPECT_EQ(place, &fixed.object);
}

TEST_F(ComRuntime, OuterObjectIsRefused) {
    TestComRuntime::RegisterClass(kClass, &fixed);
    // The pointer leads to no real object. It just has to be non-null, and must be refused before
    // anything is called through it.
    qvcom::IUnknown* outer = reinterpret_cast<qvcom::IUnknown*>(&sentinel);
    EXPECT_EQ(Create(outer), qvcom::CLASS_E_NOAGGREGATION);
    EXPECT_EQ(place, nullptr);
}

TEST(ComGuid, EveryFieldTakesPartInTheComparison) {
    constexpr qvcom::GUID base = kClass;
    qvcom::GUID other = base;
    EXPECT_TRUE(other == base);
    // Changes the very last byte, which a comparison that stops early would miss.
    other.Data4[7] ^= 1;
    EXPECT_FALSE(other == base);
    other = base;
    other.Data3 ^= 1;
    EXPECT_TRUE(other != base);
}

TEST(ComStrings, CopiesTheTextAndAreCounted) {
    // Counts are taken relative to this value, so strings still alive from elsewhere do not
    // matter.
    const int before = TestComRuntime::LiveStrings();
    qvcom::BSTR text = qvcom::SysAllocString(u"DeckLink \u00e9");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::u16string(text), u"DeckLink \u00e9");
    EXPECT_EQ(TestComRuntime::LiveStrings(), before + 1);
    qvcom::SysFreeString(text);
    qvcom::SysFreeString(nullptr);
    EXPECT_EQ(TestComRuntime::LiveStrings(), before);
    EXPECT_EQ(qvcom::SysAllocString(nullptr), nullptr);
}

}  // namespace
