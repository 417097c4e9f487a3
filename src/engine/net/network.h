#pragma once

#include <chrono>

namespace Network {

/// A request or a connection attempt that moves no byte for this long fails. Real time, not game time.
inline std::chrono::milliseconds g_SilenceLimit = std::chrono::seconds(20);

/// Exists for as long as a request or a connection attempt waits for its peer.
class InFlight {
public:
    InFlight() { ++s_iCount; }
    ~InFlight() { --s_iCount; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

    static int Count() { return s_iCount; }

private:
    static inline int s_iCount = 0;
};

}  // namespace Network
