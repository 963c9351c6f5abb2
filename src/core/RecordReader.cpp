#include "core/RecordReader.h"

#include "core/TextLines.h"

#include <algorithm>
#include <limits>

namespace core {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return isLineBreak(c); }

QStringView trimBlanks(QStringView s) {
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

// An optional sign and ASCII digits, no more; nullopt when it is anything else or would not fit.
std::optional<qint64> parseInteger(QStringView s) {
    const bool negative = s.startsWith(u'-');
    if (negative || s.startsWith(u'+')) s = s.sliced(1);
    if (s.isEmpty()) return std::nullopt;
    // Summed on the negative side, which reaches one further than the positive side.
    qint64 n = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9') return std::nullopt;
        const int digit = c.unicode() - u'0';
        if (n < (std::numeric_limits<qint64>::min() + digit) / 10) return std::nullopt;
        n = n * 10 - digit;
    }
    if (!negative && n == std::numeric_limits<qint64>::min()) return std::nullopt;
    return negative ? n : -n;
}

// Where a quoted text ends: at its closing quote or its line end. Searched in windows that
// double in size: a text of megabytes is searched quickly, and an unclosed quote on a short
// line never makes the search run on through the rest of the file.
qsizetype quotedLength(QStringView rest) {
    qsizetype window = 64;
    for (qsizetype from = 0; from < rest.size(); from += window, window *= 2) {
        QStringView w = rest.sliced(from, std::min(window, rest.size() - from));
        bool found = false;
        for (char16_t stop : {u'"', u'\r', u'\n'})
            if (const qsizetype at = w.indexOf(stop); at >= 0) {
                w = w.first(at);
                found = true;
            }
        if (found) return from + w.size();
    }
    return rest.size();
}

} // namespace

RecordReader::RecordReader(QString data, Quoting quoting) : data_(std::move(data)), quoting_(quoting) {}

qsizetype RecordReader::firstFieldStart() const {
    qsizetype p = pos_;
    while (p < data_.size()) {
        if (isBlank(at(p))) {
            ++p;
        } else if (isLineEnd(at(p))) {
            ++p; // a blank line: CR and LF are both passed over here
        } else {
            break;
        }
    }
    return p;
}

bool RecordReader::atEnd() const { return !midLine_ && firstFieldStart() >= data_.size(); }

void RecordReader::skipLineEnd() { pos_ += lineBreakLength(data_, pos_); }

// Up to the end of the line, or to its next comma when `toComma`; whatever is passed over that
// holds more than blanks and empty fields is noted.
void RecordReader::passTo(bool toComma) {
    for (; pos_ < data_.size() && !isLineEnd(at(pos_)) && !(toComma && at(pos_) == u','); ++pos_)
        if (!isBlank(at(pos_)) && at(pos_) != u',') passedOver_ = true;
}

void RecordReader::finishField() {
    passTo(true);
    midLine_ = pos_ < data_.size() && at(pos_) == u',';
    if (midLine_) {
        ++pos_;
    } else {
        skipLineEnd();
    }
}

QString RecordReader::quotedRest() {
    const qsizetype start = ++pos_;
    const qsizetype end = start + quotedLength(QStringView(data_).sliced(start));
    QString text;
    if (end - start >= TakeInPlace && data_.isDetached()) {
        // A text of megabytes is cut out of the file's text where it stands instead of being
        // copied; what is copied is the rest of the file after it, usually a few fields.
        QString rest = data_.sliced(end);
        text = std::move(data_);
        text.truncate(end);
        text.remove(0, start);
        data_ = std::move(rest);
        pos_ = 0;
    } else {
        text = data_.sliced(start, end - start);
        pos_ = end;
    }
    if (pos_ < data_.size() && at(pos_) == u'"') ++pos_;
    return text;
}

// A doubled quote is one quote of the text; a single one ends the field; line breaks belong to
// it. Left open, the field runs to the end of the file: nothing of the text is dropped.
QString RecordReader::doubledRest() {
    qsizetype from = ++pos_;
    QString text;
    for (;;) {
        const qsizetype quote = data_.indexOf(u'"', from);
        if (quote < 0) {
            text += QStringView(data_).sliced(from);
            pos_ = data_.size();
            return text;
        }
        text += QStringView(data_).sliced(from, quote - from);
        if (quote + 1 < data_.size() && at(quote + 1) == u'"') {
            text += u'"';
            from = quote + 2;
            continue;
        }
        pos_ = quote + 1;
        return text;
    }
}

QString RecordReader::bareRest() {
    const qsizetype start = pos_;
    while (pos_ < data_.size() && at(pos_) != u',' && !isLineEnd(at(pos_)))
        ++pos_;
    return trimBlanks(QStringView(data_).sliced(start, pos_ - start)).toString();
}

std::optional<RecordReader::Field> RecordReader::nextField() {
    if (!midLine_) {
        pos_ = firstFieldStart();
        if (pos_ >= data_.size()) return std::nullopt;
    }
    while (pos_ < data_.size() && isBlank(at(pos_)))
        ++pos_;
    Field field;
    field.quoted = pos_ < data_.size() && at(pos_) == u'"';
    if (!field.quoted)
        field.text = bareRest();
    else
        field.text = quoting_ == Quoting::Doubled ? doubledRest() : quotedRest();
    finishField();
    return field;
}

std::optional<QString> RecordReader::text() {
    auto field = nextField();
    if (!field) return std::nullopt;
    return field->text;
}

template <class Int> std::optional<Int> RecordReader::integer() {
    const auto field = nextField();
    if (!field) return std::nullopt;
    const QStringView digits = trimBlanks(field->text);
    if (digits.isEmpty()) return Int{0};
    const auto n = parseInteger(digits);
    if (!n || *n < std::numeric_limits<Int>::min() || *n > std::numeric_limits<Int>::max()) {
        passedOver_ = true;
        return std::nullopt;
    }
    return static_cast<Int>(*n);
}

std::optional<qint16> RecordReader::int16() { return integer<qint16>(); }
std::optional<qint32> RecordReader::int32() { return integer<qint32>(); }

std::optional<Value> RecordReader::value() {
    auto field = nextField();
    if (!field) return std::nullopt;
    if (field->quoted) return Value(field->text);
    if (field->text.isEmpty()) return Value();
    if (const auto n = parseInteger(field->text)) return Value(*n);
    return Value(field->text);
}

namespace {
template <class T> bool assign(std::optional<T> read, T& into) {
    if (!read) return false;
    into = std::move(*read);
    return true;
}
} // namespace

bool RecordReader::read(QString& into) { return assign(text(), into); }
bool RecordReader::read(qint16& into) { return assign(int16(), into); }
bool RecordReader::read(qint32& into) { return assign(int32(), into); }
bool RecordReader::read(Value& into) { return assign(value(), into); }

void RecordReader::skipRestOfLine() {
    if (!midLine_) return;
    passTo(false);
    skipLineEnd();
    midLine_ = false;
}

} // namespace core
