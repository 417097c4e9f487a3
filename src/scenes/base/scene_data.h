#pragma once

#include <QHash>
#include <QString>

/// The bag of texts that a change of scene carries to the next scene.
class SceneData {
public:
    using Values = QHash<QString, QString>;

    const Values& Data() const { return m_Data; }
    QString& operator[](const QString& key) { return m_Data[key]; }

private:
    Values m_Data;
};

/// What a request for a change of scene asks of the active scene.
class ISceneLife {
public:
    virtual ~ISceneLife() = default;
    /// The scene has started leaving.
    virtual bool IsSceneDead() const = 0;
};
