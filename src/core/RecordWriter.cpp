#include "core/RecordWriter.h"

namespace core {

namespace {
constexpr qsizetype HandOverAt = 1 << 16;
}

RecordWriter::RecordWriter(Sink sink, Quoting quoting) : sink_(std::move(sink)), quoting_(quoting) {}

void RecordWriter::flush() {
    if (!sink_ || data_.isEmpty()) return;
    sink_(data_);
    data_.clear();
}

void RecordWriter::startField() {
    if (midRecord_) data_ += u',';
    midRecord_ = true;
}

RecordWriter& RecordWriter::text(const QString& text) {
    startField();
    data_ += u'"';
    if (quoting_ == Quoting::Doubled) {
        // Kept whole: line breaks stay inside the quotes, a quote goes in doubled.
        if (!text.contains(u'"') && sink_ && text.size() >= HandOverAt) {
            flush();
            sink_(text);
        } else if (!text.contains(u'"')) {
            data_ += text;
        } else {
            QString doubled = text;
            doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            data_ += doubled;
        }
        data_ += u'"';
        return *this;
    }
    // The format has no escape: a double quote inside a text would end the field early and
    // shift every later field of the record. The full-width quote reads back as one character
    // in its place, so the record always survives. A line break would end the whole record
    // early the same way, so it becomes a blank. Most texts hold neither and go in as they are,
    // without a copy: a text may be megabytes long.
    const bool plain = !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n');
    if (plain && sink_ && text.size() >= HandOverAt) {
        flush();
        sink_(text);
    } else if (plain) {
        data_ += text;
    } else {
        QString safe = text;
        safe.replace(u'"', u'\uFF02');
        safe.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        safe.replace(u'\r', u' ');
        safe.replace(u'\n', u' ');
        data_ += safe;
    }
    data_ += u'"';
    return *this;
}

RecordWriter& RecordWriter::integer(qint64 number) {
    startField();
    data_ += QString::number(number);
    return *this;
}

RecordWriter& RecordWriter::value(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Text:
        return text(value.toString());
    case Value::Kind::Number:
        return integer(value.number());
    case Value::Kind::Empty:
        break;
    }
    // Nothing at all: the commas around it follow each other.
    startField();
    return *this;
}

RecordWriter& RecordWriter::endRecord() {
    data_ += QStringLiteral("\r\n");
    midRecord_ = false;
    return *this;
}

} // namespace core
