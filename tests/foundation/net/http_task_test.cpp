/*
 * Posts forms to a local HTTP server and checks both directions: what arrives there, and how
 * replies become an HttpResult. Values are deciphered on the server's side before they are
 * compared. Replies may be plain or enciphered, and those that can't be read must fail and be
 * logged, though without any login key they contain.
 */
#include "foundation/net/http_task.h"

#include "foundation/config/login_type.h"
#include "support/cipher_rig.h"
#include "support/http_server.h"

namespace {

using HttpTaskTest = CipherRig;

TEST_F(HttpTaskTest, ValuesTravelEncipheredAndInOrder) {
    WebForm form;
    HttpTask::AddParam(form, "text", "a+b 棋");
    HttpTask::AddParam(form, "flag", true);
    HttpTask::AddParam(form, "n", -5);
    HttpTask::AddParam(form, "n", 1LL << 40);
    HttpTask::AddParam(form, "lty", LoginType::Code);
    const HttpServer server({"{}"});
    Await(HttpTask::PostURL(server.Url(), form));

    QStringList sent;
    for (const auto& field : server.Requests().at(0).fields)
        sent += field.name + '=' + YUtil::Decrypt(field.value, false);
    // A name used twice is sent twice, a flag travels as 1, and 1 << 40 arrives whole, so it isn't
    // cut to 32 bits.
    EXPECT_EQ(sent.join('&'), "text=a+b 棋&flag=1&n=-5&n=1099511627776&lty=6");
}

TEST_F(HttpTaskTest, RepliesAreRead) {
    AllowWarning("[YLib]");
    const QByteArray ok = R"({"result_code": 100, "result_msg": "好"})";
    // An enciphered reply is read in either form, even with a line break behind it. A code in
    // quotes counts as a number, and a message that is absent stays null. An empty body is a
    // success with code 0, but text that isn't JSON gives -1, as does JSON behind a byte order
    // mark. With status 500 the body is not used, so the code stays 0 although it says 100.
    const struct {
        HttpResponse response;
        bool isSuccess;
        qint64 code;
        QString message;
    } cases[] = {
        {{ok}, true, 100, "好"},
        {{YUtil::Encrypt(ok, false).toLatin1() + '\n'}, true, 100, "好"},
        {{YUtil::Encrypt(ok, true).toLatin1()}, true, 100, "好"},
        {{R"({"result_code": "-3"})"}, true, -3, {}},
        {{""}, true, 0, ""},
        {{"<html>"}, false, -1, ""},
        {{"\xEF\xBB\xBF" + ok}, false, -1, ""},
        {{ok.chopped(1)}, false, -1, ""},
        {{ok, 500}, false, 0, ""},
    };
    for (const auto& [response, isSuccess, code, message] : cases) {
        SCOPED_TRACE(response.body.toStdString());
        const HttpServer server(response);
        const qsizetype logged = LogLines().size();
        const HttpResult result = Await(HttpTask::PostURL(server.Url(), {}));
        EXPECT_EQ(result.IsSuccess, isSuccess);
        EXPECT_EQ(result.Code, code);
        EXPECT_EQ(result.Message(), message);
        EXPECT_EQ(result.Message().isNull(), message.isNull());
        // Holds in both directions: a failure must leave a line in the log, and a success must
        // leave none.
        EXPECT_EQ(LogLines().size() == logged, isSuccess);
    }
}

TEST_F(HttpTaskTest, AnUnreadableLoginReplyLeavesItsKeyOutOfTheLog) {
    AllowWarning("[YLib]");
    // In the second body the key's text never ends, so a search for a complete quoted value would
    // miss it.
    for (const char* body : {R"(<b>Notice</b> {"loginkey":"s3cret"})", R"({"loginkey":"s3cret)"}) {
        HttpResult result;
        result.Parse(body);
        EXPECT_EQ(result.Code, -1);
    }
    EXPECT_THAT(LogLines().filter("s3cret"), testing::IsEmpty());
    // The harmless start of the reply is still logged, which helps to find out what answered.
    EXPECT_EQ(LogLines().filter("<b>Notice</b>").size(), 1);
}

TEST_F(HttpTaskTest, WithoutABaseAddressItFailsAtOnceAndQuietly) {
    for (const char* url : {"", "Common/Login.php"}) {
        const auto post = HttpTask::PostURL(url, {});
        // Done without a single frame, so no request was under way.
        ASSERT_TRUE(post.IsDone());
        EXPECT_FALSE(post.Result().IsSuccess);
    }
}

}  // namespace
