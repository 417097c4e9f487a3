#pragma once

#include <QObject>

#include <memory>

#include "engine/core/start_refusal.h"

/// Links that open the app. On the desktop a link starts the program a second time, and that process hands it to the
/// running one through a socket in the data folder, which only its user can enter; each end also asks the system
/// whether the other is that user's. One copy of the program runs on a
/// data folder: any later start only brings that one's window up, with the link if it has one.
class DeepLinks : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        /// This process is the one that runs on the data folder, for as long as it lives.
        Ours,
        /// The copy that runs there has taken the link.
        HandedOver,
        /// A copy runs there, and has not answered for a long while.
        Unanswered,
        /// The lock or the socket of the data folder is not what this program makes, or can't be had: no copy may
        /// run there.
        Refused,
    };

    ~DeepLinks() override;
    static DeepLinks& Instance();

    /// Makes this process the copy of the program that runs on the data folder, or else hands `link` to the one that
    /// does; an empty link only calls that one forward. Starts made at the same moment agree on one. Why it is
    /// refused or unanswered in `why`. Needs no Engine.
    [[nodiscard]] static Claim ClaimDataFolder(const QString& link, StartRefusal& why);
    /// Hands `link` to the program that runs on the data folder. False when there is none, or it is not this user's.
    /// Needs no Engine.
    [[nodiscard]] static bool Forward(const QString& link);
    /// Lets go of the data folder's lock, where this process holds it: a start that is refused keeps no hold on the
    /// folder while it tells why.
    static void LetGo();
    /// From now on this process gets the data folder's links. It takes the folder's lock, unless it holds it already.
    /// False, with a warning, when that can't be arranged, or another copy has the lock.
    bool Listen();

signals:
    void Activated(const QString& link);

private:
    class Listener;

    DeepLinks();
    void Accept();

    std::unique_ptr<Listener> m_Listener;
};
