#pragma once

#include <QByteArray>

namespace assetgen {

// ReadMe110.htm: the user's manual, UTF-8 HTML.
QByteArray manualHtml();

} // namespace assetgen
