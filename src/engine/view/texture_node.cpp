/*
 * Chooses for each textured picture between an exact copy and linear filtering. Under the software
 * renderer, a new texture or placement puts the node among the changed ones, and SettleAll then
 * walks up the transforms above each to set its filtering and mirroring. Under any other renderer
 * the sets stay empty, so pictures stay filtered and unmirrored. The sets and counters are shared
 * by all nodes.
 */
#include "engine/view/texture_node.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>

#include <unordered_set>

namespace {

/// A picture that misses its texture's size by less than this many pixels looks the same unfiltered.
constexpr qreal kUnseenStretch = 0.05;

int s_iLiveCount = 0;
int s_iSettledCount = 0;
int s_iUploads = 0;
bool s_isPoseChanged = false;
/// Those drawn by the software renderer, and of them those that changed since the last frame.
std::unordered_set<TextureNode*> s_Drawn;
std::unordered_set<TextureNode*> s_Changed;

}  // namespace

// What the transforms above do to the picture. The default value stands for a picture that must be
// filtered.
struct TextureNode::Shown {
    bool isPixelForPixel = false;
    bool isMirroredX = false;
    bool isMirroredY = false;
};

TextureNode::TextureNode(QQuickWindow* window)
    : m_Window(window),
      m_Image(window->createImageNode()),
      m_isSoftware(window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    ++s_iLiveCount;
    m_Image->setFiltering(QSGTexture::Linear);
    appendChildNode(m_Image);
    if (m_isSoftware) s_Drawn.insert(this);
}

TextureNode::~TextureNode() {
    --s_iLiveCount;
    // Both sets hold plain pointers, so a node must leave them before it is gone, or SettleAll
    // would follow a dangling one.
    s_Drawn.erase(this);
    s_Changed.erase(this);
}

int TextureNode::LiveCount() { return s_iLiveCount; }

void TextureNode::SetTexture(std::shared_ptr<QSGTexture> texture) {
    // The image node is switched over first. The assignment after it may release the old texture,
    // which the image must no longer point to by then.
    m_Image->setTexture(texture.get());
    m_Texture = std::move(texture);
    ++s_iUploads;
    if (m_isSoftware) s_Changed.insert(this);
}

QSize TextureNode::TextureSize() const { return m_Texture->textureSize(); }

void TextureNode::Place(const QRectF& pixels, const QRectF& area) {
    m_Pixels = pixels;
    m_Area = area;
    const auto mirror = m_Image->textureCoordinatesTransform();
    // The present mirroring is kept until the next SettleAll decides anew, as the new size may or
    // may not match the pixels.
    Show(mirror.testFlag(QSGImageNode::MirrorHorizontally), mirror.testFlag(QSGImageNode::MirrorVertically));
    if (m_isSoftware) s_Changed.insert(this);
}

void TextureNode::PoseChanged() { s_isPoseChanged = true; }

void TextureNode::SettleAll() {
    // Reading the pose flag also clears it. The changed nodes are all among the drawn ones, so
    // clearing s_Changed afterwards loses none in either case.
    const auto& settling = std::exchange(s_isPoseChanged, false) ? s_Drawn : s_Changed;
    s_iSettledCount = static_cast<int>(settling.size());
    for (TextureNode* node : settling) node->Settle();
    s_Changed.clear();
}

int TextureNode::SettledCount() { return s_iSettledCount; }

int TextureNode::Uploads() { return s_iUploads; }

// Multiplies the picture's size by each scale on the way to the root. An area of 100 by 50 at a
// device pixel ratio of 1.5 under a scale of 2 comes to 300 by 150, and is pixel for pixel if it
// shows that many texture pixels. The walk starts at the parent, so m_Unmirror, which lies below,
// isn't counted.
TextureNode::Shown TextureNode::HowShown() const {
    Shown shown;
    QSizeF size = m_Area.size() * m_Window->devicePixelRatio();
    for (const QSGNode* node = parent(); node; node = node->parent()) {
        if (node->type() != TransformNodeType) continue;
        const QMatrix4x4& matrix = static_cast<const QSGTransformNode*>(node)->matrix();
        // Any turn or shear, even a quarter turn, rules out a plain copy.
        if (matrix(0, 1) != 0 || matrix(1, 0) != 0) return {};
        size = {size.width() * std::abs(matrix(0, 0)), size.height() * std::abs(matrix(1, 1))};
        // Two mirrors on the same axis cancel out.
        shown.isMirroredX ^= matrix(0, 0) < 0;
        shown.isMirroredY ^= matrix(1, 1) < 0;
    }
    const QSizeF stretch = size - m_Pixels.size();
    shown.isPixelForPixel = std::abs(stretch.width()) < kUnseenStretch && std::abs(stretch.height()) < kUnseenStretch;
    return shown;
}

void TextureNode::Settle() {
    const Shown shown = HowShown();
    Show(shown.isPixelForPixel && shown.isMirroredX, shown.isPixelForPixel && shown.isMirroredY);
    const auto filtering = shown.isPixelForPixel ? QSGTexture::Nearest : QSGTexture::Linear;
    if (filtering != m_Image->filtering()) m_Image->setFiltering(filtering);
}

/// A mirrored texture under a mirror shows the picture as it is, and is drawn by a plain copy.
void TextureNode::Show(bool isMirroredX, bool isMirroredY) {
    QSGImageNode::TextureCoordinatesTransformMode mirror;
    QRectF source = m_Pixels;
    if (isMirroredX) {
        mirror |= QSGImageNode::MirrorHorizontally;
        // The part is now counted from the other edge: pixels 10 to 30 of a texture 100 wide
        // become 70 to 90.
        source.moveLeft(m_Texture->textureSize().width() - m_Pixels.right());
    }
    if (isMirroredY) {
        mirror |= QSGImageNode::MirrorVertically;
        source.moveTop(m_Texture->textureSize().height() - m_Pixels.bottom());
    }
    // Each of these marks the picture for repainting even when it is given what it has, and the software renderer
    // then paints its whole area again.
    if (mirror != m_Image->textureCoordinatesTransform()) m_Image->setTextureCoordinatesTransform(mirror);
    if (source != m_Image->sourceRect()) m_Image->setSourceRect(source);
    if (m_Area != m_Image->rect()) m_Image->setRect(m_Area);

    if (mirror != QSGImageNode::NoTransform && !m_Unmirror) {
        m_Unmirror = new QSGTransformNode;
        m_Unmirror->setFlag(OwnedByParent);
        removeChildNode(m_Image);
        m_Unmirror->appendChildNode(m_Image);
        appendChildNode(m_Unmirror);
    } else if (mirror == QSGImageNode::NoTransform && m_Unmirror) {
        // The image moves back under this node before the transform node is deleted, so that it
        // isn't lost along with it.
        m_Unmirror->removeChildNode(m_Image);
        appendChildNode(m_Image);
        delete std::exchange(m_Unmirror, nullptr);
    }
    if (!m_Unmirror) return;
    QMatrix4x4 matrix;
    // Mirrors about the middle of the area, so the picture stays in its place: in an area from 0
    // to 100, the point 10 goes to 90.
    matrix.translate(static_cast<float>(m_Area.center().x()), static_cast<float>(m_Area.center().y()));
    matrix.scale(isMirroredX ? -1 : 1, isMirroredY ? -1 : 1);
    matrix.translate(static_cast<float>(-m_Area.center().x()), static_cast<float>(-m_Area.center().y()));
    if (matrix != m_Unmirror->matrix()) m_Unmirror->setMatrix(matrix);
}
