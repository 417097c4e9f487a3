/*
 * Sends requests through Http to local HttpServer objects, which give a prepared answer and keep
 * what they received. Each test can therefore check both ends: the response or failure that the
 * caller gets, and the number, method and content of the requests that arrived. Await runs a
 * request to its end, while the cancelling test keeps the task itself and watches
 * Network::InFlight.
 */
#include "engine/net/http.h"

#include "engine/net/network.h"
#include "support/http_server.h"
#include "support/rig.h"
#include "support/tls.h"

namespace {

using namespace std::chrono_literals;
using Delivery = HttpResponse::Delivery;
using HttpTest = Rig;

// The name and value hold characters that must be escaped in a form: a space becomes %20, +
// becomes %2B, and the Chinese character becomes its three UTF-8 bytes, %E4%BA%8C.
WebForm OneField() {
    WebForm form;
    form.AddField("a b", "1+1=二&");
    return form;
}

TEST_F(HttpTest, FormsAreUrlEncodedUntilTheyHoldAFile) {
    const HttpServer server({"fine"});
    WebForm form = OneField();
    EXPECT_EQ(Await(Http::Post(server.Url(), form)).body, "fine");
    EXPECT_EQ(server.Requests().at(0).body, "a%20b=1%2B1%3D%E4%BA%8C%26");
    EXPECT_EQ(server.Requests().at(0).headers["content-type"], "application/x-www-form-urlencoded");

    // The length 6 is given because the data begins with a zero byte, which would otherwise end
    // the string. Line breaks followed by two dashes resemble a multipart boundary and must come
    // through unchanged, 300,000 bytes in all.
    const QByteArray file = QByteArray("\0\xff\r\n--", 6).repeated(50'000);
    form.AddBinaryData("Record", file);
    EXPECT_FALSE(Await(Http::Post(server.Url(), form)).failure);
    const HttpRequest upload = server.Requests().at(1);
    EXPECT_EQ(upload.Field("a b"), "1+1=二&");
    EXPECT_TRUE(upload.Field("Record") == file);
    EXPECT_EQ(upload.fields.at(1).fileName, "Record.dat");
}

TEST_F(HttpTest, EveryBrokenAnswerIsAFailureAndThePostIsNotRepeated) {
    // Shortens the wait for a silent server, so that the Stall case fails after about a second.
    Network::g_SilenceLimit = 1s;
    for (const HttpResponse& response : {HttpResponse{.body = "{}", .status = 500},
                                         {.status = 404},
                                         {.body = "half of this", .delivery = Delivery::CutOff},
                                         {.delivery = Delivery::Drop},
                                         {.delivery = Delivery::Stall}}) {
        SCOPED_TRACE(testing::Message() << response.status << ' ' << static_cast<int>(response.delivery));
        const HttpServer server(response);
        EXPECT_TRUE(Await(Http::Post(server.Url(), OneField())).failure);
        EXPECT_EQ(server.Requests().size(), 1);
        EXPECT_EQ(Network::InFlight::Count(), 0);
    }
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing answers.
    const QString nobodyListens = HttpServer(HttpResponse()).Url();
    EXPECT_TRUE(Await(Http::Get(nobodyListens)).failure);
    // Result is read without Await, so this address has to be refused at once.
    EXPECT_TRUE(Http::Get("qrc:/assets/config/Config.json").Result().failure);
}

// Status 307 keeps the method and the body, so the form must reach the target. After 302 the POST
// goes on as a GET, and as that server redirects each request to itself, the client has to give
// up.
TEST_F(HttpTest, RedirectsAreFollowedButNotForEver) {
    const HttpServer target({"moved"});
    const HttpServer server({.status = 307, .headers = {"Location: " + target.Url().toUtf8()}});
    EXPECT_EQ(Await(Http::Post(server.Url(), OneField())).body, "moved");
    EXPECT_EQ(target.Requests().value(0).Field("a b"), "1+1=二&");

    const HttpServer loops({.status = 302, .headers = {"Location: /again"}});
    EXPECT_TRUE(Await(Http::Post(loops.Url(), OneField())).failure);
    EXPECT_EQ(loops.Requests().last().method, "GET");
}

TEST_F(HttpTest, OnlyATrustedCertificateGetsTheForm) {
    HttpServer stranger({"hello"});
    stranger.UseTls(SelfSignedIdentity());
    EXPECT_TRUE(Await(Http::Post(stranger.Url(), OneField())).failure);
    // The connection must fail during the handshake, before any part of the form is sent.
    EXPECT_TRUE(stranger.Requests().isEmpty());

    const QSslConfiguration identity = SelfSignedIdentity();
    Trust(identity);
    HttpServer known({"hello"});
    known.UseTls(identity);
    EXPECT_EQ(Await(Http::Post(known.Url(), OneField())).body, "hello");

    const HttpServer plain({"hello"});
    // A 307 from an encrypted address to a plain one would send the form again unencrypted, so the
    // client must fail and the plain server must see no request.
    HttpServer downgrades({.status = 307, .headers = {"Location: " + plain.Url().toUtf8()}});
    downgrades.UseTls(identity);
    EXPECT_TRUE(Await(Http::Post(downgrades.Url(), OneField())).failure);
    EXPECT_TRUE(plain.Requests().isEmpty());
}

TEST_F(HttpTest, CancellingAbandonsTheRequest) {
    const HttpServer server({.delivery = Delivery::Stall});
    const auto request = Http::Post(server.Url(), OneField());
    // Waits until the request has arrived, so that Cancel meets one that is really under way. The
    // count must then fall to 0 without another frame.
    ASSERT_TRUE(UntilReal([&] { return !server.Requests().isEmpty(); }));
    EXPECT_EQ(Network::InFlight::Count(), 1);
    request.Cancel();
    EXPECT_EQ(Network::InFlight::Count(), 0);
    Http::Get(server.Url());  // Still under way when the engine ends.
    Frames(2);
}

}  // namespace
