/*
 * Keeps one process-wide list of living fakes, which the constructor and destructor maintain, so
 * that Outstanding can report the ones still referenced.
 */
#include "FakeUnknown.h"

#include <algorithm>

namespace {

std::vector<const FakeReferenceCount*>& LivingFakes() {
    // Built on first use, so a fake with static storage can register during start-up and the list
    // outlives it.
    static std::vector<const FakeReferenceCount*> fakes;
    return fakes;
}

}  // namespace

FakeReferenceCount::FakeReferenceCount(const char* kind)
    : kind(kind), references(0) {
    LivingFakes().push_back(this);
}

FakeReferenceCount::~FakeReferenceCount() {
    std::vector<const FakeReferenceCount*>& fakes = LivingFakes();
    fakes.erase(std::find(fakes.begin(), fakes.end(), this));
}

std::vector<std::string> FakeReferenceCount::Outstanding() {
    std::vector<std::string> outstanding;
    for (const FakeReferenceCount* fake : LivingFakes()) {
        if (fake->references != 0)
            outstanding.push_back(std::string(fake->kind) + ": " +
                                  std::to_string(fake->references));
    }
    return outstanding;
}

qvcom::ULONG FakeReferenceCount::Add() {
    return static_cast<qvcom::ULONG>(std::max(++references, 0));
}

qvcom::ULONG FakeReferenceCount::Remove() {
    // The stored count may go negative while the returned one stops at zero: an excess Release at
    // 0 stores -1 and returns 0.
    return static_cast<qvcom::ULONG>(std::max(--references, 0));
}
