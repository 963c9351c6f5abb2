#pragma once

#include "core/RecordReader.h"
#include "core/Value.h"

#include <QString>
#include <QStringView>

#include <functional>

namespace core {

// Builds the text of a record file: one record per line ended by CR LF, fields separated by
// single commas with no spaces, texts in double quotes, integers as bare decimal digits, an empty
// value as an empty field. Every file of the program that is written field by field goes through
// this one writer, and RecordReader reads it back.
class RecordWriter {
public:
    // Where a writer with a sink hands what it has built; a text of megabytes goes there
    // straight, without a copy.
    using Sink = std::function<void(QStringView)>;
    explicit RecordWriter(Sink sink = {}, Quoting quoting = Quoting::Plain);

    RecordWriter& text(const QString& text);
    RecordWriter& integer(qint64 number);
    RecordWriter& value(const Value& value);
    // Ends the current record; the next field starts a new line.
    RecordWriter& endRecord();

    // What is built and not yet handed to the sink (all of it, without a sink).
    const QString& data() const { return data_; }
    // Hands what is built to the sink.
    void flush();

private:
    void startField();

    Sink sink_;
    Quoting quoting_ = Quoting::Plain;
    QString data_;
    bool midRecord_ = false;
};

} // namespace core
