#include "engine/core/file_flaw.h"

#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

QString UserName(uid_t user) {
    const passwd* entry = getpwuid(user);
    return entry ? QFile::decodeName(entry->pw_name) : QString::number(user);
}

/// By each name that the number has, as each may list members.
QString GroupName(gid_t group) {
    QStringList names;
    setgrent();
    while (const struct group* entry = getgrent()) {
        if (entry->gr_gid == group) names += QFile::decodeName(entry->gr_name);
    }
    endgrent();
    if (names.isEmpty()) return QString::number(group);
    return names.size() == 1 ? names.first() : QString("%1 (%2)").arg(names.first(), names.mid(1).join(", "));
}

QString Mode(mode_t mode) { return QString("%1").arg(mode & 07777, 4, 8, QChar('0')); }

FileFlaw Flaw(FileFlaw::Kind kind, const struct stat& facts, const QString& path) {
    return {.kind = kind, .path = path, .mode = facts.st_mode & 07777, .isOwn = facts.st_uid == geteuid()};
}

/// An entry of an access list as the system keeps it in the file's attribute.
struct AccessEntry {
    uint16_t tag;
    uint16_t rights;
    uint32_t id;
};
constexpr uint32_t kAccessListVersion = 2;
constexpr uint16_t kNamedUser = 0x02;
constexpr uint16_t kNamedGroup = 0x08;
constexpr uint16_t kMayWrite = 0x02;

/// A user or group, other than the user's own, to whom the access list of `path` lets write, or nothing. Its mask
/// is the group's part of the mode, so only a mode that lets the group write lets anyone write by the list.
std::optional<FileFlaw> WriterByAccessList(const struct stat& facts, const QString& path, int descriptor) {
    constexpr char kAttribute[] = "system.posix_acl_access";
    // An open folder is read where it is, whatever its name leads to by now; through the system's own name for the
    // descriptor, as one opened only to be walked through can't be read directly.
    const QByteArray opened = "/proc/self/fd/" + QByteArray::number(descriptor);
    const bool isOpen = descriptor >= 0 && access(opened.constData(), F_OK) == 0;
    const QByteArray name = isOpen ? opened : QFile::encodeName(path);
    const auto read = [&](char* into, size_t size) {
        return isOpen ? getxattr(name.constData(), kAttribute, into, size)
                      : lgetxattr(name.constData(), kAttribute, into, size);
    };
    // None where the file system keeps no list, or the file has none but its mode.
    const ssize_t length = read(nullptr, 0);
    if (length < qsizetype(sizeof(uint32_t))) return std::nullopt;
    QByteArray list(length, '\0');
    const ssize_t size = read(list.data(), list.size());
    // A list that can't be read, or changes as it is read, can't be trusted.
    if (size < qsizetype(sizeof(uint32_t))) return FileFlaw::OfError(size < 0 ? errno : EIO, path);
    uint32_t version = 0;
    std::memcpy(&version, list.constData(), sizeof version);
    if (version != kAccessListVersion) return std::nullopt;
    for (qsizetype at = sizeof version; at + qsizetype(sizeof(AccessEntry)) <= size; at += sizeof(AccessEntry)) {
        AccessEntry entry{};
        std::memcpy(&entry, list.constData() + at, sizeof entry);
        if ((entry.rights & kMayWrite) == 0) continue;
        // The superuser is held by no mode, so a right given to it adds no one.
        if (entry.tag == kNamedUser && entry.id != geteuid() && entry.id != 0) {
            FileFlaw flaw = Flaw(FileFlaw::Kind::UserCanWrite, facts, path);
            flaw.owner = UserName(entry.id);
            return flaw;
        }
        if (entry.tag == kNamedGroup && HoldsOthers(entry.id)) {
            FileFlaw flaw = Flaw(FileFlaw::Kind::GroupCanWrite, facts, path);
            flaw.group = GroupName(entry.id);
            return flaw;
        }
    }
    return std::nullopt;
}

}  // namespace

bool HoldsOthers(gid_t group, uid_t user, const QList<GroupEntry>& groups, const QList<UserEntry>& users) {
    const auto isOther = [user](uid_t id) { return id != user && id != 0; };
    for (const UserEntry& entry : users) {
        if (entry.group == group && isOther(entry.id)) return true;
    }
    for (const GroupEntry& entry : groups) {
        if (entry.id != group) continue;
        for (const QByteArray& member : entry.members) {
            bool isKnown = false;
            for (const UserEntry& account : users) {
                if (account.name != member) continue;
                isKnown = true;
                if (isOther(account.id)) return true;
            }
            if (!isKnown) return true;
        }
    }
    return false;
}

bool HoldsOthers(gid_t group) {
    // getgrgid gives only the first entry of a number, so every entry is read.
    QList<GroupEntry> groups;
    setgrent();
    while (const struct group* entry = getgrent()) {
        if (entry->gr_gid != group) continue;
        GroupEntry& kept = groups.emplace_back(GroupEntry{entry->gr_name, entry->gr_gid, {}});
        for (char** member = entry->gr_mem; *member; ++member) kept.members += *member;
    }
    endgrent();
    QList<UserEntry> users;
    setpwent();
    while (const passwd* entry = getpwent()) users += UserEntry{entry->pw_name, entry->pw_uid, entry->pw_gid};
    endpwent();
    return HoldsOthers(group, geteuid(), groups, users);
}

ErrorClass ClassOf(int error) {
    struct Known {
        int error;
        ErrorClass what;
    };
    static constexpr Known kKnown[] = {
        {ENOSPC, ErrorClass::NoSpace},     {EDQUOT, ErrorClass::NoSpace},       {EACCES, ErrorClass::NoPermission},
        {EPERM, ErrorClass::NoPermission}, {EROFS, ErrorClass::ReadOnlyDevice}, {ENOTDIR, ErrorClass::NotFolder},
        {EISDIR, ErrorClass::IsFolder},
    };
    const auto* known = std::ranges::find(kKnown, error, &Known::error);
    return known == std::end(kKnown) ? ErrorClass::Other : known->what;
}

FileFlaw FileFlaw::OfError(int error, const QString& path) {
    return {.kind = Kind::System, .path = path, .error = error};
}

std::optional<FileFlaw> Judge(const struct stat& facts, FileUse use, const QString& path, int descriptor) {
    using Kind = FileFlaw::Kind;
    const bool isFolder = use == FileUse::Folder || use == FileUse::FolderAbove;
    if (S_ISLNK(facts.st_mode)) return Flaw(Kind::Link, facts, path);
    if (isFolder && !S_ISDIR(facts.st_mode)) return Flaw(Kind::NotFolder, facts, path);
    if (use == FileUse::PlainFile && !S_ISREG(facts.st_mode)) return Flaw(Kind::NotPlainFile, facts, path);
    if (use == FileUse::Socket && !S_ISSOCK(facts.st_mode)) return Flaw(Kind::NotSocket, facts, path);
    if (facts.st_uid != geteuid() && (use != FileUse::FolderAbove || facts.st_uid != 0)) {
        FileFlaw flaw = Flaw(Kind::OtherUsers, facts, path);
        flaw.owner = UserName(facts.st_uid);
        return flaw;
    }
    // Another name may be anyone's way to a file of the user's elsewhere, planted where another user can write.
    if (use == FileUse::PlainFile && facts.st_nlink > 1) return Flaw(Kind::ManyNames, facts, path);
    // The program gives its own files the mode they need, so only who may write in a folder matters.
    if (!isFolder) return std::nullopt;
    // Those who can only remove what is theirs can't put another folder in place of the data folder.
    if (use == FileUse::FolderAbove && (facts.st_mode & S_ISVTX) != 0) return std::nullopt;
    const bool isOpen = (facts.st_mode & S_IWOTH) != 0;
    std::optional<FileFlaw> byGroup;
    if ((facts.st_mode & S_IWGRP) != 0) {
        if (HoldsOthers(facts.st_gid)) {
            byGroup = Flaw(Kind::GroupCanWrite, facts, path);
            byGroup->group = GroupName(facts.st_gid);
        } else {
            byGroup = WriterByAccessList(facts, path, descriptor);
        }
    }
    // A list that can't be read says nothing of who else can write.
    if (byGroup && byGroup->kind == Kind::System && !isOpen) return byGroup;
    const bool isGroupWriting = byGroup && byGroup->kind != Kind::System;
    if (!isOpen && !isGroupWriting) return std::nullopt;
    FileFlaw flaw = isOpen ? Flaw(Kind::AllCanWrite, facts, path) : *byGroup;
    // Everything that lets others write goes at once, so that one change is enough.
    flaw.mend = (isOpen ? S_IWOTH : 0) | (isGroupWriting ? S_IWGRP : 0);
    return flaw;
}

std::optional<FileFlaw> OwnerLacks(const struct stat& facts, mode_t needs, const QString& path) {
    const mode_t lacks = needs & S_IRWXU & ~facts.st_mode;
    if (facts.st_uid != geteuid() || lacks == 0) return std::nullopt;
    FileFlaw flaw = Flaw(FileFlaw::Kind::OwnerLacks, facts, path);
    flaw.lacks = lacks;
    return flaw;
}

Telling FileFlaw::Told() const {
    switch (kind) {
        case Kind::System:
            // The line gives the system's own words, the message the cause that they come to.
            switch (ClassOf(error)) {
                case ErrorClass::NoSpace: return {"{named}", "StartWhyNoSpace"};
                case ErrorClass::NoPermission: return {"{named}", "StartWhyNoPermission"};
                // The system's words, "Read-only file system", would not say that no change of mode can help.
                case ErrorClass::ReadOnlyDevice: return {"{which} is on a read-only device", "StartWhyReadOnlyDevice"};
                case ErrorClass::NotFolder: return {"{named}", "StartWhyNotFolder"};
                case ErrorClass::IsFolder: return {"{named}", "StartWhyNotPlainFile"};
                case ErrorClass::Other: return {"{named}", "StartWhySystem"};
            }
            break;
        case Kind::Link: return {"{which} is a symbolic link", "StartWhyLink"};
        case Kind::ForeignLink:
            return {"the symbolic link {path} on the way belongs to another user", "StartWhyForeignLink"};
        case Kind::DanglingLink:
            return {"{path} is a symbolic link to the folder {named}, which does not exist", "StartWhyDanglingLink"};
        case Kind::NotPlainFile: return {"{which} is not a plain file", "StartWhyNotPlainFile"};
        case Kind::NotFolder: return {"{which} is not a folder", "StartWhyNotFolder"};
        case Kind::NotSocket: return {"{which} is not a socket", "StartWhyNotSocket"};
        case Kind::OtherUsers: return {"{which} belongs to another user ({named})", "StartWhyOtherUsers"};
        case Kind::GroupCanWrite:
            return {"the group {named}, which holds other users, can write in {which} (its mode is {mode})",
                    "StartWhyGroupCanWrite"};
        case Kind::UserCanWrite:
            return {"the user {named} can write in {which} by its access list (its mode is {mode})",
                    "StartWhyUserCanWrite"};
        case Kind::AllCanWrite: return {"all users can write in {which} (its mode is {mode})", "StartWhyAllCanWrite"};
        case Kind::OwnerLacks:
            // A folder is written in and entered, a file read and written: no flaw lacks reading and entering.
            if ((lacks & S_IRUSR) != 0) {
                return (lacks & S_IWUSR) != 0
                           ? Telling{"{which} can't be read or written", "StartWhyCantBeReadOrWritten"}
                           : Telling{"{which} can't be read", "StartWhyCantBeRead"};
            }
            if ((lacks & S_IWUSR) == 0) return {"{which} can't be entered", "StartWhyCantBeEntered"};
            return (lacks & S_IXUSR) != 0
                       ? Telling{"{which} can't be written or entered", "StartWhyCantBeWrittenOrEntered"}
                       : Telling{"{which} can't be written", "StartWhyCantBeWritten"};
        case Kind::ManyNames: return {"{which} has another name too, as a hard link", "StartWhyManyNames"};
        case Kind::NotUtf8: return {"its name is not UTF-8", "StartWhyNotUtf8"};
        case Kind::EmptyPath: return {"the data folder's path is empty", "StartWhyEmptyPath"};
        case Kind::ForeignListener: return {"another user's program listens on {path}", "StartWhyForeignListener"};
        case Kind::NoAnswer:
            return {"another copy of the game runs on the data folder {path}, and does not answer", "StartWhyNoAnswer"};
        case Kind::Configuration: return {"the configuration file {path} can't be used", "StartWhyConfiguration"};
    }
    return {"{named}", "StartWhySystem"};
}

QString FileFlaw::Named() const {
    switch (kind) {
        case Kind::System: return qt_error_string(error);
        case Kind::OtherUsers:
        case Kind::UserCanWrite: return LineWord(owner);
        case Kind::GroupCanWrite: return LineWord(group);
        case Kind::DanglingLink: return LineWord(target);
        default: return {};
    }
}

QString FileFlaw::InWords(const QString& which) const {
    static const QRegularExpression field(R"(\{(which|path|named|mode)\})");
    const QString words = QString::fromUtf8(Told().english);
    // In one pass, so that a name that holds a field's mark is not read as one.
    QString line;
    qsizetype from = 0;
    for (auto match = field.globalMatch(words); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        line += words.mid(from, found.capturedStart() - from);
        const QString name = found.captured(1);
        line += name == "which" ? which : name == "path" ? LineWord(path) : name == "named" ? Named() : Mode(mode);
        from = found.capturedEnd();
    }
    line += words.mid(from);
    // The system's own words name no file: where the cause is not of what the line is about, they are told of which.
    if (kind == Kind::System && !words.contains("{which}") && which != "it") return which + ": " + line;
    return line;
}

namespace {

/// The write bits that a change of mode takes away from a folder that others can write in.
mode_t Taken(const FileFlaw& flaw) {
    if (flaw.mend != 0) return flaw.mend;
    return flaw.kind == FileFlaw::Kind::AllCanWrite ? S_IWOTH : S_IWGRP;
}

QString Removal(mode_t bits) {
    return QString((bits & S_IWGRP) != 0 ? "g" : "") + ((bits & S_IWOTH) != 0 ? "o" : "") + "-w";
}

QString Giving(mode_t bits) {
    // A file that can't be read is given back writing with it, as the program writes what it reads.
    if ((bits & S_IRUSR) != 0) bits |= S_IWUSR;
    return QString("u+") + ((bits & S_IRUSR) != 0 ? "r" : "") + ((bits & S_IWUSR) != 0 ? "w" : "") +
           ((bits & S_IXUSR) != 0 ? "x" : "");
}

}  // namespace

QString FileFlaw::Mending() const {
    if (!isOwn) return {};
    if (kind == Kind::OwnerLacks) return Giving(lacks);
    // A sticky folder is open to all on purpose, as /tmp is: only another folder helps.
    if (kind == Kind::AllCanWrite && (mode & S_ISVTX) != 0) return {};
    // Taking the group's right away takes it from everyone that the access list names, too.
    if (kind == Kind::GroupCanWrite || kind == Kind::UserCanWrite || kind == Kind::AllCanWrite) {
        return Removal(Taken(*this));
    }
    return {};
}

QString MendingCommand(const QList<FileFlaw>& flaws) {
    if (flaws.isEmpty()) return {};
    struct Change {
        QString path;
        mode_t mode = 0;
        mode_t taken = 0;
        mode_t given = 0;
    };
    QList<Change> changes;  // One for each folder, in the order in which they were found.
    for (const FileFlaw& flaw : flaws) {
        if (flaw.Mending().isEmpty()) return {};
        auto change = std::ranges::find(changes, flaw.path, &Change::path);
        if (change == changes.end()) change = changes.insert(changes.end(), Change{flaw.path, flaw.mode});
        if (flaw.kind == FileFlaw::Kind::OwnerLacks) {
            change->given |= flaw.lacks;
        } else {
            change->taken |= Taken(flaw);
        }
    }
    // One taking-away for all where it takes from none more than it must lose.
    mode_t takenFromAll = 0;
    for (const Change& change : changes) takenFromAll |= change.taken;
    const bool isOneEnough = std::ranges::all_of(changes, [&](const Change& change) {
        return change.taken == 0 || (change.mode & takenFromAll & ~change.taken) == 0;
    });
    QStringList modes;
    QList<QStringList> paths;
    for (const Change& change : changes) {
        QStringList parts;
        if (change.given != 0) parts += Giving(change.given);
        if (change.taken != 0) parts += Removal(isOneEnough ? takenFromAll : change.taken);
        const QString mode = parts.join(',');
        const qsizetype at = modes.indexOf(mode);
        if (at >= 0) {
            paths[at] += change.path;
        } else {
            modes += mode;
            paths += QStringList{change.path};
        }
    }
    QStringList commands;
    for (qsizetype i = 0; i < modes.size(); ++i) {
        QStringList words{"chmod", modes[i]};
        for (const QString& path : paths[i]) words += ShellWord(path);
        commands += words.join(' ');
    }
    return commands.join(" && ");
}

QString LineWord(const QString& name) {
    const bool hasControl =
        std::ranges::any_of(name, [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    return hasControl ? ShellWord(name) : name;
}

QString ShellWord(const QString& word) {
    static const QRegularExpression plain(R"(^[\p{L}\p{N}_@%+=:,./-]+$)");
    if (plain.match(word).hasMatch()) return word;
    const bool hasControl =
        std::ranges::any_of(word, [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    if (!hasControl) return '\'' + QString(word).replace('\'', "'\\''") + '\'';
    // A line break or another control character would not stay on the line: the shell's escaped form spells it.
    QString quoted = "$'";
    for (const QChar c : word) {
        if (c == '\\' || c == '\'') {
            quoted += QString('\\') + c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            quoted += QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
        } else {
            quoted += c;
        }
    }
    return quoted + '\'';
}
