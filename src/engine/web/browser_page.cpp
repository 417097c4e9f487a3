/*
 * Passes a web page's commands on as signals and its settings as properties, for the template that
 * holds the browser to act on. It also decides which addresses may be opened, and filters some
 * known warnings out of the program's log.
 */
#include "engine/web/browser_page.h"

#include <QLoggingCategory>

#include "engine/view/component.h"
#include "engine/view/screen.h"

REGISTER_QML_TYPE(BrowserPage);

namespace {

QtMessageHandler s_NextHandler = nullptr;
bool s_isInSoftware = false;

bool IsModuleWarning(const QString& message) {
    static const QStringList kTypes{"QWebEngineCertificateError", "QWebEngineFullScreenRequest",
                                    "QWebEngineLoadingInfo"};
    static const QString kWarning =
        " is neither a QObject, nor default- and copy-constructible. You should not use it as a QML type.";
    // What comes before the fixed ending must be exactly one of the type names, so the same
    // warning about another type still gets through.
    return message.endsWith(kWarning) && kTypes.contains(message.chopped(kWarning.size()));
}

bool IsNoContextWarning(const QString& message) {
    return message.startsWith(
               "Qt WebEngine seems to be initialized from a plugin. Please set "
               "Qt::AA_ShareOpenGLContexts") ||
           message.trimmed() == "No suitable graphics backend found";
}

void PassAllButModuleWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool isDropped =
        type == QtWarningMsg && (IsModuleWarning(message) || (s_isInSoftware && IsNoContextWarning(message)));
    if (!isDropped) s_NextHandler(type, context, message);
}

}  // namespace

void BrowserPage::DropModuleWarnings(bool isInSoftware) {
    s_isInSoftware = isInSoftware;
    // Installed only once: a second time, the handler returned would be this filter itself, and it
    // would call itself without end. The flag above can still change with each call.
    if (!s_NextHandler) s_NextHandler = qInstallMessageHandler(&PassAllButModuleWarnings);
}

BrowserPage::BrowserPage() { connect(&Screen::Instance(), &Screen::PixelScaleChanged, this, &BrowserPage::configured); }

WebPage* BrowserPage::Make(Node* parent) {
    QLoggingCategory::setFilterRules("qt.webenginecontext=false");  // It would list all its settings.
    const AssetHandle handle = Assets::LoadTemplate("BrowserView");
    // Null if the template didn't load or what it makes is no WebPage.
    return handle.IsValid() ? qobject_cast<WebPage*>(Instantiate(handle.Template(), parent)) : nullptr;
}

// With 3 device pixels per canvas unit and a device pixel ratio of 2, this is 1.5.
qreal BrowserPage::WindowScale() { return Screen::Instance().PixelScale() / Screen::Instance().devicePixelRatio(); }

void BrowserPage::Load(const WebContent& content) {
    if (content.html) {
        emit htmlWanted(*content.html, content.address);
        return;
    }
    // Noted before the signal goes out, so that mayOpen already accepts the file if asked during
    // the load. Earlier files stay allowed.
    if (content.address.isLocalFile()) m_OwnFiles += content.address.toLocalFile();
    emit addressWanted(content.address);
}

void BrowserPage::Configure(qreal zoom, bool allowsInsecureContent) {
    m_fZoom = zoom;
    m_isInsecureContentAllowed = allowsInsecureContent;
    emit configured();
}

bool BrowserPage::mayOpen(const QUrl& address) const {
    static const QStringList kSchemes{"http", "https", "data", "blob", "about", "qrc"};
    return address.isLocalFile() ? m_OwnFiles.contains(address.toLocalFile()) : kSchemes.contains(address.scheme());
}
