/*
 * Collects crosspoint connections in a map and turns them into register writes. AddConnection is
 * the only way into the map and turns away inputs without a select field, which GetRegisterWrites
 * relies on.
 */
#include "ntv2signalrouter.h"

#include "NTV2RoutingLayout.h"

bool CNTV2SignalRouter::AddConnection(NTV2InputCrosspointID input,
                                      NTV2OutputCrosspointID output) {
    NTV2RegInfo field;
    if (!NTV2GetCrosspointSelectField(input, field) ||
        output > NTV2_LAST_OUTPUT_CROSSPOINT)
        return false;
    connections[input] = output;
    return true;
}

bool CNTV2SignalRouter::HasConnection(NTV2InputCrosspointID input,
                                      NTV2OutputCrosspointID output) const {
    Connections::const_iterator found = connections.find(input);
    return found != connections.end() && found->second == output;
}

bool CNTV2SignalRouter::GetRegisterWrites(NTV2RegisterWrites& writes) const {
    writes.clear();
    for (const Connections::value_type& connection : connections) {
        NTV2RegInfo write;
        // The answer needs no check here, since AddConnection stored no input for which this
        // lookup failed.
        NTV2GetCrosspointSelectField(connection.first, write);
        write.registerValue = connection.second;
        writes.push_back(write);
    }
    return true;
}
