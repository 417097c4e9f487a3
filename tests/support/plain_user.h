#pragma once

#include <sys/types.h>

#include <QString>

#include <vector>

/// For its scope, the test acts as a user whom the system holds to the modes of files: itself where it is not the
/// superuser, or else the user nobody, with the superuser kept back only to return to at the end. Folder is then an
/// empty folder of that user's own inside the data folder, to serve as one. Where the superuser can't act as nobody,
/// Why says so.
class PlainUser {
public:
    PlainUser();
    ~PlainUser();
    PlainUser(const PlainUser&) = delete;
    PlainUser& operator=(const PlainUser&) = delete;

    bool IsActive() const { return m_Why.isEmpty(); }
    const QString& Why() const { return m_Why; }
    const QString& Folder() const { return m_Folder; }

private:
    void Return();

    /// The data folder that holds Folder.
    QString m_Around;
    QString m_Folder;
    QString m_Why;
    bool m_isNobody = false;
    std::vector<gid_t> m_Groups;
};
