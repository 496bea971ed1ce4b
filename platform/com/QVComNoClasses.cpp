/*
 * Provides an empty class registry, so every lookup fails, and string memory from malloc.
 */
#include <cstdlib>

#include "QVComRuntime.h"

namespace qvcom {

ClassObject* FindClassObject(REFCLSID) { return nullptr; }

void* AllocateStringBlock(std::size_t bytes) { return std::malloc(bytes); }

void FreeStringBlock(void* block) { std::free(block); }

}  // namespace qvcom
