#pragma once

#include <QUrl>

#include "engine/view/node.h"

/// What a web view is told to show: an address, or an HTML text whose links count from that address.
struct WebContent {
    QUrl address;
    std::optional<QString> html;
};

/// The browser inside a WebView: the screen object that draws the page.
class WebPage : public Node {
    Q_OBJECT

public:
    /// Makes the page of a web view; none if it can't.
    using Factory = std::function<WebPage*(Node* parent)>;

    virtual void Load(const WebContent& content) = 0;
    virtual void Evaluate(const QString& script) = 0;
    /// `zoom` is 1 for the page's own size in canvas units.
    virtual void Configure(qreal zoom, bool allowsInsecureContent) = 0;
    /// Moves through the history: -1 is back, 1 is forward.
    virtual bool CanGo(int steps) const = 0;
    virtual void Go(int steps) = 0;

signals:
    void started(const QString& address);
    void loaded(const QString& address);
    void failed(const QString& reason);
    void refused(const QString& httpStatus);
    void consoleLine(const QString& line);
};
