#pragma once

#include "core/Value.h"

#include <QString>

namespace core {

// Builds the text of a record file: one record per line ended by CR LF, fields separated by
// single commas with no spaces, texts in double quotes, integers as bare decimal digits, an empty
// value as an empty field. Every file of the program that is written field by field goes through
// this one writer, and RecordReader reads it back.
class RecordWriter {
public:
    RecordWriter& text(const QString& text);
    RecordWriter& integer(qint64 number);
    RecordWriter& value(const Value& value);
    // Ends the current record; the next field starts a new line.
    RecordWriter& endRecord();

    const QString& data() const { return data_; }

private:
    void startField();

    QString data_;
    bool midRecord_ = false;
};

} // namespace core
