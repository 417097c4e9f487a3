/*
 * Answers the client's web requests from a script and checks the signature of each post. ReplyTo
 * takes the first that applies: a stalled path, a one-time reply, the newest matching script, then
 * the default. IsInFlight lets the rig hold game time until the replies are in.
 */
#include "support/fake_web_service.h"

#include <QNetworkReply>

#include "foundation/config/config.h"
#include "foundation/util/digest.h"

namespace {

void CheckSignature(const WebRequest& request) {
    // Cuts off what follows the last slash: "a/b/c" becomes "a/b/".
    const QString key = Config::Get("url_appstore").section('/', 0, -2) + '/';
    EXPECT_EQ(request["obkey"], YUtil::GetStringMD5(request["did"] + request["obstp"] + key))
        << "The post to " << request.path.toStdString() << " is badly signed";
}

bool Matches(const QString& asked, const QString& path) {
    // The slash keeps whole names apart: "Rank.php" matches "x/Rank.php" but not "MyRank.php".
    return path.isEmpty() || asked == path || asked.endsWith('/' + path);
}

}  // namespace

FakeWebService::FakeWebService(Rig& rig)
    : m_Server([this](const HttpRequest& http) { return ReplyTo(WebRequest(http)); }) {
    Config::Override("url_base", URL());
    rig.HoldTimeWhile([self = QPointer(this)] { return self && self->IsInFlight(); });
}

// Put in front, so a newer script wins over older ones, and an empty path given last covers them
// all.
void FakeWebService::On(const QString& path, Handler handler) { m_Script.prepend({path, std::move(handler)}); }

void FakeWebService::On(const QString& path, const WebReply& reply) {
    On(path, [reply](const WebRequest&) { return reply; });
}

void FakeWebService::Resume() {
    // Cleared before the retry, so that the waiting requests no longer match a stalled path.
    m_StalledPaths.clear();
    m_Server.RetryStalled();
}

QList<WebRequest> FakeWebService::Requests(const QString& path) const {
    QList<WebRequest> requests;
    for (const HttpRequest& http : m_Server.Requests()) {
        if (Matches(http.target.path(), path)) requests += WebRequest(http);
    }
    return requests;
}

WebRequest FakeWebService::Last(const QString& path) const {
    if (Count(path) == 0) throw std::runtime_error("There was no request for " + path.toStdString());
    return Requests(path).last();
}

HttpResponse FakeWebService::ReplyTo(const WebRequest& request) {
    if (request.isPost) CheckSignature(request);
    const auto isAsked = [&](const QString& path) { return Matches(request.path, path); };
    if (std::ranges::any_of(m_StalledPaths, isAsked)) return {.delivery = HttpResponse::Delivery::Stall};
    for (qsizetype index = 0; index < m_Once.size(); ++index) {
        if (isAsked(m_Once[index].first)) return m_Once.takeAt(index).second;
    }
    // Copies, so that a handler may change the script.
    for (const auto& [path, handler] : QList(m_Script)) {
        if (isAsked(path)) return handler(request);
    }
    return request.isPost ? WebReply::Ok() : WebReply::Status(404);
}

bool FakeWebService::IsInFlight() const {
    const auto isAwaited = [this](const QNetworkReply* reply) {
        return reply->isRunning() && reply->url().toString().startsWith(URL());
    };
    // Stalled requests keep running on the client's side but must not stop time. With three
    // running and two stalled, one is still awaited; with two and two, time goes on.
    return std::ranges::count_if(Engine::Instance().findChildren<QNetworkReply*>(), isAwaited) >
           m_Server.StalledCount();
}
