#pragma once

#include <QSGOpacityNode>

#include <memory>

class QQuickWindow;
class QSGImageNode;
class QSGTexture;

/// The scene-graph side of a graphic that has a texture, with the graphic's own alpha.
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

    /// The software renderer copies a texture many times faster than it filters one, so only what is turned or
    /// stretched in this frame is filtered.
    void preprocess() override;

private:
    bool IsPixelForPixel() const;

    QQuickWindow* m_Window;
    QSGImageNode* m_Image;
    std::shared_ptr<QSGTexture> m_Texture;
};
