/*
 * Checks the stack of popups: which one shows its mask, which one a back step reaches, and what a
 * dialog reports as it is answered and closed. The helpers build popups from markup and show them,
 * which puts them on the stack behind AlertManager. Handlers append words to m_Heard, so one
 * comparison checks both the events and their order. Closing takes time, so the tests step the
 * clock to see it through.
 */
#include "foundation/popup/alert_manager.h"
#include "foundation/popup/confirm_dialog.h"
#include "foundation/popup/i_back.h"
#include "support/rig.h"

using testing::ElementsAre;

namespace {

/// A popup with a back step of its own.
class SteppingAlert : public BaseAlert, public IBack {
public:
    void GoBack() override { ++Steps; }
    int Steps = 0;
};

class PopupTest : public Rig {
protected:
    BaseAlert* ShowPlain(bool isNoMask = false, Node* parent = nullptr) {
        auto* alert = Make("PopupMask { id: mask; BaseAlert { m_Mask: mask } }", parent)->GetComponent<BaseAlert>();
        alert->Init();
        alert->IsNoMask = isNoMask;
        alert->Show();
        return alert;
    }

    ConfirmDialog* ShowConfirm() {
        auto* dialog = Make("GameConfirmDialog {}")->GetComponent<ConfirmDialog>();
        dialog->InitConfirm("Sure?", [this] { m_Heard += "yes"; }, [this] { m_Heard += "no"; });
        QObject::connect(dialog->Base(), &AlertDialog::OnReady, [this] { m_Heard += "ready"; });
        QObject::connect(dialog->Base(), &BaseAlert::OnDismiss, [this] { m_Heard += "closed"; });
        dialog->Show();
        Step(0.25);
        return dialog;
    }

    QStringList m_Heard;
};

}  // namespace

TEST_F(PopupTest, OnlyTheTopPopupDimsTheScreen) {
    const BaseAlert* below = ShowPlain();
    BaseAlert* above = ShowPlain();
    EXPECT_FALSE(below->IsMaskVisible());
    EXPECT_TRUE(above->IsMaskVisible());
    above->Dismiss();
    EXPECT_TRUE(below->IsMaskVisible());

    // A popup without a mask still takes the top place: the one below loses its mask, though the
    // new one's is fully transparent.
    const BaseAlert* clear = ShowPlain(true);
    EXPECT_FALSE(below->IsMaskVisible());
    EXPECT_EQ(Field<Picture*>(clear, "m_Mask")->Color().alpha(), 0);

    // Clearing empties the stack but leaves the popups themselves on the screen.
    AlertManager::Clear();
    EXPECT_TRUE(AlertManager::isEmpty());
    EXPECT_TRUE(clear->View()->isVisible());
}

TEST_F(PopupTest, TheBackKeyPassesOverAClosingPopupAndGivesNoAnswer) {
    const BaseAlert* bottom = ShowPlain();
    // The QPointer turns null once the popup is deleted, which a plain pointer could not show.
    const QPointer middle = ShowPlain();
    ShowConfirm();
    AlertManager::DismissLast();
    EXPECT_FALSE(middle->IsDead());
    // No time has passed since the last call, so the dialog is still closing; this one has to
    // reach the middle popup behind it.
    AlertManager::DismissLast();
    Step(0.25);
    EXPECT_FALSE(middle);
    EXPECT_FALSE(bottom->IsDead());
    EXPECT_THAT(m_Heard, ElementsAre("ready", "closed"));
}

TEST_F(PopupTest, APopupWithABackStepTakesItInsteadOfClosing) {
    qmlRegisterType<SteppingAlert>("Test", 1, 0, "SteppingAlert");
    auto* alert =
        Make("import Test\nPopupMask { id: mask; SteppingAlert { m_Mask: mask } }")->GetComponent<SteppingAlert>();
    alert->Show();
    AlertManager::DismissLast();
    EXPECT_EQ(alert->Steps, 1);
    EXPECT_FALSE(alert->IsDead());
}

TEST_F(PopupTest, APopupThatGoesWithItsParentLeavesTheStackSilently) {
    const BaseAlert* below = ShowPlain();
    Node* parent = Make("Node {}");
    QObject::connect(ShowPlain(false, parent), &BaseAlert::OnDismiss, [this] { m_Heard += "closed"; });
    Destroy(parent);
    EXPECT_TRUE(below->IsMaskVisible());
    EXPECT_TRUE(m_Heard.isEmpty());
}

TEST_F(PopupTest, ADialogAnswersAndClosesOnce) {
    const ConfirmDialog* dialog = ShowConfirm();
    Tap(dialog->GetNegativeButton());
    // The negative answer has started the closing, so this tap and the Dismiss after it must add
    // nothing to m_Heard.
    Tap(dialog->Base()->GetPositiveButton());
    dialog->Base()->Dismiss();
    // A closing dialog stays on the stack until its closing has run out.
    EXPECT_FALSE(AlertManager::isEmpty());
    Step(0.25);
    EXPECT_THAT(m_Heard, ElementsAre("ready", "no", "closed"));
    EXPECT_TRUE(AlertManager::isEmpty());
}

TEST_F(PopupTest, WithoutAutoDismissTheDialogOutlivesItsAnswers) {
    const ConfirmDialog* dialog = ShowConfirm();
    dialog->Base()->AutoDismiss = false;
    Tap(dialog->Base()->GetPositiveButton());
    Tap(dialog->GetNegativeButton());
    Step(0.25);
    EXPECT_THAT(m_Heard, ElementsAre("ready", "yes", "no"));
}
