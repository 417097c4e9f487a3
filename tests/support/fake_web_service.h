#pragma once

#include "support/rig.h"
#include "support/web_message.h"

/// The platform's web service on a loopback port. Making one points the configuration at it, so make it before the
/// start-up. A post that is badly signed fails the test.
///
/// Game time stands still while a request is under way, so a reply is there by the next frame; it runs on while the
/// service stalls. A path may be given by its end ("Rank.php"). Without a script, a post is answered with
/// `WebReply::Ok()` and a download with 404.
class FakeWebService : public QObject {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    explicit FakeWebService(Rig& rig);

    /// The address of `path` on this service.
    QString URL(const QString& path = {}) const { return m_Server.Url(path); }

    /// How a path is answered from now on.
    void On(const QString& path, Handler handler);
    void On(const QString& path, const WebReply& reply);
    /// Answers only the next request so. Several are used up in the order in which they were given.
    void Once(const QString& path, const WebReply& reply) { m_Once.append({path, reply}); }

    /// Requests for `path`, or all of them, are recorded but get no answer before `Resume`.
    void Stall(const QString& path = {}) { m_StalledPaths += path; }
    void Resume();

    /// What was asked of `path`, or of the whole service, oldest first.
    QList<WebRequest> Requests(const QString& path = {}) const;
    int Count(const QString& path = {}) const { return static_cast<int>(Requests(path).size()); }
    /// Throws when there has been none.
    WebRequest Last(const QString& path = {}) const;

private:
    HttpResponse ReplyTo(const WebRequest& request);
    bool IsInFlight() const;

    HttpServer m_Server;
    QList<std::pair<QString, Handler>> m_Script;
    QList<std::pair<QString, WebReply>> m_Once;
    QStringList m_StalledPaths;
};
