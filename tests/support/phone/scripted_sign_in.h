#pragma once

#include "services/signin/sign_in_kits.h"
#include "support/phone/courier.h"

/// Left alone, it signs in as "g-1".
class ScriptedGoogle : public GoogleKit {
public:
    Courier courier;
    bool initSucceeds = true;
    int result = 1;
    QString id = "g-1";

    QStringList calls;

    void SetOption(int option) override { calls += "setOption " + QString::number(option); }
    bool Init(const QString& clientID, Callback& callback) override;
    void SignIn() override;
    void SignOut() override;

private:
    Callback* m_Callback = nullptr;
};

/// Left alone, it has no stored login and the user logs in as "f-1", whose business token is "token-1".
class ScriptedFacebook : public FacebookKit {
public:
    Courier courier;
    bool initSucceeds = true;
    QString statusError;
    bool isLoggedIn = false;
    bool userLogsIn = true;
    QString tokenUserID = "f-1";
    GraphReply profile{.json = R"({"id": "f-1", "name": "Fay", "picture": {"data": {"url": "fay.png"}}})"};
    GraphReply business{.json = R"({"id": "f-1", "token_for_business": "token-1"})"};

    QStringList calls;

    void Init(const std::function<void()>& onComplete, const std::function<void(bool)>& onHideGame) override;
    bool IsInitialized() const override { return m_isInitialized; }
    void ActivateApp() override { calls += "activate"; }
    void RetrieveLoginStatus(const std::function<void(LoginStatus)>& onStatus) override;
    /// The login screen covers the game until the courier delivers.
    void LogInWithReadPermissions(const QStringList& permissions, const std::function<void()>& onDone) override;
    bool IsLoggedIn() const override { return isLoggedIn; }
    std::optional<AccessToken> CurrentAccessToken() const override;
    void GraphGet(const QString& query, const std::function<void(GraphReply)>& onReply) override;
    void LogOut() override { isLoggedIn = false; }

private:
    bool m_isInitialized = false;
    std::function<void(bool)> m_OnHideGame;
};

/// Keeps the page open until the test answers for it.
class ScriptedBrowser : public BrowserKit {
public:
    Courier courier;

    QStringList pages;
    QString scheme;

    /// The link by which the page at `url` would return `members` (JSON members, without their braces).
    static QString ReturnLink(const QString& url, const QString& members);
    /// 1 with the return link, 0 cancelled, -1 failed.
    void Answer(int result, const QString& link = {});
    void SignInAs(const QString& account);

    bool Init(Callback& callback) override;
    void SignIn(const QString& url, const QString& appScheme) override;

private:
    Callback* m_Callback = nullptr;
};
