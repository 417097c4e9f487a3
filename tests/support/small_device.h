#pragma once

#include <QString>

/// A device of a few kilobytes (a tmpfs) mounted on a folder, which can be filled to the last byte. Only the superuser
/// can mount one; elsewhere Why says so. It is unmounted when it goes.
class SmallDevice {
public:
    /// With `files`, it has room for that many files and no more, whatever the space left.
    SmallDevice(const QString& folder, int kilobytes, int files = 0);
    ~SmallDevice();
    SmallDevice(const SmallDevice&) = delete;
    SmallDevice& operator=(const SmallDevice&) = delete;

    bool IsMounted() const { return m_Why.isEmpty(); }
    /// Why there is no device.
    const QString& Why() const { return m_Why; }

    /// Writes a file until no space is left.
    void Fill();
    /// Removes that file.
    void Free();

private:
    QString m_Folder;
    QString m_Why;
};
