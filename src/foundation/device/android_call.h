#pragma once

#include <QSize>
#include <QString>

#include "foundation/config/insets.h"

class INativeCall {
public:
    virtual ~INativeCall() = default;

    virtual QString GetDeviceID() const = 0;
    virtual QString GetOSVersion() const = 0;
    virtual QString GetOSName() const = 0;
    virtual Insets GetSystemBarsInsets() const = 0;
    virtual Insets GetDisplayCutoutInsets() const = 0;
};

/// The bridge to the device side, which is the engine's current Device.
class AndroidCall : public INativeCall {
public:
    QString GetDeviceID() const override;
    QString GetOSVersion() const override;
    QString GetOSName() const override;
    Insets GetSystemBarsInsets() const override;
    Insets GetDisplayCutoutInsets() const override;

    /// The answer goes to PlatformFuncProxy.
    static void GetAppSetID();
    static QSize GetDecorViewSize();
    static QSize GetContentViewSize();
};

/// What the device side calls back, on any thread.
namespace PlatformFuncProxy {

/// Passes the answer to NativeManager on the main thread.
void onAppSetID(int scope, const QString& id);

}  // namespace PlatformFuncProxy
