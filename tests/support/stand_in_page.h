#pragma once

#include "engine/view/label.h"
#include "engine/web/web_page.h"

/// Takes the browser's place in the rig, where starting a real one would cost a second per test. It shows what it was
/// told to load as plain text, and every load succeeds in the next frame.
class StandInPage : public WebPage {
public:
    static void Install();

    explicit StandInPage(Node* parent);

    void Load(const WebContent& content) override;
    void Evaluate(const QString& script) override { Scripts += script; }
    void Configure(qreal /*zoom*/, bool /*allowsInsecureContent*/) override {}
    bool CanGo(int /*steps*/) const override { return false; }
    void Go(int /*steps*/) override {}

    QStringList Scripts;

private:
    Label* m_Text;
};

/// For a test that needs the real browser. The sanitizers trip over the browser itself, so there it is skipped.
#define USE_REAL_BROWSER()                                                             \
    if (DARKCHESS_SANITIZED) GTEST_SKIP() << "The browser can't run under sanitizers"; \
    UseRealBrowser()

void UseRealBrowser();
