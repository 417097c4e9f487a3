import QtQuick
import QtWebEngine
import DarkChess

// Wires a BrowserPage to Qt WebEngine, whose classes the program does not link.
BrowserPage {
    id: page

    canGoBack: browser.canGoBack
    canGoForward: browser.canGoForward
    onAddressWanted: address => browser.url == address ? browser.reload() : browser.url = address
    onHtmlWanted: (html, base) => browser.loadHtml(html, base)
    onScriptWanted: script => browser.runJavaScript(script)
    onHistoryWanted: steps => browser.goBackOrForward(steps)

    WebEngineView {
        id: browser

        width: Math.round(page.width * page.windowScale)
        height: Math.round(page.height * page.windowScale)
        scale: 1 / page.windowScale
        transformOrigin: Item.TopLeft
        zoomFactor: page.zoom * page.windowScale

        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: true
        settings.allowRunningInsecureContent: page.allowsInsecureContent
        settings.navigateOnDropEnabled: false

        onNavigationRequested: request => page.mayOpen(request.url) ? request.accept() : request.reject()
        onNewWindowRequested: request => {
            if (request.userInitiated && page.mayOpen(request.requestedUrl)) url = request.requestedUrl
        }
        onContextMenuRequested: request => request.accepted = true
        onJavaScriptConsoleMessage: (level, line) => page.consoleLine(line)
        onLoadingChanged: load => {
            if (load.status === WebEngineView.LoadStartedStatus) page.started(load.url)
            else if (load.status === WebEngineView.LoadSucceededStatus) page.loaded(load.url)
            else if (load.errorCode >= 400) page.refused(load.errorCode)
            else if (load.status === WebEngineView.LoadFailedStatus) page.failed(load.errorString)
        }
    }
}
