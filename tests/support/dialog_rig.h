#pragma once

#include "support/game_rig.h"

/// The whole client, with the steps that tests of the dialogs share.
class DialogRig : public GameRig {
public:
    /// Lets a popup or a panel finish its animation, and a tapped button's block run out.
    void Settle() { Step(1.1); }
    /// Taps the screen object `name`, and settles.
    void Choose(const QString& name);
    /// Taps the input field `name` and types into it.
    void Fill(const QString& name, const QString& text);
    /// The next pictures that the player picks are this file. No bytes: they cancel.
    static void OfferFile(const QByteArray& contents);

    /// From the server selection's scene data to an open ranking panel, without the selection's own view.
    void OpenRanking(bool isOnline, const char* reply);
};
