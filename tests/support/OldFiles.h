#pragma once

#include <QByteArray>
#include <QString>

// Text as an older installation wrote it: in CP932, the Japanese Windows code page.
QByteArray toCp932(const QString& text);
