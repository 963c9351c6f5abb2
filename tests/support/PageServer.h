#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>

#include <map>
#include <vector>

// An HTTP/1.0 answer: the status line ("200 OK"), the Content-Type header unless it is empty,
// any further header lines (each ending in CR LF), then the body.
QByteArray httpAnswer(const char* statusLine, const QByteArray& body, const QByteArray& extraHeaders = {},
                      const QByteArray& contentType = "text/html");

// A tiny HTTP/1.0 server on 127.0.0.1: each request is answered by its path from `pages` and the
// connection closed; one in `stalled` gets its bytes and then nothing more, the connection left
// open; a path in neither is never answered.
class PageServer {
public:
    PageServer();
    QUrl url(const char* path) const;

    std::map<QByteArray, QByteArray> pages;
    std::map<QByteArray, QByteArray> stalled;
    std::vector<QByteArray> requests; // each request's head, as received
    int dropped = 0;                  // connections the client closed before it got its answer

private:
    void accept();

    QTcpServer server_;
};
