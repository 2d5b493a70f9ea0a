#include "localwebserver.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Made once with openssl for these tests only: valid from 2000 to 2100, for the address 127.0.0.1.
const char CertificatePem[] = R"(-----BEGIN CERTIFICATE-----
MIIBXDCCAQKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABE2Lx58r4i3NLNcW
EyeTLBXQ+flpBpInszHlzqJ5kJUmPNCQImv301xwfnwfTcLgjTGJqxqKN8dsTNMX
N1L2XlajQzBBMA8GA1UdEwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATAdBgNV
HQ4EFgQUz6AOW8p+ptuXP55PVoUTAXVr/x0wCgYIKoZIzj0EAwIDSAAwRQIhANsx
JzTMBk+fF3/m6BzQSJUiFN04agLoe509jzTgUkUJAiBAOFXz2A9jH3KnUIcmrFn4
+t1+WZaDah3r/DaYbqpqCA==
-----END CERTIFICATE-----
)";

const char KeyPem[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgX+KmNNE0g4KhR1hv
+nC3lk1xf8M7fOEj9wzGHbMn3tWhRANCAARNi8efK+ItzSzXFhMnkywV0Pn5aQaS
J7Mx5c6ieZCVJjzQkCJr99NccH58H03C4I0xiasaijfHbEzTFzdS9l5W
-----END PRIVATE KEY-----
)";

} // namespace

LocalWebServer::LocalWebServer(bool https) : m_https(https)
{
    if (https) {
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(certificate());
        config.setPrivateKey(QSslKey(QByteArray(KeyPem), QSsl::Ec));
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(config);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalWebServer::accept);
    m_server->listen(QHostAddress::LocalHost, 0);
}

LocalWebServer::~LocalWebServer() = default;

QSslCertificate LocalWebServer::certificate()
{
    return QSslCertificate(QByteArray(CertificatePem));
}

QString LocalWebServer::base() const
{
    return QString::fromLatin1(m_https ? "https" : "http") + QStringLiteral("://127.0.0.1:") +
           QString::number(m_server->serverPort());
}

void LocalWebServer::serveFile(const QByteArray& path, const QByteArray& body)
{
    serveRaw(path, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                       QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

void LocalWebServer::serveRaw(const QByteArray& path, const QByteArray& response,
                              std::chrono::milliseconds interval)
{
    m_answers[path] = {response, interval, interval.count() > 0 ? How::Trickle : How::Whole};
}

void LocalWebServer::accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            const bool complete = request->contains("\r\n\r\n");
            *request += socket->readAll();
            if (complete || !request->contains("\r\n\r\n"))
                return;
            // "GET /path HTTP/1.1"
            const QByteArray path = request->left(request->indexOf("\r\n")).split(' ').value(1);
            requests.append(path);
            const auto found = m_answers.find(path);
            const Answer answer = found != m_answers.end()
                                      ? found->second
                                      : Answer{"HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: "
                                               "close\r\n\r\nNot found",
                                               {},
                                               How::Whole};
            switch (answer.how) {
            case How::Never:
                return;
            case How::Endless: {
                socket->write("HTTP/1.1 200 OK\r\n");
                const auto more = [socket] {
                    static const QByteArray lines = QByteArray("X-Filler: more and more\r\n").repeated(512);
                    while (socket->bytesToWrite() < 4 * lines.size())
                        socket->write(lines);
                };
                connect(socket, &QTcpSocket::bytesWritten, socket, more);
                more();
                return;
            }
            case How::Trickle: {
                auto* timer = new QTimer(socket);
                connect(timer, &QTimer::timeout, socket,
                        [socket, timer, bytes = answer.bytes, sent = 0]() mutable {
                            socket->write(bytes.mid(sent++, 1));
                            if (sent >= bytes.size())
                                timer->stop();
                        });
                timer->start(answer.interval);
                return;
            }
            case How::Whole:
                socket->write(answer.bytes);
                socket->disconnectFromHost();
            }
        });
        // Bytes that came with the connection.
        if (socket->bytesAvailable() > 0)
            emit socket->readyRead();
    }
}
