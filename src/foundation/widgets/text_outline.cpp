/*
 * Overrides the face and the outline of a label's material through a modifier, which enabling
 * installs and disabling removes.
 */
#include "foundation/widgets/text_outline.h"

REGISTER_QML_TYPE(TextOutline);

TextMaterial TextOutline::GetModifiedMaterial(TextMaterial baseMaterial) const {
    if (!IsActiveAndEnabled()) return baseMaterial;
    TextMaterial material = baseMaterial;
    if (_useFace) {
        material.faceColor = _faceColor;
        material.faceDilate = _faceDilate;
        material.softness = _faceSoftness;
    }
    // Unlike the face, the outline is overwritten even when it is switched off: its width becomes
    // 0.
    material.outlineColor = _outlineColor;
    material.outlineWidth = _useOutline ? _outlineWidth : 0;
    return material;
}

void TextOutline::OnEnable() {
    if (auto* label = qobject_cast<Label*>(View())) {
        label->SetMaterialModifier(std::bind_front(&TextOutline::GetModifiedMaterial, this));
    }
}

void TextOutline::OnDisable() {
    if (auto* label = qobject_cast<Label*>(View())) label->SetMaterialModifier(nullptr);
}
