#include "support/small_device.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>
#include <cstring>

namespace {

QByteArray Name(const QString& path) { return QFile::encodeName(path); }

}  // namespace

SmallDevice::SmallDevice(const QString& folder, int kilobytes, int files) : m_Folder(folder) {
    if (geteuid() != 0) {
        m_Why = "only the superuser can mount a small device";
        return;
    }
    QByteArray size = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
    // The device's own root folder takes one of its entries.
    if (files > 0) size += ",nr_inodes=" + QByteArray::number(files + 1);
    if (mount("tmpfs", Name(folder).constData(), "tmpfs", 0, size.constData()) != 0) {
        m_Why = QString("a small device can't be mounted: ") + std::strerror(errno);
    }
}

SmallDevice::~SmallDevice() {
    // Lazily, as a connection that the test left open would otherwise keep it.
    if (IsMounted()) umount2(Name(m_Folder).constData(), MNT_DETACH);
}

void SmallDevice::Fill() {
    const int file = open(Name(m_Folder + "/filler").constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) throw std::runtime_error("the filler can't be made");
    const QByteArray block(512, 'f');
    // Down to single bytes, so that not even a small write fits.
    for (qsizetype size = block.size(); size > 0; size /= 2) {
        while (write(file, block.constData(), size) == size) {
        }
    }
    close(file);
}

void SmallDevice::Free() { unlink(Name(m_Folder + "/filler").constData()); }
