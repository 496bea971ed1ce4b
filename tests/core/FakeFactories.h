#ifndef QV_TESTS_FAKE_FACTORIES_H
#define QV_TESTS_FAKE_FACTORIES_H

#include "FakeVideoOutput.h"

// The test program's stand-ins for the two backend factories: each hands out
// the fakes queued for it, one per call, and null once its queue is empty.
enum class Backend { DeckLink, Aja };

namespace FakeFactories {

void Queue(Backend backend, FakeScript script);
int Calls(Backend backend);
void Reset();

}  // namespace FakeFactories

#endif
