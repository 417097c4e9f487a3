#pragma once

#include <QSGOpacityNode>

#include <memory>

class QQuickWindow;
class QSGImageNode;
class QSGTexture;
class QSGTransformNode;

/// The scene-graph side of a graphic that has a texture, with the graphic's own alpha.
///
/// The software renderer copies a texture many times faster than it filters one, or than it draws one mirrored. So a
/// texture that is shown at its own size and neither turned nor stretched is copied, a mirrored one from a mirrored
/// copy, and only the rest is filtered. That is decided again for one picture when it changes, and for all of them
/// after a frame in which something was turned or scaled; a frame in which nothing was costs nothing here.
class TextureNode : public QSGOpacityNode {
public:
    explicit TextureNode(QQuickWindow* window);
    ~TextureNode() override;
    /// Each holds one texture.
    static int LiveCount();

    void SetTexture(std::shared_ptr<QSGTexture> texture);
    QSize TextureSize() const;
    /// Shows those pixels of the texture in that part of the item.
    void Place(const QRectF& pixels, const QRectF& area);

    /// Something on screen may have been turned, scaled or moved to another parent.
    static void PoseChanged();
    /// Decides how the pictures that may have changed are drawn. The window calls it between synchronizing its scene
    /// and drawing it.
    static void SettleAll();
    /// How many pictures the last SettleAll looked at.
    static int SettledCount();
    /// How many times a node has been given a texture, newly painted or not.
    static int Uploads();

private:
    struct Shown;
    Shown HowShown() const;
    void Settle();
    void Show(bool isMirroredX, bool isMirroredY);

    QQuickWindow* m_Window;
    QSGImageNode* m_Image;
    /// Undoes a mirror above, while the texture is shown mirrored.
    QSGTransformNode* m_Unmirror = nullptr;
    std::shared_ptr<QSGTexture> m_Texture;
    QRectF m_Pixels;
    QRectF m_Area;
    bool m_isSoftware;
};
