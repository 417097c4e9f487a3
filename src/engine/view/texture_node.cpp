#include "engine/view/texture_node.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace {

/// A picture that misses its texture's size by less than this many pixels looks the same unfiltered.
constexpr qreal kUnseenStretch = 0.05;

int s_iLiveCount = 0;

}  // namespace

TextureNode::TextureNode(QQuickWindow* window) : m_Window(window), m_Image(window->createImageNode()) {
    ++s_iLiveCount;
    m_Image->setFiltering(QSGTexture::Linear);
    appendChildNode(m_Image);
    setFlag(UsePreprocess, window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software);
}

TextureNode::~TextureNode() { --s_iLiveCount; }

int TextureNode::LiveCount() { return s_iLiveCount; }

void TextureNode::SetTexture(std::shared_ptr<QSGTexture> texture) {
    m_Image->setTexture(texture.get());
    m_Texture = std::move(texture);
}

QSize TextureNode::TextureSize() const { return m_Texture->textureSize(); }

void TextureNode::Place(const QRectF& pixels, const QRectF& area) {
    m_Image->setSourceRect(pixels);
    m_Image->setRect(area);
}

void TextureNode::preprocess() {
    const auto filtering = IsPixelForPixel() ? QSGTexture::Nearest : QSGTexture::Linear;
    if (filtering != m_Image->filtering()) m_Image->setFiltering(filtering);
}

bool TextureNode::IsPixelForPixel() const {
    QSizeF shown = m_Image->rect().size() * m_Window->devicePixelRatio();
    for (const QSGNode* node = parent(); node; node = node->parent()) {
        if (node->type() != TransformNodeType) continue;
        const QMatrix4x4& matrix = static_cast<const QSGTransformNode*>(node)->matrix();
        if (matrix(0, 1) != 0 || matrix(1, 0) != 0) return false;
        shown = {shown.width() * std::abs(matrix(0, 0)), shown.height() * std::abs(matrix(1, 1))};
    }
    const QSizeF stretch = shown - m_Image->sourceRect().size();
    return std::abs(stretch.width()) < kUnseenStretch && std::abs(stretch.height()) < kUnseenStretch;
}
