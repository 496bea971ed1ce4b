/*
 * Implements the qvcom runtime functions on a process-wide class list, which tests fill through
 * TestComRuntime, and a counter that string allocation raises and freeing lowers.
 */
#include "TestComRuntime.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Holds a plain pointer, so a class object has to outlive its registration.
typedef std::pair<qvcom::GUID, qvcom::ClassObject*> Registration;

std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

int& LiveStringCount() {
    static int count = 0;
    return count;
}

}  // namespace

namespace qvcom {

ClassObject* FindClassObject(REFCLSID clsid) {
    for (const Registration& registration : Registrations()) {
        if (registration.first == clsid)
            return registration.second;
    }
    return nullptr;
}

void* AllocateStringBlock(std::size_t bytes) {
    void* block = std::malloc(bytes);
    // A failed allocation is not counted, since there is no block to free later.
    if (block != nullptr)
        ++LiveStringCount();
    return block;
}

void FreeStringBlock(void* block) {
    --LiveStringCount();
    std::free(block);
}

}  // namespace qvcom

namespace TestComRuntime {

void RegisterClass(const qvcom::GUID& clsid, qvcom::ClassObject* classObject) {
    // Removing an earlier entry first keeps one per identifier, so the latest registration wins.
    UnregisterClass(clsid);
    Registrations().emplace_back(clsid, classObject);
}

void UnregisterClass(const qvcom::GUID& clsid) {
    std::vector<Registration>& registrations = Registrations();
    for (auto it = registrations.begin(); it != registrations.end(); ++it) {
        if (it->first == clsid) {
            registrations.erase(it);
            // The erase invalidated the iterator, so the loop must not go on.
            return;
        }
    }
}

int LiveStrings() { return LiveStringCount(); }

}  // namespace TestComRuntime
