#pragma once

#include <QList>
#include <QString>

#include <compare>

struct ServerData {
    int iID = 0;
    int iType = 0;
    /// The WebSocket address.
    QString strURL;
    bool isFull = false;

    std::strong_ordering CompareTo(const ServerData& other) const { return iID <=> other.iID; }
    bool operator<(const ServerData& other) const { return CompareTo(other) < 0; }
};

namespace UMO {

inline QList<ServerData> g_lstServer;
/// The server that the player chose.
inline int g_iServerID = 0;

}  // namespace UMO
