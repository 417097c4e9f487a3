#include "support/stand_in_page.h"

#include "engine/core/frame_loop.h"
#include "engine/view/picture.h"
#include "engine/web/browser_page.h"
#include "engine/web/web_view.h"
#include "support/log_watch.h"

void StandInPage::Install() {
    WebView::SetPageFactory([](Node* parent) { return new StandInPage(parent); });
}

StandInPage::StandInPage(Node* parent) {
    SetParent(parent);
    auto* paper = new Picture(this);
    paper->setProperty("solid", true);
    paper->SetPin(Fill);
    m_Text = new Label(paper);
    m_Text->setProperty("wrap", true);
    m_Text->SetColor(Qt::gray);
    m_Text->SetPin(Fill);
}

void StandInPage::Load(const WebContent& content) {
    const QString address = content.address.toString(QUrl::FullyEncoded);
    m_Text->SetText(content.html.value_or(address).left(200));
    emit started(address);
    MainThread::Post([self = QPointer(this), address] {
        if (self) emit self->loaded(address);
    });
}

void UseRealBrowser() {
    WebView::SetPageFactory(&BrowserPage::Make);
    // The rig's offscreen windows have no OpenGL at all, and the browser says so. A window on a display has it.
    LogWatch::Allow("No suitable graphics backend found");
}
