#pragma once

#include <QPointer>

#include <memory>

class BaseScene;

/// The progress overlay that goes with a hold. Both kinds keep taps from what lies beneath them.
enum class Overlay { None, Clear, Dimmed };

/// A flow's hold on its scene's busy flag. However the flow ends, the overlay goes and the flag is cleared:
///
///     auto busy = Scene()->TryBusy(Overlay::Dimmed);
///     if (!busy) co_return;
///
/// A hold is passed to the next step by moving it. It no longer acts once the scene was freed or taken over by
/// another hold, so a flow that ends late never frees the scene under a newer one.
class [[nodiscard]] BusyHold {
public:
    /// Holds nothing.
    BusyHold() = default;
    BusyHold(BusyHold&& other) noexcept;
    BusyHold& operator=(BusyHold&& other) noexcept;
    ~BusyHold() { Release(); }

    explicit operator bool() const;

    void ShowProgress(Overlay overlay = Overlay::Dimmed) const;
    /// Takes the overlay away and keeps the flag.
    void DismissProgress() const;
    /// Frees the scene before the end of the scope.
    void Release();

    /// Hands the hold on to `sender`: the scene is freed at its next `signal`, or when it dies first.
    template <class Sender, class Signal>
    void ReleaseOn(const Sender* sender, Signal signal) {
        // The connection owns the hold, and goes with the sender.
        const auto hold = std::make_shared<BusyHold>(std::move(*this));
        QObject::connect(sender, signal, sender, [hold] { hold->Release(); }, Qt::SingleShotConnection);
    }

    /// Hands the hold on to an answer that arrives elsewhere: the scene stays as it is until BaseScene::EndBusy.
    void KeepUntilAnswered() { m_iTicket = kNoTicket; }

private:
    friend class BaseScene;
    static constexpr int kNoTicket = -1;

    BusyHold(BaseScene* scene, int ticket);
    BaseScene* Scene() const;

    QPointer<QObject> m_Scene;
    int m_iTicket = kNoTicket;
};
