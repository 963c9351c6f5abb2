#pragma once

#include <QString>

#include <variant>

namespace core {

// A variable that holds a number or a text, or nothing yet: the user's name, the topic answers,
// the voice paths and the reserved settings fields are of this kind. The empty value is not the
// same as an empty text: it is written as an empty field, the empty text as two double quotes.
class Value {
public:
    enum class Kind { Empty, Number, Text };

    Value() = default;
    explicit Value(qint64 number) : v_(number) {}
    explicit Value(QString text) : v_(std::move(text)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }

    // The number held; 0 when the value holds no number.
    qint64 number() const;
    // As the program shows it: a number in decimal digits, a text as it is, the empty value as "".
    QString toString() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, qint64, QString> v_;
};

} // namespace core
