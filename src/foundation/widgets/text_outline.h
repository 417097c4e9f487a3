#pragma once

#include "engine/view/component.h"
#include "engine/view/label.h"

/// Gives the label that carries it a face and an outline of its own, for as long as it is enabled. The settings are
/// read when the label is next painted.
class TextOutline : public Component {
    Q_OBJECT

public:
    bool UseFace() const { return _useFace; }
    void SetUseFace(bool use) { _useFace = use; }
    QColor FaceColor() const { return _faceColor; }
    void SetFaceColor(const QColor& color) { _faceColor = color; }
    double FaceSoftness() const { return _faceSoftness; }
    void SetFaceSoftness(double softness) { _faceSoftness = softness; }
    double FaceDilate() const { return _faceDilate; }
    void SetFaceDilate(double dilate) { _faceDilate = dilate; }

    bool UseOutline() const { return _useOutline; }
    void SetUseOutline(bool use) { _useOutline = use; }
    QColor OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(const QColor& color) { _outlineColor = color; }
    double OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(double width) { _outlineWidth = width; }

    TextMaterial GetModifiedMaterial(TextMaterial baseMaterial) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    OPTIONAL_FIELD(bool, _useFace, true);
    OPTIONAL_FIELD(QColor, _faceColor, Qt::white);
    OPTIONAL_FIELD(double, _faceSoftness, 0);
    OPTIONAL_FIELD(double, _faceDilate, 0);
    OPTIONAL_FIELD(bool, _useOutline, true);
    OPTIONAL_FIELD(QColor, _outlineColor, Qt::black);
    OPTIONAL_FIELD(double, _outlineWidth, 0);
};
