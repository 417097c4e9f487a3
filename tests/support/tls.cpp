/*
 * Makes a short-lived key and certificate with the openssl tool and adds the certificate to Qt's
 * default TLS settings, so that clients and a server can talk on loopback.
 */
#include "support/tls.h"

#include <QSslKey>

#include "support/command.h"

QSslConfiguration SelfSignedIdentity() {
    const QByteArray pem =
        RunCommand("openssl", QString("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout - -days 1 "
                                      "-subj /CN=loopback -addext subjectAltName=IP:127.0.0.1")
                                  .split(' '));
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    // "-keyout -" puts the key in the same output as the certificate, so both constructors read
    // one text and each takes its own block.
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Ec));
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    return identity;
}

void Trust(const QSslConfiguration& identity) {
    QSslConfiguration clients = QSslConfiguration::defaultConfiguration();
    clients.addCaCertificate(identity.localCertificate());
    QSslConfiguration::setDefaultConfiguration(clients);
}
