#pragma once

#include "core/Value.h"

#include <ostream>

namespace core {

// A table cell in a failure message as the files write it: a text quoted, a number bare,
// nothing as <none>.
inline void PrintTo(const Value& v, std::ostream* os) {
    if (v.isText())
        *os << '"' << v.toString().toStdString() << '"';
    else if (v.isNumber())
        *os << v.number();
    else
        *os << "<none>";
}

} // namespace core
