/*
 * Each hook appends its own name to one list, so a test can compare the order of calls, repeats
 * included, with the order it expects.
 */
#pragma once

#include "engine/view/component.h"
#include "engine/view/picture.h"

/// A component that records the calls of its life cycle.
class Probe : public Component {
    Q_OBJECT

public:
    OPTIONAL_FIELD(QList<Picture*>, m_Parts, {});
    QStringList Calls;

protected:
    void Awake() override { Calls += "Awake"; }
    void OnEnable() override { Calls += "OnEnable"; }
    void Start() override { Calls += "Start"; }
    void Update() override { Calls += "Update"; }
    void OnDisable() override { Calls += "OnDisable"; }
    void OnDestroy() override { Calls += "OnDestroy"; }
};
