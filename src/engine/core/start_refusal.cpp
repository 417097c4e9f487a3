/*
 * Turns a refused start into its causes and one way out, then into a line of English.
 * StartRefusal::Told makes the choice from the subject, the flaw and the further flaws, and Line
 * only words that choice. The order of the tests in Told decides which advice wins where several
 * would fit. Each advice begins with a semicolon, as it is appended to a reason that is already
 * told.
 */
#include "engine/core/start_refusal.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

using Way = RefusalTelling::Way;
using Subject = StartRefusal::Subject;

/// Where another place is all that is left to the user.
constexpr char kElsewhere[] = "choose another folder with --data-dir";

QString WayInWords(const RefusalTelling& told) {
    QString words = QString::fromUtf8(RefusalTelling::Told(told.way).english);
    words.replace("{elsewhere}", kElsewhere);
    // Last, as what it names may hold anything.
    words.replace("{what}", told.what);
    // Added after `what` is filled in, as this sentence has a `{what}` of its own that stands for
    // another path.
    if (!told.hidden.isEmpty())
        words += QString::fromUtf8(RefusalTelling::kHidden.english).replace("{what}", told.hidden);
    return words;
}

}  // namespace

Telling RefusalTelling::Told(Way way) {
    switch (way) {
        case Way::Command: return {"; use {what}, or {elsewhere}", "StartAdviceCommand"};
        case Way::DataDir: return {"; {elsewhere}", "StartAdviceDataDir"};
        case Way::FreeSpace: return {"; free some space, or {elsewhere}", "StartAdviceFreeSpace"};
        case Way::MoveAside: return {"; move it aside, or {elsewhere}", "StartAdviceMoveAside"};
        case Way::MoveAsideAndRestart:
            return {"; move it aside and close the copy that runs, then start the game again, or {elsewhere}",
                    "StartAdviceMoveAsideAndRestart"};
        case Way::MissingFolder:
            return {"; connect the drive that holds {what} or make that folder, or {elsewhere}",
                    "StartAdviceMissingFolder"};
        case Way::Wait:
            return {"; close the other copy, or wait until it ends, then start the game again", "StartAdviceWait"};
        case Way::Again: return {"; start the game again, or {elsewhere}", "StartAdviceAgain"};
        case Way::Configuration:
            return {"; correct the file, or start the game without --config", "StartAdviceConfiguration"};
    }
    // Reached only by a value outside the enum, as each named way returns above.
    return {"; {elsewhere}", "StartAdviceDataDir"};
}

RefusalTelling StartRefusal::Told() const {
    using Kind = FileFlaw::Kind;
    RefusalTelling told;
    // Tells a single cause: a copy of the flaw under another kind and path, with its other fields
    // kept. A caller that returns the result leaves out `more` and the choice of a way below.
    const auto only = [&](Kind kind, const QString& path, Way way) {
        FileFlaw named = flaw;
        named.kind = kind;
        named.path = path;
        told.causes = {named};
        told.way = way;
        return told;
    };
    switch (subject) {
        case Subject::NameNotUtf8: return only(Kind::NotUtf8, folder, Way::DataDir);
        case Subject::EmptyPath: return only(Kind::EmptyPath, {}, Way::DataDir);
        case Subject::NoAnswer: return only(Kind::NoAnswer, folder, Way::Wait);
        case Subject::Configuration: return only(Kind::Configuration, flaw.path, Way::Configuration);
        // It stands where the copy's socket belongs, and is told to be moved aside as anything else there is.
        case Subject::ForeignListener: only(Kind::ForeignListener, flaw.path, Way::MoveAside); break;
        default: told.causes = {flaw};
    }
    // The subject's own flaw stays first, which Line relies on when it words the first cause
    // differently from the rest.
    told.causes += more;
    const bool isFolder =
        subject == Subject::DataFolder || subject == Subject::FolderAbove || subject == Subject::NewFolder;
    // Made from all the causes together, so that one command covers the further folders too.
    const QString command = MendingCommand(told.causes);
    // From here the first match wins. A failed lock is told to start again even if there is a
    // command, and a dangling link names its missing target before any command is offered. The
    // tests look at the original `flaw`, not at the renamed cause.
    if (subject == Subject::Locking) {
        told.way = Way::Again;
    } else if (flaw.kind == Kind::DanglingLink) {
        told.way = Way::MissingFolder;
        told.what = LineWord(flaw.target);
    } else if (!command.isEmpty()) {
        told.way = Way::Command;
        // The folder may be given as a relative path, so it is made absolute and clean before it
        // is compared with the causes' paths.
        told.what = command;
        // The walk down stops at a folder above that can't be entered, so the command puts right only what was seen.
        const QString data = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
        const auto closed = std::ranges::find_if(told.causes, [&](const FileFlaw& cause) {
            // The slash at the end keeps a mere common beginning from matching: /a/b is above
            // /a/b/c, but not above /a/bc. The root folder already ends in one. A data folder /a/b
            // does not match itself, so only a closed folder above it is told as hiding something.
            const QString below = cause.path.endsWith('/') ? cause.path : cause.path + '/';
            return cause.kind == Kind::OwnerLacks && (cause.lacks & S_IXUSR) != 0 && data.startsWith(below);
        });
        if (closed != told.causes.end()) told.hidden = LineWord(closed->path);
    } else if (flaw.IsNoSpace()) {
        told.way = Way::FreeSpace;
    } else if (isFolder) {
        told.way = Way::DataDir;
    } else {
        // Something else stands where the lock, the settings or the socket belongs. The copy that holds the lock
        // listens only on the socket that it made as it started, so that one must start again.
        told.way = subject == Subject::Socket ? Way::MoveAsideAndRestart : Way::MoveAside;
        told.what = LineWord(flaw.path);
    }
    return told;
}

QString StartRefusal::Line() const {
    const RefusalTelling told = Told();
    // The first cause is told of what the line names before it, and each further one names its own file.
    const QString first = subject == Subject::FolderAbove ? LineWord(flaw.path) + " above it"
                          : subject == Subject::Socket    ? LineWord(flaw.path)
                                                          : QString("it");
    QStringList causes;
    for (const FileFlaw& cause : told.causes) {
        causes += cause.InWords(causes.isEmpty() ? first : LineWord(cause.path));
    }
    const QString why = causes.join(", and ");
    const QString name = LineWord(folder), file = LineWord(flaw.path);
    // Used for a socket that can't be reached: the data folder is taken from the folder that holds
    // the socket, and `folder` stands in when the flaw has no path.
    const QString data = LineWord(flaw.path.isEmpty() ? folder : QFileInfo(flaw.path).path());
    const QString way = WayInWords(told);
    // Both places are filled by one call of arg, and the way is added afterwards, so a "%1" or
    // "%2" in a folder's name or in a command stays as it is.
    switch (subject) {
        case Subject::DataFolder:
        case Subject::FolderAbove:
        case Subject::NameNotUtf8: return QString("can't use the data folder %1: %2").arg(name, why) + way;
        case Subject::NewFolder: return QString("can't make the data folder %1: %2").arg(name, why) + way;
        case Subject::Lock: return QString("can't use %1 as the data folder's lock: %2").arg(file, why) + way;
        case Subject::Locking: return QString("can't lock %1, the data folder's lock: %2").arg(file, why) + way;
        case Subject::Settings: return QString("can't use %1 for the settings: %2").arg(file, why) + way;
        case Subject::SocketInTheWay:
            return QString("can't use %1 as the data folder's socket: %2").arg(file, why) + way;
        case Subject::Socket:
            return QString("a copy of the game runs on the data folder %1, but can't be reached: %2").arg(data, why) +
                   way;
        case Subject::EmptyPath:
        case Subject::ForeignListener:
        // These reasons open the line themselves, with no words about a file before them.
        case Subject::NoAnswer: return why + way;
        // The reason comes from `detail` here, so the causes that were worded above are not used.
        case Subject::Configuration: return detail + way;
    }
    return {};
}
