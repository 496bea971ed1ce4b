/*
 * Collects the routing registers from two equally long blocks; the set sorts them, so one loop can
 * fill both blocks alternately.
 */
#include "CNTV2RegisterExpert.h"

#include "NTV2RoutingLayout.h"

NTV2RegNumSet CNTV2RegisterExpert::GetRegistersForClass(
    const std::string& className) {
    NTV2RegNumSet registers;
    if (className != kRegClass_Routing)
        return registers;
    for (ULWord i = 0; i < kRoutingBlockRegisters; ++i) {
        registers.insert(kRegFirstRoutingBlock1 + i);
        registers.insert(kRegFirstRoutingBlock2 + i);
    }
    return registers;
}
