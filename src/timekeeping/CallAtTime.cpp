#include "timekeeping/CallAtTime.h"

#include "core/ClockPattern.h"
#include "core/Settings.h"
#include "stage/Say.h"
#include "stage/VoicedLine.h"
#include "forms/Windows.h"
#include "platform/Menu.h"
#include "timekeeping/AlarmAnnouncement.h"

namespace timekeeping {
namespace {

// A number in full-width digits, as the menus and her lines write the hours.
QString fullWidth(int n) {
    QString s = QString::number(n);
    for (QChar& c : s)
        c = QChar(c.unicode() - u'0' + u'０');
    return s;
}

const MinuteChoice* minuteChoice(const QString& item) {
    for (const MinuteChoice& m : minuteChoices())
        if (item == QString::fromUtf16(m.item)) return &m;
    return nullptr;
}

qint64 budget(const forms::VelmorineForm& v) { return v.Yobidasukaisuua.number(); }

void spendCallRepeat(forms::VelmorineForm& v) { v.Yobidasukaisuua = core::Value(budget(v) - 1); }

bool callMinuteNow(platform::App& app) {
    const auto& v = forms::Velmorine(app);
    const QTime now = app.now().time();
    return v.SetNowHour == now.hour() && v.SetNowMin == now.minute();
}

} // namespace

int hourOfItem(const QString& item) {
    const bool morning = item.startsWith(QStringLiteral("mAM"));
    if (!morning && !item.startsWith(QStringLiteral("mPM"))) return -1;
    bool ok = false;
    const int n = item.mid(3).toInt(&ok);
    if (!ok || n < 0 || n > 11) return -1;
    return morning ? n : 12 + n;
}

void callTimeLine(stage::Turn& t) { t.shown.line = core::formatClockPattern(t.shown.line, t.app.now()); }

void hourLine(stage::Turn& t) {
    const int hour = hourOfItem(t.item.name());
    const QString words =
        (hour < 12 ? QStringLiteral("午前") : QStringLiteral("午後")) + fullWidth(hour % 12) + QStringLiteral("時");
    t.shown.line = t.shown.line.arg(words);
}

// Also while a call is armed or announcing: from now on it is for this hour.
void setCallHour(stage::Turn& t) {
    forms::Velmorine(t.app).SetNowHour = static_cast<qint16>(hourOfItem(t.item.name()));
}

void minuteLine(stage::Turn& t) {
    const MinuteChoice* m = minuteChoice(t.item.name());
    // The figures go in before the name, so a name is never read as a place for them.
    const QString line = QString::fromUtf16(t.row->line)
                             .arg(forms::Velmorine(t.app).SetNowHour)
                             .arg(QString::fromUtf16(m ? m->when : u""));
    t.shown.line = stage::withName(t.app, line);
}

// A new call first ends one still announcing, so that it is not dropped when the old one's
// repeats run out; and a budget the old one left below zero is taken as spent, so that every
// call the user sets is announced at least once.
void armCall(stage::Turn& t) {
    auto& v = forms::Velmorine(t.app);
    if (v.Zikandesuyo.enabled()) {
        v.Zikandesuyo.setEnabled(false);
        v.MiruneCallsuru.setEnabled(false);
    }
    if (budget(v) < 0) v.Yobidasukaisuua = core::Value(qint64(0));
    v.MiruneCallsuru.setEnabled(true);
    if (const MinuteChoice* m = minuteChoice(t.item.name())) v.SetNowMin = m->minute;
}

void clearCall(stage::Turn& t) {
    auto& v = forms::Velmorine(t.app);
    v.SetNowMin = 0;
    v.SetNowHour = 0;
    v.MiruneCallsuru.setEnabled(false);
    v.Zikandesuyo.setEnabled(false);
    stage::offer(t.app, stage::kind::mOhanasi);
}

void earnExperience(stage::Turn& t) { core::userData(t.app).TotalExperience += 2; }

// Every tick of the call's minute asks for the announcement (one that runs goes on); the
// spent budget wins over it, so the call ends within a second of its last announcement.
void MiruneCallsuru_Timer(platform::App& app) {
    auto& v = forms::Velmorine(app);
    if (callMinuteNow(app)) v.Zikandesuyo.setEnabled(true);
    if (budget(v) < 0) {
        v.Yobidasukaisuua = core::Value(qint64(0));
        v.Zikandesuyo.setEnabled(false);
        v.MiruneCallsuru.setEnabled(false);
    }
}

namespace {

QString announcement(platform::App& app, const char16_t* text) {
    const auto& v = forms::Velmorine(app);
    return stage::withName(app, QString::fromUtf16(text).arg(v.SetNowHour).arg(v.SetNowMin));
}

} // namespace

void Zikandesuyo_Timer(platform::App& app) {
    announceAlarm(app, {.count = 8,
                        .offCount = 9,
                        .freeRows = callAnnouncementRows(),
                        .readingRows = callReadingAnnouncementRows(),
                        .line = announcement,
                        .spend = spendCallRepeat});
}

bool callWatchAtRest(platform::App& app) {
    // Asked between any two events: it must never be what makes a window.
    if (!app.loaded<forms::VelmorineForm>()) return false;
    const auto& v = forms::Velmorine(app);
    if (budget(v) < 0) return false;
    return !callMinuteNow(app) || v.Zikandesuyo.enabled();
}

qint64 nextMinute(platform::App& app) {
    const QTime now = app.now().time();
    return app.clock().monotonicMs() + 60000 - (now.second() * 1000 + now.msec());
}

} // namespace timekeeping
