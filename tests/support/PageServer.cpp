/*
 * A local HTTP server for tests. Each accepted socket gathers bytes until a blank line ends the
 * head, records that head, then answers from pages or stalled by the request's path. A disconnect
 * before a full answer counts as dropped.
 */
#include "PageServer.h"

#include <QTcpSocket>

#include <memory>

QByteArray httpAnswer(const char* statusLine, const QByteArray& body, const QByteArray& extraHeaders,
                      const QByteArray& contentType) {
    QByteArray head = QByteArray("HTTP/1.0 ") + statusLine + "\r\n";
    if (!contentType.isEmpty()) head += "Content-Type: " + contentType + "\r\n";
    // Content-Length is taken from the body, and any extra headers go after it, before the blank
    // line.
    return head + "Content-Length: " + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}

PageServer::PageServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
}

QUrl PageServer::url(const char* path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QLatin1StringView(path)));
}

void PageServer::accept() {
    while (QTcpSocket* s = server_.nextPendingConnection()) {
        auto got = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, got, answered] {
            *got += s->readAll();
            const qsizetype end = got->indexOf("\r\n\r\n");
            // Once a page has been written, later bytes on the socket are still gathered but
            // answered no more.
            if (end < 0 || *answered) return;
            requests.push_back(got->left(end));
            // The path is the second space-separated word of the request line: "GET /a HTTP/1.0"
            // gives "/a".
            const QByteArray path = got->split(' ').value(1);
            if (auto page = pages.find(path); page != pages.end()) {
                *answered = true;
                s->write(page->second);
                s->disconnectFromHost();
            } else if (auto part = stalled.find(path); part != stalled.end()) {
                s->write(part->second);
            }
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, [this, s, answered] {
            if (!*answered) ++dropped;
            s->deleteLater();
        });
    }
}
