#pragma once

#include "engine/view/node.h"

/// One playing of a figure's animation. It is gone, without completing, once another replaces it.
class TrackEntry : public QObject {
    Q_OBJECT

signals:
    /// The animation reached its end; a looping one does so on every round.
    void Complete();
    void Event(const QString& name);
};

/// Parts moved by named animations. The figure keeps the time; its parts bind to `animation` and `progress`:
///
///     Figure {
///         id: figure
///         clips: ({ "Open": { duration: 0.4, events: { "Turned": 0.2 } }, "Idle": { duration: 2 } })
///         Picture { scaleX: figure.keys(figure.progress, [0, 1, 0.5, 0, 1, 1]) }
///     }
///
/// A pose is thus a function of the time alone: nothing is left over from the animation before. Time passes only
/// while the figure is on screen.
class Figure : public Node {
    Q_OBJECT
    Q_PROPERTY(QVariantMap clips MEMBER m_Clips)
    Q_PROPERTY(QStringList skins MEMBER m_Skins)
    /// An animation that loops from the start.
    Q_PROPERTY(QString autoPlay MEMBER m_AutoPlay)
    Q_PROPERTY(QString animation READ Animation NOTIFY animationChanged)
    Q_PROPERTY(QString skin READ Skin NOTIFY skinChanged)
    /// From 0 to 1 through the current round.
    Q_PROPERTY(qreal progress READ Progress NOTIFY progressChanged)

public:
    using Node::Node;

    /// Replaces what plays, and shows the first pose at once. None, with a log line, for an unknown name.
    TrackEntry* Play(const QString& animation, bool loop);
    /// False, and the skin stays, when the figure has none of that name.
    bool SetSkin(const QString& skin);

    QString Animation() const { return m_Animation; }
    QString Skin() const { return m_Skin; }
    bool IsLooping() const { return m_isLooping; }
    qreal Progress() const { return m_fDuration > 0 ? m_fTime / m_fDuration : 0; }

    /// The value at `at` of a curve through the key frames [time, value, time, value, ...], eased between them.
    Q_INVOKABLE static qreal keys(qreal at, const QList<qreal>& frames);

signals:
    void animationChanged();
    void skinChanged();
    void progressChanged();

protected:
    void componentComplete() override;

private:
    void Advance();

    QVariantMap m_Clips;
    QStringList m_Skins;
    QString m_AutoPlay;
    QString m_Animation;
    QString m_Skin;
    QVariantMap m_Events;
    qreal m_fDuration = 0;
    qreal m_fTime = 0;
    bool m_isLooping = false;
    TrackEntry* m_Entry = nullptr;
    QMetaObject::Connection m_Tick;
};
