#ifndef CNTV2_SIGNAL_ROUTER_H
#define CNTV2_SIGNAL_ROUTER_H

#include <map>

#include "NTV2Crosspoints.h"
#include "NTV2Registers.h"

// A set of crosspoint connections, each input fed by one output.
class CNTV2SignalRouter {
public:
    typedef std::map<NTV2InputCrosspointID, NTV2OutputCrosspointID> Connections;

    // Adds the connection, replacing the input's earlier one; false, and
    // nothing added, for an input outside 1 to 127 or an output above 255.
    bool AddConnection(NTV2InputCrosspointID input,
                       NTV2OutputCrosspointID output);
    bool HasConnection(NTV2InputCrosspointID input,
                       NTV2OutputCrosspointID output) const;
    const Connections& GetConnections() const { return connections; }
    bool IsEmpty() const { return connections.empty(); }
    void Reset() { connections.clear(); }

    // Replaces `writes` by the register writes that make a card's matrix
    // hold these connections, one per connection in ascending input order.
    bool GetRegisterWrites(NTV2RegisterWrites& writes) const;

private:
    Connections connections;
};

#endif
