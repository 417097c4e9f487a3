#include "support/plain_user.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>
#include <cstring>

#include "engine/core/folders.h"

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

QByteArray Name(const QString& path) { return QFile::encodeName(path); }

}  // namespace

PlainUser::PlainUser() : m_Around(Folders::Data()), m_Folder(m_Around + "/plain") {
    if (mkdir(Name(m_Folder).constData(), 0700) != 0) {
        m_Why = QString("the plain user's folder can't be made: ") + std::strerror(errno);
        return;
    }
    if (geteuid() != 0) return;
    // Nobody passes through the data folder, which it can neither read nor write, into its own. The saved user and
    // group stay the superuser's, and so does what it may do, for the way back.
    m_Groups.resize(std::max(getgroups(0, nullptr), 0));
    m_Groups.resize(std::max(getgroups(int(m_Groups.size()), m_Groups.data()), 0));
    if (chmod(Name(m_Around).constData(), 0711) != 0 || chown(Name(m_Folder).constData(), kNobody, kNoGroup) != 0 ||
        setgroups(0, nullptr) != 0 || setresgid(kNoGroup, kNoGroup, 0) != 0 || setresuid(kNobody, kNobody, 0) != 0) {
        m_Why = QString("the superuser can't act as nobody: ") + std::strerror(errno);
        Return();
        return;
    }
    m_isNobody = true;
}

PlainUser::~PlainUser() {
    if (m_isNobody) Return();
}

void PlainUser::Return() {
    if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 || setgroups(m_Groups.size(), m_Groups.data()) != 0 ||
        chmod(Name(m_Around).constData(), 0700) != 0) {
        ADD_FAILURE() << "the superuser can't be had back: " << std::strerror(errno);
    }
}
