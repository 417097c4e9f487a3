/*
 * Passes actions and opacity on to whichever figure the role has: m_Animation for a built-in one,
 * m_Custom for an uploaded one. m_Animation is asked first throughout, and with neither the calls
 * do nothing.
 */
#include "platform/roles/umo_role.h"

#include <QMetaEnum>

#include "engine/tween/tweens.h"
#include "foundation/widgets/extensions_skeleton.h"
#include "panels/avatar/upload_role.h"

REGISTER_QML_TYPE(UMORole);

void UMORole::PlayAction(Action action, bool loop) {
    if (m_Animation) {
        // Normal loops whatever the caller asks, since it is the resting state the others return
        // to.
        PlayAnimation(action, loop || action == Action::Normal);
    } else if (m_Custom) {
        m_Custom->ShowAction(action);
    }
}

void UMORole::PlayAnimation(Action action, bool loop) {
    // Total has a key in the enum too, so it is kept out here along with values out of range.
    if (action < Action::Normal || action >= Action::Total) return;
    // The enum key is the animation's name, so renaming an Action means renaming the animation.
    const QString name = QMetaEnum::fromType<Action>().valueToKey(static_cast<int>(action));
    const TrackEntry* entry = ExtensionsSkeleton::PlayAnimation(m_Animation, name, loop);
    // When the track is complete, Normal takes over; PlayAction makes it loop despite the false.
    if (entry && !loop) connect(entry, &TrackEntry::Complete, this, [this] { PlayAction(Action::Normal, false); });
}

Picture* UMORole::GetUploadIconImage() const { return m_Custom ? m_Custom->GetIconImage() : nullptr; }

Tween UMORole::DOFade(double startValue, double endValue, double duration) {
    if (!m_Animation && !m_Custom) return {};
    SetAlpha(startValue);
    return Tweens::Value(this, startValue, endValue, duration, std::bind_front(&UMORole::SetAlpha, this));
}

double UMORole::GetAlpha() const {
    if (m_Animation) return m_Animation->opacity();
    // A role without a figure counts as opaque.
    return m_Custom ? m_Custom->GetAlpha() : 1;
}

void UMORole::SetAlpha(double alpha) {
    if (m_Animation) {
        m_Animation->setOpacity(alpha);
    } else if (m_Custom) {
        m_Custom->SetAlpha(alpha);
    }
}
