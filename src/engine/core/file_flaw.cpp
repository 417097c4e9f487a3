#include "engine/core/file_flaw.h"

#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

QString UserName(uid_t user) {
    const passwd* entry = getpwuid(user);
    return entry ? QFile::decodeName(entry->pw_name) : QString::number(user);
}

QString GroupName(gid_t group) {
    const struct group* entry = getgrgid(group);
    return entry ? QFile::decodeName(entry->gr_name) : QString::number(group);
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
std::optional<FileFlaw> WriterByAccessList(const struct stat& facts, const QString& path) {
    constexpr char kAttribute[] = "system.posix_acl_access";
    const QByteArray name = QFile::encodeName(path);
    // None where the file system keeps no list, or the file has none but its mode.
    const ssize_t length = lgetxattr(name.constData(), kAttribute, nullptr, 0);
    if (length < qsizetype(sizeof(uint32_t))) return std::nullopt;
    QByteArray list(length, '\0');
    const ssize_t size = lgetxattr(name.constData(), kAttribute, list.data(), list.size());
    // A list that can't be read, or changes as it is read, can't be trusted.
    if (size < qsizetype(sizeof(uint32_t))) return FileFlaw::OfError(size < 0 ? errno : EIO, path);
    uint32_t version = 0;
    std::memcpy(&version, list.constData(), sizeof version);
    if (version != kAccessListVersion) return std::nullopt;
    for (qsizetype at = sizeof version; at + qsizetype(sizeof(AccessEntry)) <= size; at += sizeof(AccessEntry)) {
        AccessEntry entry{};
        std::memcpy(&entry, list.constData() + at, sizeof entry);
        if ((entry.rights & kMayWrite) == 0) continue;
        if (entry.tag == kNamedUser && entry.id != geteuid()) {
            FileFlaw flaw = Flaw(FileFlaw::Kind::UserCanWrite, facts, path);
            flaw.owner = UserName(entry.id);
            return flaw;
        }
        if (entry.tag == kNamedGroup && !IsUsersOwnGroup(entry.id)) {
            FileFlaw flaw = Flaw(FileFlaw::Kind::GroupCanWrite, facts, path);
            flaw.group = GroupName(entry.id);
            return flaw;
        }
    }
    return std::nullopt;
}

}  // namespace

bool IsUsersOwnGroup(gid_t group) {
    const passwd* self = getpwuid(geteuid());
    if (!self) return false;
    // The system's answers are overwritten by the next question.
    const QByteArray name = self->pw_name;
    const uid_t uid = self->pw_uid;
    bool isTheUsers = self->pw_gid == group;
    std::vector<char> buffer(std::max<long>(sysconf(_SC_GETGR_R_SIZE_MAX), 16384));
    struct group entry{};
    struct group* found = nullptr;
    if (getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return false;
    for (char** member = found->gr_mem; *member; ++member) {
        if (name != *member) return false;
        isTheUsers = true;
    }
    if (!isTheUsers) return false;
    // Nor may anyone else have it as their own group.
    bool isShared = false;
    setpwent();
    while (const passwd* user = getpwent()) {
        if (user->pw_gid == group && user->pw_uid != uid) {
            isShared = true;
            break;
        }
    }
    endpwent();
    return !isShared;
}

FileFlaw FileFlaw::OfError(int error, const QString& path) {
    return {.kind = Kind::System, .path = path, .error = error};
}

std::optional<FileFlaw> Judge(const struct stat& facts, FileUse use, const QString& path) {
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
    // The program gives its own files the mode they need, so only who may write in a folder matters.
    if (!isFolder) return std::nullopt;
    const bool isSticky = use == FileUse::FolderAbove && (facts.st_mode & S_ISVTX) != 0;
    if ((facts.st_mode & S_IWOTH) != 0 && !isSticky) return Flaw(Kind::AllCanWrite, facts, path);
    if ((facts.st_mode & S_IWGRP) == 0 || isSticky) return std::nullopt;
    if (!IsUsersOwnGroup(facts.st_gid)) {
        FileFlaw flaw = Flaw(Kind::GroupCanWrite, facts, path);
        flaw.group = GroupName(facts.st_gid);
        return flaw;
    }
    return WriterByAccessList(facts, path);
}

QString FileFlaw::InWords(const QString& which) const {
    switch (kind) {
        case Kind::System: return qt_error_string(error);
        case Kind::Link: return which + " is a symbolic link";
        case Kind::ForeignLink: return QString("the symbolic link %1 on the way belongs to another user").arg(path);
        case Kind::NotPlainFile: return which + " is not a plain file";
        case Kind::NotFolder: return which + " is not a folder";
        case Kind::NotSocket: return which + " is not a socket";
        case Kind::OtherUsers: return QString("%1 belongs to another user (%2)").arg(which, owner);
        case Kind::GroupCanWrite:
            return QString("the group %1, which holds other users, can write in %2 (its mode is %3)")
                .arg(group, which, Mode(mode));
        case Kind::UserCanWrite:
            return QString("the user %1 can write in %2 by its access list (its mode is %3)")
                .arg(owner, which, Mode(mode));
        case Kind::AllCanWrite: return QString("all users can write in %1 (its mode is %2)").arg(which, Mode(mode));
    }
    return {};
}

QString FileFlaw::WayOut() const {
    if (!isOwn) return {};
    // Taking the group's right away takes it from everyone that the access list names, too.
    if (kind == Kind::GroupCanWrite || kind == Kind::UserCanWrite) return "chmod g-w " + path;
    if (kind == Kind::AllCanWrite && (mode & S_ISVTX) == 0) return "chmod o-w " + path;
    if (kind == Kind::System && (error == EACCES || error == EPERM)) return "chmod u+w " + path;
    return {};
}
