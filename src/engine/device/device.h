#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

/// What only the machine under the program can tell. Sizes and insets are in pixels.
class Device {
public:
    using AppSetAnswer = std::function<void(int scope, const QString& id)>;

    virtual ~Device() = default;

    /// A DesktopDevice, unless another was put in its place.
    static Device& Current();
    static void Use(std::unique_ptr<Device> device);

    virtual bool IsPhone() const = 0;
    /// The same on every run.
    virtual QString ID() const = 0;
    virtual QString OSName() const = 0;
    virtual QString OSVersion() const = 0;
    virtual QString Name() const = 0;
    virtual QString Model() const = 0;
    virtual double Dpi() const = 0;
    QString Kind() const { return IsPhone() ? "Handheld" : "Desktop"; }

    virtual QMargins SystemBarsInsets() const = 0;
    virtual QMargins DisplayCutoutInsets() const = 0;
    /// The whole window, and the part of it that the program draws in.
    virtual QSize DecorViewSize() const = 0;
    virtual QSize ContentViewSize() const = 0;

    /// Answers once, later, on any thread.
    virtual void RequestAppSetID(AppSetAnswer answer) = 0;
};

/// Not a phone: no system bars, no cutout, and an app-set answer of scope 0 without an id.
class DesktopDevice : public Device {
public:
    bool IsPhone() const override { return false; }
    QString ID() const override;
    QString OSName() const override;
    QString OSVersion() const override;
    QString Name() const override;
    QString Model() const override;
    double Dpi() const override;

    QMargins SystemBarsInsets() const override { return {}; }
    QMargins DisplayCutoutInsets() const override { return {}; }
    QSize DecorViewSize() const override { return ContentViewSize(); }
    QSize ContentViewSize() const override;

    void RequestAppSetID(AppSetAnswer answer) override;
};
