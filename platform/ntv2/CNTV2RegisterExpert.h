#ifndef CNTV2_REGISTER_EXPERT_H
#define CNTV2_REGISTER_EXPERT_H

#include <set>
#include <string>

#include "NTV2Types.h"

typedef std::set<ULWord> NTV2RegNumSet;

// Knowledge about registers, grouped by register class.
class CNTV2RegisterExpert {
public:
    // The registers of a class, in ascending order; empty for a class name
    // it does not know. kRegClass_Routing lists the crosspoint select
    // registers of every model; a model has those up to its highest register
    // number.
    static NTV2RegNumSet GetRegistersForClass(const std::string& className);
};

#endif
