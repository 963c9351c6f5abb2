#include "Chime.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

constexpr int kSampleRate = 22050;
constexpr double kSeconds = 1.6;

struct Note {
    double start;     // seconds
    double frequency; // Hz
};

// G5, E5, C5: a falling major triad, the sound of a gentle door chime.
constexpr Note kNotes[] = {{0.0, 783.99}, {0.32, 659.26}, {0.64, 523.25}};

// A struck bar: a few partials, the higher ones dying away faster.
double bell(double t, double frequency) {
    struct Partial {
        double ratio, level;
    };
    static constexpr Partial partials[] = {{1.0, 1.0}, {2.0, 0.32}, {3.0, 0.12}, {4.2, 0.06}};
    const double attack = std::min(1.0, t / 0.004);
    double sum = 0;
    for (const Partial &p : partials) {
        const double decay = std::exp(-t * 2.2 * p.ratio);
        sum += p.level * decay * std::sin(2 * M_PI * frequency * p.ratio * t);
    }
    return attack * sum;
}

std::vector<double> render() {
    std::vector<double> samples(size_t(kSampleRate * kSeconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        for (const Note &note : kNotes)
            if (t >= note.start) samples[i] += bell(t - note.start, note.frequency);
        // a short fade so the file never ends on a click
        const double left = kSeconds - t;
        samples[i] *= std::min(1.0, left / 0.08);
    }
    return samples;
}

} // namespace

QByteArray chimeWav() {
    const std::vector<double> samples = render();
    double peak = 0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    const double gain = 0.7 * 32767 / peak;

    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    out << quint32(16) << quint16(1) /* PCM */ << quint16(1) /* mono */ << quint32(kSampleRate)
        << quint32(kSampleRate * 2) /* bytes per second */ << quint16(2) /* block align */ << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (double s : samples)
        out << qint16(std::lround(s * gain));
    return wav;
}

} // namespace assetgen
