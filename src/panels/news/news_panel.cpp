/*
 * Connects a table of headlines with a web view that shows the selected item. Each selection runs
 * UpdateContent, and the web view is fitted to its node again while the panel slides in or out.
 */
#include "panels/news/news_panel.h"

#include "platform/web_page/extensions_umo.h"

REGISTER_QML_TYPE(NewsPanel);

void NewsPanel::InitNewsPanel(const QList<NewsData>& data) {
    Base()->InitBasePanel("NewsTitle");
    connect(Base(), &BasePanel::OnUpdateShowing, this, &NewsPanel::UpdateNativeUI);
    connect(Base(), &BasePanel::OnUpdateDismissing, this, &NewsPanel::UpdateNativeUI);
    connect(m_NewsTable, &NewsTable::OnSelected, this, &NewsPanel::UpdateContent);
    m_NewsTable->Refill(data);
    // UpdateContent reads the current row, so the table is filled first, and the web view is left
    // alone when there is none.
    data.isEmpty() ? m_NoData->SetActive(true) : InitWebView();
}

void NewsPanel::InitWebView() {
    ExtensionsUMO::InitUMO(m_WebView);
    UpdateContent();
    UpdateNativeUI();
    m_WebView->SetTextZoom(100);
    m_WebView->SetMixedContentMode(WebView::Compatibility);
}

void NewsPanel::UpdateContent() {
    const NewsData& news = m_NewsTable->DataSource[m_NewsTable->CurrentIndex()];
    m_Title->SetText(news.strTitle);
    m_Time->SetText(news.strTime);
    // The content is an address for a web item and HTML text otherwise.
    news.isWeb ? m_WebView->LoadURL(news.strContent) : m_WebView->LoadHTML(news.strContent);
}

void NewsPanel::UpdateNativeUI() { m_WebView->FitTo(m_WebView->View()); }

Task<> NewsPanel::Show() {
    m_WebView->SetVisibility(true);
    return Base()->Show();
}
