/*
 * Plays the sign-in services for tests. Calls are noted in lists, and most results go through a
 * courier instead of being returned, so the program meets them as late answers. Init has to come
 * first, because it stores the callback that later answers use.
 */
#include "support/phone/scripted_sign_in.h"

#include <QUrl>

bool ScriptedGoogle::Init(const QString& clientID, Callback& callback) {
    calls += "init " + clientID;
    m_Callback = &callback;
    return initSucceeds;
}

void ScriptedGoogle::SignIn() {
    calls += "signIn";
    // The result and id are read on delivery, so a test can still change them after the call.
    courier.Deliver([this] { m_Callback->signInResult(result, id, "gil@example.com", "Gil"); });
}

void ScriptedGoogle::SignOut() {
    calls += "signOut";
    courier.Deliver([this] { m_Callback->signOutResult(true); });
}

void ScriptedFacebook::Init(const std::function<void()>& onComplete, const std::function<void(bool)>& onHideGame) {
    m_OnHideGame = onHideGame;
    courier.Deliver([this, onComplete] {
        m_isInitialized = initSucceeds;
        onComplete();
    });
}

void ScriptedFacebook::RetrieveLoginStatus(const std::function<void(LoginStatus)>& onStatus) {
    // Unlike the Google answers, this status is copied at the time of the call.
    courier.Deliver(std::bind_front(onStatus, LoginStatus{statusError, isLoggedIn}));
}

void ScriptedFacebook::LogInWithReadPermissions(const QStringList& permissions, const std::function<void()>& onDone) {
    calls += "logIn " + permissions.join(',');
    m_OnHideGame(false);
    courier.Deliver([this, onDone] {
        isLoggedIn = userLogsIn;
        m_OnHideGame(true);
        onDone();
    });
}

std::optional<FacebookKit::AccessToken> ScriptedFacebook::CurrentAccessToken() const {
    return isLoggedIn ? std::optional(AccessToken{tokenUserID}) : std::nullopt;
}

void ScriptedFacebook::GraphGet(const QString& query, const std::function<void(GraphReply)>& onReply) {
    calls += query;
    courier.Deliver(std::bind_front(onReply, query.contains("token_for_business") ? business : profile));
}

QString ScriptedBrowser::ReturnLink(const QString& url, const QString& members) {
    // Everything after the first "&session=" is taken, so the session must be the last parameter:
    // "?a=1&session=xy" gives "xy".
    const QString json = QString(R"({"session": "%1", %2})").arg(url.section("&session=", 1), members);
    // Base64 may contain +, / and =, which have to be escaped inside a link.
    return "darkchess://signin?" + QUrl::toPercentEncoding(json.toUtf8().toBase64());
}

void ScriptedBrowser::Answer(int result, const QString& link) {
    courier.Deliver([this, result, link] { m_Callback->signInResult(result, link); });
}

void ScriptedBrowser::SignInAs(const QString& account) {
    // Answers for the page opened last, so SignIn must have been called before.
    Answer(1, ReturnLink(pages.last(), QString(R"("result": 1, "data1": "%1")").arg(account)));
}

bool ScriptedBrowser::Init(Callback& callback) {
    m_Callback = &callback;
    return true;
}

void ScriptedBrowser::SignIn(const QString& url, const QString& appScheme) {
    pages += url;
    scheme = appScheme;
}
