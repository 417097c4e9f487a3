#pragma once

#include <QStringList>

#include "services/kit/kit.h"

/// Google sign-in; on Android, the class ylib.signin.SignInGoogle. It does not initialise on the desktop.
class GoogleKit {
public:
    class Callback {
    public:
        virtual ~Callback() = default;
        /// `result` is 1 signed in, 0 cancelled, -1 failed.
        virtual void signInResult(int result, const QString& id, const QString& email, const QString& displayName) = 0;
        virtual void signOutResult(bool success) = 0;
    };

    virtual ~GoogleKit() = default;

    virtual void SetOption(int /*option*/) {}
    /// The other two are called only after a true answer, and answer through `callback`.
    virtual bool Init(const QString& /*clientID*/, Callback& /*callback*/) { return false; }
    virtual void SignIn() {}
    virtual void SignOut() {}
};

/// Facebook sign-in. It does not initialise on the desktop.
class FacebookKit {
public:
    struct LoginStatus {
        QString error;
        bool hasStoredLogin = false;
    };

    struct GraphReply {
        QString error;
        QString json;
    };

    struct AccessToken {
        QString userID;
    };

    virtual ~FacebookKit() = default;

    /// `onHideGame` is told when the kit's screens cover the game, and when they no longer do.
    virtual void Init(const std::function<void()>& onComplete,
                      const std::function<void(bool isGameShown)>& /*onHideGame*/) {
        onComplete();
    }
    virtual bool IsInitialized() const { return false; }
    virtual void ActivateApp() {}

    virtual void RetrieveLoginStatus(const std::function<void(LoginStatus)>& onStatus) {
        onStatus({NotAvailable().message});
    }
    virtual void LogInWithReadPermissions(const QStringList& /*permissions*/, const std::function<void()>& onDone) {
        onDone();
    }
    virtual bool IsLoggedIn() const { return false; }
    virtual std::optional<AccessToken> CurrentAccessToken() const { return std::nullopt; }
    virtual void GraphGet(const QString& /*query*/, const std::function<void(GraphReply)>& onReply) {
        onReply({NotAvailable().message});
    }
    virtual void LogOut() {}
};

/// Opens a sign-in page in the browser; on Android, the class ylib.signin.SignInOAuth. This one works on the desktop,
/// where the page's return link arrives as a deep link.
class BrowserKit {
public:
    class Callback {
    public:
        virtual ~Callback() = default;
        /// `result` is 1 with the return link as `data`, 0 cancelled or -1 failed.
        virtual void signInResult(int result, const QString& data) = 0;
    };

    virtual ~BrowserKit() = default;

    virtual bool Init(Callback& callback);
    virtual void SignIn(const QString& url, const QString& scheme);

private:
    Callback* m_Callback = nullptr;
};
