/*
 * Keeps the time of a figure's current animation and tells listeners what it passes. Play takes a
 * clip's length and events, sets the time to zero and hooks Advance to the frame loop. Advance
 * moves the time, has bindings read the new progress, then emits events and completion through the
 * entry that Play returned.
 */
#include "engine/view/figure.h"

#include "engine/assets/qml_types.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/view/texture_node.h"

REGISTER_QML_TYPE(Figure);

TrackEntry* Figure::Play(const QString& animation, bool loop) {
    const QVariantMap clip = m_Clips.value(animation).toMap();
    if (clip["duration"].toReal() <= 0) {
        qWarning("The figure has no animation %s", qPrintable(animation));
        return nullptr;
    }
    if (m_Entry) Engine::DeleteAfterFrame(m_Entry);  // This may be a call from one of its own signals.
    m_Entry = new TrackEntry;
    m_Entry->setParent(this);

    m_Animation = animation;
    m_fDuration = clip["duration"].toReal();
    m_Events = clip["events"].toMap();
    m_fTime = 0;
    m_isLooping = loop;
    if (!m_Tick) m_Tick = connect(&FrameLoop::Instance(), &FrameLoop::Animate, this, &Figure::Advance);
    emit animationChanged();
    emit progressChanged();
    return m_Entry;
}

bool Figure::SetSkin(const QString& skin) {
    if (!m_Skins.contains(skin)) return false;
    m_Skin = skin;
    emit skinChanged();
    return true;
}

qreal Figure::keys(qreal at, const QList<qreal>& frames) {
    if (frames.size() < 2) return 0;
    if (at <= frames[0]) return frames[1];
    for (qsizetype i = 2; i + 1 < frames.size(); i += 2) {
        // Keys must ascend in time. With [0, 1, 0.5, 0, 1, 1] and `at` 0.125, t is 0.25, eased to
        // 0.15625, which gives 0.84375. Two keys at one time make a jump, never a division by
        // zero.
        if (at >= frames[i]) continue;
        const qreal t = (at - frames[i - 2]) / (frames[i] - frames[i - 2]);
        return std::lerp(frames[i - 1], frames[i + 1], t * t * (3 - 2 * t));
    }
    return frames.last();
}

void Figure::componentComplete() {
    Node::componentComplete();
    if (!m_AutoPlay.isEmpty()) Play(m_AutoPlay, true);
}

void Figure::Advance() {
    if (!isVisible() || Time::Delta() == 0) return;
    TrackEntry* const entry = m_Entry;
    const qreal before = m_fTime;
    const qreal reached = before + Time::Delta();
    const bool isRoundOver = reached >= m_fDuration;
    m_fTime = m_isLooping ? std::fmod(reached, m_fDuration) : std::min(reached, m_fDuration);
    // The parts may scale and turn with the time.
    TextureNode::PoseChanged();
    if (isRoundOver && !m_isLooping) disconnect(std::exchange(m_Tick, {}));
    emit progressChanged();

    // A listener may start another animation or destroy the figure; this entry then has no more to say.
    const auto isCurrent = [&] { return entry == m_Entry && !IsDestroyed(); };
    // A copy, as a listener that calls Play replaces m_Events in the middle of the loop.
    const QVariantMap events = m_Events;
    for (const auto& [name, time] : events.asKeyValueRange()) {
        // The span includes its start but not its end, so an event on the edge between two frames
        // fires once. When the round is over, one timed exactly at the duration counts too.
        const bool isPassed = time.toReal() >= before && (time.toReal() < reached || isRoundOver);
        if (isPassed && isCurrent()) Guarded([&] { emit entry->Event(name); });
    }
    if (isRoundOver && isCurrent()) Guarded([&] { emit entry->Complete(); });
}
