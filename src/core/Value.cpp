/*
 * Reads a Value, giving 0 or an empty string for whatever it does not hold.
 */
#include "core/Value.h"

namespace core {

qint64 Value::number() const {
    const auto* n = std::get_if<qint64>(&v_);
    return n ? *n : 0;
}

QString Value::toString() const {
    switch (kind()) {
    case Kind::Number:
        // A number shows as plain decimal digits: -5 becomes "-5".
        return QString::number(std::get<qint64>(v_));
    case Kind::Text:
        return std::get<QString>(v_);
    case Kind::Empty:
        break;
    }
    return {};
}

} // namespace core
