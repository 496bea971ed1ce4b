#ifndef QV_TESTS_SLOT_DRIVER_H
#define QV_TESTS_SLOT_DRIVER_H

#include <objbase.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class SlotDriver;

// A COM object with a hand-made function table. It uses none of the
// project's interface declarations, so a method that they put at the wrong
// slot reaches the wrong function here.
struct SlotObject {
    typedef void (*Function)();

    // Slots 0 to 2 count references; a call of any other fails the test.
    explicit SlotObject(SlotDriver* driver);
    SlotObject(const SlotObject&) = delete;
    SlotObject& operator=(const SlotObject&) = delete;

    // `method` takes the object, then the COM method's arguments.
    template <class Method>
    void Set(std::size_t slot, Method method) {
        slots.at(slot) = reinterpret_cast<Function>(+method);
    }
    // Stores a new reference at the place.
    HRESULT HandOut(void** place);

    const Function* table = slots.data();  // first, as in every COM object
    std::array<Function, 32> slots;
    SlotDriver* driver;
    int references = 0;
};

// A DeckLink driver for the system's COM, with the published identifiers and
// slots: one "Slot Monitor" with the modes "HD 1080p 25" and "PAL".
class SlotDriver {
public:
    SlotDriver();
    ~SlotDriver();

    // Registers the iterator class; COM must be initialised.
    HRESULT Register();
    // The references handed out and not given back, object by object.
    std::vector<int> References() const;

    // The calls of the output interface, with their arguments.
    std::vector<std::string> calls;
    // The bytes of the frame displayed last.
    std::vector<unsigned char> shown;

private:
    void DefineDevice();
    void DefineModes();
    void DefineOutput();
    void DefineFrame();

    SlotObject factory{this}, iterator{this}, device{this}, output{this},
        modeIterator{this}, frame{this};
    SlotObject modes[2] = {SlotObject{this}, SlotObject{this}};
    std::size_t nextMode = 0;
    int32_t frameRowBytes = 0;
    std::vector<unsigned char> frameBytes;
    DWORD registration = 0;
};

#endif
