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

LocalWebServer::LocalWebServer(Kind kind) : m_kind(kind)
{
    if (kind == Kind::Https) {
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
    return QString::fromLatin1(m_kind == Kind::Https ? "https" : "http") + QStringLiteral("://127.0.0.1:") +
           QString::number(m_server->serverPort());
}

void LocalWebServer::serveFile(const QByteArray& path, const QByteArray& body)
{
    serveRaw(path, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                       QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

void LocalWebServer::serveRaw(const QByteArray& path, const QByteArray& response)
{
    m_answers[path] = response;
}

void LocalWebServer::neverAnswer(const QByteArray& path)
{
    m_silent.insert(path);
}

void LocalWebServer::endlessHeader(const QByteArray& path)
{
    m_endless.insert(path);
}

void LocalWebServer::trickle(const QByteArray& path, const QByteArray& response,
                             std::chrono::milliseconds interval)
{
    m_trickles[path] = {response, interval};
}

void LocalWebServer::accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        auto* request = new QByteArray;
        connect(socket, &QObject::destroyed, [request] { delete request; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            const bool complete = request->contains("\r\n\r\n");
            *request += socket->readAll();
            if (complete || !request->contains("\r\n\r\n"))
                return;
            // "GET /path HTTP/1.1"
            const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
            const QByteArray path = words.value(1);
            requests.append(path);
            if (m_silent.count(path))
                return;
            if (m_endless.count(path)) {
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
            if (const auto trickled = m_trickles.find(path); trickled != m_trickles.end()) {
                auto* timer = new QTimer(socket);
                const QByteArray bytes = trickled->second.first;
                connect(timer, &QTimer::timeout, socket,
                        [socket, timer, bytes, sent = qsizetype(0)]() mutable {
                            socket->write(bytes.mid(sent++, 1));
                            if (sent >= bytes.size())
                                timer->stop();
                        });
                timer->start(trickled->second.second);
                return;
            }
            const auto found = m_answers.find(path);
            socket->write(
                found != m_answers.end()
                    ? found->second
                    : QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\n"
                                 "Not found"));
            socket->disconnectFromHost();
        });
        // Bytes that came with the connection.
        if (socket->bytesAvailable() > 0)
            emit socket->readyRead();
    }
}
