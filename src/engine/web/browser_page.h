#pragma once

#include "engine/web/web_page.h"

/// Qt WebEngine. Only the template "BrowserView" names it, so that its libraries load with the first page.
class BrowserPage : public WebPage {
    Q_OBJECT
    Q_PROPERTY(qreal zoom MEMBER m_fZoom NOTIFY configured)
    Q_PROPERTY(bool allowsInsecureContent MEMBER m_isInsecureContentAllowed NOTIFY configured)
    /// Window pixels per canvas unit. The browser works in those, so that its text is sharp.
    Q_PROPERTY(qreal windowScale READ WindowScale NOTIFY configured)
    Q_PROPERTY(bool canGoBack MEMBER m_isBackPossible)
    Q_PROPERTY(bool canGoForward MEMBER m_isForwardPossible)

public:
    BrowserPage();
    static WebPage* Make(Node* parent);
    /// Qt 6.4's web module declares three of its own value types to QML in a form that QML warns about, each time
    /// the module loads. The types are Qt's, so there is nothing of ours to mend: from now on those three lines are
    /// dropped, and every other line goes on to the handler that was in place. `isInSoftware`: the browser is meant
    /// to draw without a shared OpenGL context, so its two warnings that it has none are dropped too.
    static void DropModuleWarnings(bool isInSoftware);

    void Load(const WebContent& content) override;
    void Evaluate(const QString& script) override { emit scriptWanted(script); }
    void Configure(qreal zoom, bool allowsInsecureContent) override;
    bool CanGo(int steps) const override { return steps < 0 ? m_isBackPossible : m_isForwardPossible; }
    void Go(int steps) override { emit historyWanted(steps); }

    /// No page may lead to a file, or to another program; only the program itself opens a file.
    Q_INVOKABLE bool mayOpen(const QUrl& address) const;

signals:
    void configured();
    void addressWanted(const QUrl& address);
    void htmlWanted(const QString& html, const QUrl& base);
    void scriptWanted(const QString& script);
    void historyWanted(int steps);

private:
    static qreal WindowScale();

    QSet<QString> m_OwnFiles;
    qreal m_fZoom = 1;
    bool m_isInsecureContentAllowed = false;
    bool m_isBackPossible = false;
    bool m_isForwardPossible = false;
};
