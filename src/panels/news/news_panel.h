#pragma once

#include "foundation/widgets/i_update_native_ui.h"
#include "foundation/widgets/y_web_view.h"
#include "panels/base_panel.h"
#include "panels/news/news_table.h"

/// The operator's news: the headlines, and beside them the selected item's page.
class NewsPanel : public Component, public IUpdateNativeUI {
    Q_OBJECT

public:
    void InitNewsPanel(const QList<NewsData>& data);
    /// Completes when the panel has slid in.
    Task<> Show();
    void UpdateNativeUI() override;

    BasePanel* Base() const { return GetComponent<BasePanel>(); }

private:
    void InitWebView();
    void UpdateContent();

    VIEW_FIELD(NewsTable*, m_NewsTable);
    VIEW_FIELD(Node*, m_NoData);
    VIEW_FIELD(Label*, m_Title);
    VIEW_FIELD(Label*, m_Time);
    VIEW_FIELD(YWebView*, m_WebView);
};
