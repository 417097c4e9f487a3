/*
 * A hold pairs a scene with a ticket and acts only while the scene's current ticket is the same.
 */
#include "scenes/base/busy_hold.h"

#include "scenes/base/base_scene.h"

BusyHold::BusyHold(BaseScene* scene, int ticket) : m_Scene(scene), m_iTicket(ticket) {}

BusyHold::BusyHold(BusyHold&& other) noexcept
    : m_Scene(other.m_Scene), m_iTicket(std::exchange(other.m_iTicket, kNoTicket)) {}

BusyHold& BusyHold::operator=(BusyHold&& other) noexcept {
    if (this == &other) return *this;
    // Frees the scene this hold may still have, which would otherwise stay busy once the ticket is
    // overwritten.
    Release();
    m_Scene = other.m_Scene;
    m_iTicket = std::exchange(other.m_iTicket, kNoTicket);
    return *this;
}

BaseScene* BusyHold::Scene() const { return qobject_cast<BaseScene*>(m_Scene); }

BusyHold::operator bool() const { return Scene() && Scene()->m_iBusyTicket == m_iTicket; }

void BusyHold::ShowProgress(Overlay overlay) const {
    if (*this && overlay != Overlay::None) Scene()->ShowProgress(overlay == Overlay::Clear);
}

void BusyHold::DismissProgress() const {
    if (*this) Scene()->DismissProgress();
}

void BusyHold::Release() {
    if (*this) Scene()->EndBusy();
    // Reset even when the hold was out of date, so the destructor after an early release does
    // nothing.
    m_iTicket = kNoTicket;
}
