#pragma once

#include "support/game_rig.h"

class InputField;

/// The whole client, with the steps that tests of the dialogs share.
class DialogRig : public GameRig {
public:
    /// Lets a popup or a panel finish its animation, and a tapped button's block run out.
    void Settle() { Step(1.1); }
    /// Taps the screen object `name`, and settles.
    void Choose(const QString& name);
    static InputField* Input(const QString& name);
    /// Taps the input field `name` and types `text` in place of what it holds.
    void Fill(const QString& name, const QString& text);
    /// The next pictures that the player picks are this file. No bytes: they cancel.
    static void OfferFile(const QByteArray& contents);

    /// From the server selection's scene data to an open ranking panel, without the selection's own view.
    void OpenRanking(bool isOnline, const char* reply);
    /// Goes to the hub, and opens the member centre with its button `name`.
    void OpenMember(bool isOnline, const QString& name);
    /// The back key, and the time that a panel or a popup takes to leave.
    void Leave();
    /// Taps the member centre's delete button, and gives the sum that it asks for.
    QString AskToDelete();
};
