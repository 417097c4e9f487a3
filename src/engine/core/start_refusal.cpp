#include "engine/core/start_refusal.h"

#include <QFileInfo>

namespace {

/// Where another place is all that is left to the user.
constexpr char kElsewhere[] = "choose another folder with --data-dir";

QString WithWayOut(const QString& line, const FileFlaw& flaw) {
    const QString command = flaw.WayOut();
    if (!command.isEmpty()) return line + "; use " + command + ", or " + kElsewhere;
    return line + "; " + (flaw.IsNoSpace() ? QString("free some space, or ") : QString()) + kElsewhere;
}

}  // namespace

QString StartRefusal::Line() const {
    const QString data = flaw.path.isEmpty() ? folder : QFileInfo(flaw.path).path();
    const QString name = QFileInfo(flaw.path).fileName();
    switch (subject) {
        case Subject::DataFolder:
            return WithWayOut(QString("can't use the data folder %1: %2").arg(folder, flaw.InWords()), flaw);
        case Subject::FolderAbove:
            return WithWayOut(
                QString("can't use the data folder %1: %2").arg(folder, flaw.InWords(flaw.path + " above it")), flaw);
        case Subject::NewFolder:
            return WithWayOut(QString("can't make the data folder %1: %2").arg(folder, flaw.InWords()), flaw);
        case Subject::NameNotUtf8: return QString("can't use the data folder %1: its name is not UTF-8").arg(folder);
        case Subject::EmptyPath: return "the data folder's path is empty";
        case Subject::Lock:
            return QString("%1 in the data folder %2 can't serve as its lock: %3").arg(name, data, flaw.InWords());
        case Subject::Locking:
            return QString("%1 in the data folder %2 can't be locked: %3").arg(name, data, flaw.InWords());
        case Subject::Settings:
            return QString("%1 in the data folder %2 can't be used: %3").arg(name, data, flaw.InWords());
        case Subject::Socket:
            return QString("a copy of the game runs on the data folder %1, but can't be reached: %2")
                .arg(data, flaw.InWords(name + " there"));
        case Subject::ForeignListener:
            return QString("another user's program listens on %1 in the data folder %2").arg(name, data);
        case Subject::NoAnswer:
            return QString("another copy of the game runs on the data folder %1, and does not answer").arg(folder);
        case Subject::Configuration: return detail;
    }
    return {};
}
