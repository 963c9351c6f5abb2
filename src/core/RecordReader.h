#pragma once

#include "core/Value.h"

#include <QString>

#include <optional>

namespace core {

// How a text field is quoted in a record file.
enum class Quoting : quint8 {
    // The files' own way: nothing is escaped. A writer cannot keep a double quote or a line
    // break inside a text, and a reader ends a quoted field at its line end.
    Plain,
    // For texts that must come back exactly as typed (the memo pages): a quoted field keeps its
    // line breaks, and a double quote inside is written doubled and read back as one. A file
    // of the plain way without quotes inside its texts reads the same either way.
    Doubled,
};

// Reads the text of a record file field by field, like a stream, in the order the fields were
// written. The end of a line ends a field as a comma does, so a line of N fields gives N fields
// and the next read goes on with the next line.
//
// - A field that begins with a double quote (after spaces) runs to the next double quote; a
//   comma inside belongs to the text. Whatever follows the closing quote up to the next comma
//   or the line end is passed over. A quote left open runs to the end of its line.
// - Any other field runs to the next comma or the line end, spaces and tabs around it dropped.
// - Lines with nothing but spaces are skipped: a blank line between records or at the end of a
//   file is not a record of one empty field. (So a record made of a single empty value cannot
//   be stored; no file of ours has one.)
//
// Every read takes one field. It gives nullopt past the last field, or when the field does not
// fit the variable (the field is then used up; the callers stop there anyway).
class RecordReader {
public:
    // A text handed over (moved in) lets a quoted field of megabytes be taken without a copy.
    explicit RecordReader(QString data, Quoting quoting = Quoting::Plain);

    // True when no field is left.
    bool atEnd() const;

    // The characters as they are: a quoted field's inside, a bare field trimmed.
    std::optional<QString> text();
    // A decimal integer with an optional sign, quoted or not; an empty field reads as 0.
    // Anything else, or a number out of range, does not fit.
    std::optional<qint16> int16();
    std::optional<qint32> int32();
    // A quoted field is a text, a bare integer a number, an empty bare field the empty value,
    // and any other bare field a text.
    std::optional<Value> value();

    // Reads the next field into `into`; false, leaving `into` as it was, when it cannot.
    bool read(QString& into);
    bool read(qint16& into);
    bool read(qint32& into);
    bool read(Value& into);

    // Drops what is left of the current line, so that the next read starts on the next line;
    // does nothing when the last field read ended its line.
    void skipRestOfLine();

    // Whether the last field read ended its line: the next read takes the next line's first
    // field. A record written on one line that reads so before its last field was cut short.
    bool fieldEndedLine() const { return !midLine_; }
    // Whether any text of the file was passed over: something after a closing quote, the rest
    // of a line skipped, a field that did not fit. A file its own writer wrote never has any;
    // in one that does, a save would lose it, so the caller keeps the file as it was first.
    bool passedOver() const { return passedOver_; }

private:
    struct Field {
        QString text;
        bool quoted = false;
    };

    std::optional<Field> nextField();
    QString quotedRest();
    QString bareRest();
    void finishField();
    void passTo(bool toComma);
    void skipLineEnd();
    qsizetype firstFieldStart() const;
    template <class Int> std::optional<Int> integer();

    // Read through at(), never through the non-const operator[], so that reading never
    // detaches it from a caller's text (a copy of megabytes).
    QChar at(qsizetype i) const { return data_[i]; }
    // Fields below this size are copied out of the text; above it, taken in place.
    static constexpr qsizetype TakeInPlace = 1 << 16;

    QString doubledRest();

    QString data_;
    Quoting quoting_ = Quoting::Plain;
    qsizetype pos_ = 0;
    // True after a field that ended at a comma: one more field follows on this line, even when
    // nothing does.
    bool midLine_ = false;
    bool passedOver_ = false;
};

} // namespace core
