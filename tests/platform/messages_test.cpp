/*
 * Checks the messages, confirmations, toasts and the progress overlay, from the call that shows
 * them to the end of the task it returns. A test typically opens a dialog, steps 0.25 s, lets
 * Answer press a button or the back key, and then looks at the task. AlertManager knows the open
 * dialogs, which is how the back key finds the last one. Long texts pass through KeepWhole, which
 * marks the places where a line must not break.
 */
#include "platform/messages.h"

#include "foundation/popup/alert_manager.h"
#include "foundation/popup/message_dialog.h"
#include "foundation/popup/progress.h"
#include "foundation/popup/toast.h"
#include "platform/popups.h"
#include "platform/store_notice.h"
#include "support/rig.h"

namespace {

class MessagesTest : public Rig {
protected:
    MessagesTest() { Make("SceneBackground {}"); }

    /// Presses a dialog's button, or else the back key, and lets the dialog close.
    void Answer(const QString& button) {
        button.isEmpty() ? AlertManager::DismissLast() : Tap(FindNamed(button));
        Step(0.25);
    }

    const QString m_NetworkError = Global::MakeLangKey("UMOCommon", "ErrorNetwork");
};

}  // namespace

TEST_F(MessagesTest, AReferenceNamesItsTableOnlyIfItHasOne) {
    EXPECT_EQ(m_NetworkError, "langkey:UMOCommon:ErrorNetwork");
    EXPECT_EQ(Global::MakeLangKey("", "Key"), "langkey:Key");
}

TEST_F(MessagesTest, AMessageCompletesOnOKOrTheBackKeyAndReleasesItsTemplate) {
    // Taken before the first dialog opens. Each round has to come back to this number, so a
    // template handle that is kept after closing shows up at once.
    const long handles = Assets::LiveHandles();
    for (const QString button : {"OK", ""}) {
        const Task<> message = Global::ShowMessage(nullptr, m_NetworkError);
        Step(0.25);
        SavePicture("GameMessageDialog");
        EXPECT_TRUE(Shows("UMOCommon:ErrorNetwork"));
        EXPECT_FALSE(Shows("UMOCommon:Cancel"));
        EXPECT_TRUE(message.IsPending());
        Answer(button);
        EXPECT_TRUE(message.IsDone());
        EXPECT_EQ(Assets::LiveHandles(), handles);
    }
}

TEST_F(MessagesTest, OnlyOKConfirms) {
    for (const QString button : {"OK", "Cancel", ""}) {
        const Task<bool> confirm = Global::ShowConfirm(nullptr, "Leave the table?");
        Step(0.25);
        SavePicture("GameConfirmDialog");
        Answer(button);
        EXPECT_EQ(Await(confirm), button == "OK");
    }
}

TEST_F(MessagesTest, ALongMessageFitsOnTheScreen) {
    // Sixteen times 51 characters, 816 in all.
    Global::ShowMessage(nullptr, QString("The server will be closed for maintenance tonight. ").repeated(16));
    Step(0.25);
    SavePicture("LongMessage");
    EXPECT_FALSE(Field<Label*>(Find<MessageDialog>(), "m_Text")->IsOverflowing());
    // The box grows with its text, so its background is checked against the whole 1334 by 750
    // screen.
    EXPECT_TRUE(QRectF(0, 0, 1334, 750).contains(Field<Picture*>(Find<MessageDialog>(), "m_BG")->ScreenRect()));
}

TEST(KeepWholeTest, OnlyTheSlashesBetweenNamesAndTheSpacesAreLeftToBreakAt) {
    // In the kept text a bar stands for U+2060, the word joiner, which forbids a line break at its
    // place. In "/home/u/Profile.db-wal" one follows the leading slash and one the hyphen, so a
    // line can still end after "home/" and "u/" but not inside the file name.
    const struct {
        QString text;
        QString kept;
    } cases[] = {
        {"/home/u/Profile.db-wal", "/|home/u/Profile.db-|wal"},
        {"~/.local and (/srv/games)", "~/|.local and (/|srv/games)"},
        {"use --data-dir or chmod g-w", "use -|-|data-|dir or chmod g-|w"},
        {"が/tmp/a, 1/2 and a / b", "が/|tmp/a, 1/2 and a / b"},
    };
    for (const auto& [text, kept] : cases) {
        EXPECT_EQ(Global::KeepWhole(text), QString(kept).replace('|', QChar(0x2060))) << text.toStdString();
    }
}

TEST_F(MessagesTest, APathWrapsAtItsSlashesAndTheFontShrinksOnlyForANameLongerThanALine) {
    // 118 characters, longer than a line of the message.
    const QString path =
        "/home/player/.local/share/darkchess-profiles/for-the-evening-club/"
        "kept-on-the-second-drive/season-26/spring/Profile.db";
    // The path cases rely on this length, so a change to the path that makes it shorter is noticed
    // here.
    ASSERT_EQ(path.size(), 118);
    // Contains hyphens in g-w and --data-dir, where a line could break if KeepWhole did not
    // prevent it.
    const QString command = "chmod g-w /home/player/.local /home/player/.local/share, or use --data-dir";
    // A name that fits on a line only in a smaller font, and one that fits in none.
    const QString longName = "/srv/" + QString("a-name-with-no-place-to-break-it").repeated(2) + "/Profile.db";
    // The repeated piece has 32 characters, so the two long names come to 64 and 128 characters
    // without a slash.
    const QString longestName = "/srv/" + QString("a-name-with-no-place-to-break-it").repeated(4) + "/Profile.db";
    // The path keeps the full font because it can wrap at its slashes, and longName needs a
    // smaller one. The longest name would not fit on a line even then, so it keeps the full font
    // and is broken inside.
    const struct {
        QString locale;
        QString file;
        bool isShrunk;
    } cases[] = {{"en", path, false},
                 {"ja", path, false},
                 {"es", path, false},
                 {"en", longName, true},
                 {"en", longestName, false}};
    for (const auto& [locale, file, isShrunk] : cases) {
        Localization::Instance().SelectLocale(locale);
        // Each case is shown first as a store notice about the file and then as a message with the
        // command. The command is the same in each case, so it is never expected to shrink.
        for (const bool isStore : {true, false}) {
            isStore ? Global::ShowStoreUnopened(nullptr, {.cause = StoreFault::Cause::Damaged, .file = file})
                    : Global::ShowMessage(nullptr, Global::KeepWhole(command));
            Step(0.25);
            SavePicture(QString("LongPath_%1_%2%3").arg(locale).arg(file.size()).arg(isStore ? "" : "_command"));
            const auto* text = Field<Label*>(Find<MessageDialog>(), "m_Text");
            // The joiners are part of the shown text and would keep a name such as "--data-dir"
            // from being found in its line.
            const QStringList lines = text->Lines().replaceInStrings(QChar(0x2060), "");
            SCOPED_TRACE((locale + ": " + lines.join(" | ")).toStdString());
            EXPECT_FALSE(text->IsOverflowing());
            // 30 is the full font size here, so anything below it counts as shrunk.
            EXPECT_EQ(text->ShownFontSize() < 30, isShrunk && isStore);
            EXPECT_NEAR(text->height(), text->TextSize().height(), 1) << "the box leaves no gap";
            // This name has to be broken somewhere inside, so the checks for line ends and whole
            // names cannot hold. The dialog is still closed, or the next round would find it open.
            if (file == longestName && isStore) {
                Answer("");
                continue;
            }
            // Between two characters of Latin text a line ends only at a space or after a slash, so that names and
            // options stay whole.
            for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
                const QChar last = lines[i].back();
                // Characters from 0x80 upwards are left out, because Japanese text may break
                // between two characters without a space or slash.
                if (last.unicode() < 0x80 && !last.isSpace() && lines[i + 1].front().unicode() < 0x80) {
                    EXPECT_EQ(last, '/');
                }
            }
            // For the notice each folder and file name of the path must stand whole within one
            // line, for the command its two hyphenated words.
            for (const QString& name :
                 isStore ? file.split('/', Qt::SkipEmptyParts) : QStringList{"g-w", "--data-dir"}) {
                EXPECT_TRUE(std::ranges::any_of(lines, [&](const QString& line) { return line.contains(name); }))
                    << name.toStdString();
            }
            Answer("");
        }
    }
    // The locale belongs to a shared instance and would otherwise carry over into later tests.
    Localization::Instance().SelectLocale("en");
}

TEST_F(MessagesTest, AMissingTemplateGivesTheDefaultAnswerAtOnce) {
    AllowWarning("There is no template");
    for (const char* key : {"GameMessageDialog", "GameConfirmDialog", "Toast"}) Assets::Withdraw(key);
    // Done without a single step: a caller that waits for an answer goes on at once, even though
    // no dialog could be made.
    EXPECT_TRUE(Global::ShowMessage(nullptr, "Hello").IsDone());
    EXPECT_FALSE(Await(Global::ShowConfirm(nullptr, "Hello")));
    Global::ShowToast(nullptr, "Hello", 1);
    EXPECT_FALSE(Shows("Hello"));
    // With no popup there is nothing to wait for, so the result of a failed opening can be passed
    // on without a check.
    EXPECT_TRUE(Popups::Closed(nullptr).IsDone());
}

TEST_F(MessagesTest, AWaitEndsWhenItsDialogIsDestroyedUnanswered) {
    // The dialog is placed under a parent of its own, so that destroying this parent takes the
    // dialog along without an answer. The task then counts as cancelled, not as done.
    Node* parent = Make("Node { pin: Node.Fill }");
    const Task<> message = Global::ShowMessage(parent, "Hello");
    Destroy(parent);
    Frames(1);
    EXPECT_TRUE(message.IsCancelled());
    EXPECT_TRUE(AlertManager::isEmpty());
}

TEST_F(MessagesTest, AToastRisesForItsDurationAndGoes) {
    Global::ShowToast(nullptr, m_NetworkError, 2);
    // A toast is not registered as a dialog, so the back key has nothing to dismiss.
    EXPECT_TRUE(AlertManager::isEmpty());
    // Just before the two seconds are over, the toast has all but reached its final height of 30.
    // At 2.05 s it is gone.
    Step(1.95);
    SavePicture("Toast");
    EXPECT_NEAR(Find<Toast>()->View()->AnchoredPosition().y(), 30, 1);
    Step(0.1);
    EXPECT_FALSE(Find<Toast>());
}

TEST_F(MessagesTest, TheProgressOverlayShieldsWhatLiesBeneathIt) {
    const Task<> message = Global::ShowMessage(nullptr, "Hello");
    Step(0.25);
    Progress* progress = Global::ShowProgress(nullptr, true);
    // The overlay is asked for without its mask, yet it still has to hold off both the back key
    // and the tap on OK below.
    EXPECT_FALSE(progress->IsMaskVisible());
    Answer("");
    Answer("OK");
    EXPECT_TRUE(message.IsPending());

    const Task<> closed = Popups::Closed(progress);
    progress->Dismiss();
    // The wait ends within Dismiss itself, with no step in between, and the message underneath can
    // be answered again.
    EXPECT_TRUE(closed.IsDone());
    Answer("OK");
    EXPECT_TRUE(message.IsDone());

    EXPECT_TRUE(Global::ShowProgress(nullptr, false)->IsMaskVisible());
    Step(0.3);
    SavePicture("GameProgress");
}
