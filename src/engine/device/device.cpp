/*
 * Answers questions about the machine through one replaceable object, which is a desktop's from
 * the start. The desktop one keeps no facts itself; only the substitute id is stored, in the
 * preferences.
 */
#include "engine/device/device.h"

#include <QFile>
#include <QScreen>
#include <QSysInfo>
#include <QUuid>

#include "engine/core/frame_loop.h"
#include "engine/device/preferences.h"
#include "engine/view/screen.h"

namespace {

std::unique_ptr<Device> s_Current = std::make_unique<DesktopDevice>();

/// Stands in for the machine's id where there is none, as in a container.
QString InstallationID() {
    const QString key = "InstallationID";
    if (!Preferences::HasKey(key)) {
        Preferences::SetString(key, QUuid::createUuid().toString(QUuid::Id128));
        // Written out at once, so that the next run finds the same id.
        Preferences::Save();
    }
    return Preferences::GetString(key);
}

}  // namespace

Device& Device::Current() { return *s_Current; }

// Destroys the device before it, so no reference from Current() may be kept across this call.
void Device::Use(std::unique_ptr<Device> device) {
    assert(device);
    s_Current = std::move(device);
}

QString DesktopDevice::ID() const {
    const QByteArray machine = QSysInfo::machineUniqueId();
    return machine.isEmpty() ? InstallationID() : QString::fromLatin1(machine);
}

QString DesktopDevice::OSName() const { return QSysInfo::prettyProductName(); }

QString DesktopDevice::OSVersion() const { return QSysInfo::kernelVersion(); }

QString DesktopDevice::Name() const { return QSysInfo::machineHostName(); }

QString DesktopDevice::Model() const {
    // The kernel ends the name with a newline, hence the trimming; without a readable name the CPU
    // architecture answers.
    QFile product("/sys/class/dmi/id/product_name");
    const QString model = product.open(QFile::ReadOnly) ? QString::fromUtf8(product.readAll()).trimmed() : QString();
    return model.isEmpty() ? QSysInfo::currentCpuArchitecture() : model;
}

double DesktopDevice::Dpi() const { return Screen::Instance().screen()->physicalDotsPerInch(); }

QSize DesktopDevice::ContentViewSize() const { return Screen::Instance().size(); }

void DesktopDevice::RequestAppSetID(AppSetAnswer answer) {
    MainThread::Post([answer = std::move(answer)] { answer(0, ""); });
}
