/*
 * Backs both creation functions with one script queue per backend: a call takes the oldest script
 * and returns a new fake that the caller owns.
 */
#include "FakeFactories.h"

#include <deque>
#include <utility>

namespace {

struct FactoryState {
    std::deque<FakeScript> queue;
    int calls = 0;
};

FactoryState& State(Backend backend) {
    static FactoryState deckLink;
    static FactoryState aja;
    return backend == Backend::DeckLink ? deckLink : aja;
}

QV_VideoOutput* Create(Backend backend) {
    FactoryState& state = State(backend);
    // Counted before the queue is checked, so a call that answers null counts as well.
    ++state.calls;
    if (state.queue.empty())
        return nullptr;
    FakeScript script = std::move(state.queue.front());
    state.queue.pop_front();
    return new FakeVideoOutput(std::move(script));
}

}  // namespace

QV_VideoOutput* Blackmagic_Video_Output_Create() {
    return Create(Backend::DeckLink);
}
QV_VideoOutput* AJA_Video_Output_Create() { return Create(Backend::Aja); }

namespace FakeFactories {

void Queue(Backend backend, FakeScript script) {
    State(backend).queue.push_back(std::move(script));
}

int Calls(Backend backend) { return State(backend).calls; }

void Reset() {
    // A fresh state drops unused scripts along with the count.
    for (Backend backend : {Backend::DeckLink, Backend::Aja})
        State(backend) = FactoryState();
}

}  // namespace FakeFactories
