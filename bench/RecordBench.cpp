/*
 * Times two ways of reading a 1,000-record text: RecordReader parsing its fields, and
 * decodeFileText turning the UTF-8 bytes back into text.
 */
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/TextFile.h"

#include <benchmark/benchmark.h>

namespace {

// A dictionary-sized file: 1000 records of a phrase, a reply and two numbers.
QString thousandRecords() {
    core::RecordWriter writer;
    for (int i = 0; i < 1000; ++i) {
        // Each record holds two texts, the integer i, and a Value of -i.
        writer.text(QStringLiteral("おはよう、みるね%1").arg(i))
            .text(QStringLiteral("おはようございます～ ご主人様"))
            .integer(i)
            .value(core::Value(-i))
            .endRecord();
    }
    return writer.data();
}

void readThousandRecords(benchmark::State& state) {
    const QString text = thousandRecords();
    for (auto _ : state) {
        core::RecordReader reader(text);
        qint64 sum = 0;
        while (!reader.atEnd()) {
            // Fields are read in the order they were written. Summing them keeps the reads from
            // being optimised away.
            sum += reader.text()->size() + reader.text()->size();
            sum += *reader.int32() + reader.value()->number();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(readThousandRecords);

void decodeThousandRecords(benchmark::State& state) {
    const QByteArray bytes = thousandRecords().toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(core::decodeFileText(bytes));
}
BENCHMARK(decodeThousandRecords);

} // namespace
