#include "Mascot.h"

#include "stage/Actions.h"
#include "mascot/Animations.h"
#include "stage/Faces.h"
#include "mascot/FramePictures.h"
#include "platform/Pictures.h"

#include <QFile>

#include <map>

namespace {

using core::Frames;

// One picture she showed: when, counted from the switch-on, and from which slot of the set.
struct Shown {
    qint64 at;
    int slot;
    bool operator==(const Shown&) const = default;
};

// Cumulative times of a run's frames from the gaps between them: {{120, 10}, {300, 1}}
// is ten frames 120 ms apart, then one 300 ms later.
std::vector<qint64> times(std::initializer_list<std::pair<int, int>> gaps) {
    std::vector<qint64> out;
    qint64 t = 0;
    for (auto [ms, n] : gaps)
        for (int i = 0; i < n; ++i)
            out.push_back(t += ms);
    return out;
}

std::vector<int> upTo(int from, int to) {
    std::vector<int> out;
    for (int s = from; s <= to; ++s)
        out.push_back(s);
    return out;
}

class Animation : public MascotTest {
protected:
    void SetUp() override {
        MascotTest::SetUp();
        V().Kmabatakisuru.setEnabled(false); // nothing of her own in between
    }

    // Switches the animation on and watches AnimeFrame in 10 ms steps until it is over.
    std::vector<Shown> play(platform::Timer& timer, core::Frames set) {
        std::map<qint64, int> slotOf;
        const auto learn = [&] {
            const core::FrameSet& fs = mascot::frameSet(app(), set);
            for (int i = 0; i < fs.size(); ++i)
                if (!fs.slot(i).isNull()) slotOf[fs.slot(i).cacheKey()] = i;
        };
        V().AnimeFrame->setPixmap(QPixmap());
        qint64 shown = 0;
        std::vector<Shown> out;
        timer.setEnabled(true);
        for (qint64 t = 10; timer.enabled() && t <= 20000; t += 10) {
            advance(10);
            learn();
            const qint64 key = V().AnimeFrame->pixmap().cacheKey();
            if (key == shown) continue;
            out.push_back({t, slotOf.count(key) ? slotOf[key] : -1});
            shown = key;
        }
        return out;
    }

    // Time from the switch-on to the tick that switches the timer off.
    qint64 runLength(platform::Timer& timer) {
        timer.setEnabled(true);
        qint64 t = 0;
        while (timer.enabled() && t < 20000) {
            advance(10);
            t += 10;
        }
        return t;
    }

    QImage shownImage() { return V().AnimeFrame->pixmap().toImage(); }
    QImage fileImage(const char* name) { return platform::loadPicture(file(QString::fromLatin1(name))).toImage(); }
};

TEST_F(Animation, EachRunShowsItsFramesWithTheirHolds) {
    struct Case {
        platform::Timer* timer;
        core::Frames set;
        std::vector<int> order;
        std::vector<qint64> at;
    };
    const Case cases[] = {
        // The first smile after she is made comes after 260 ms and stays as long.
        {&V().Nikottosuru, core::Frames::Niko, {1, 2, 1, 0}, {260, 520, 620, 720}},
        {&V().Warai,
         core::Frames::Warau,
         {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0},
         times({{120, 10}, {300, 1}, {80, 3}})},
        // The cup held out for two seconds on slot 5.
        {&V().Coffireru, core::Frames::coffire, upTo(1, 10),
         times({{150, 5}, {2000, 1}, {150, 2}, {500, 1}, {150, 1}})},
        {&V().Honwotoru, core::Frames::Honmiru, upTo(1, 25), times({{120, 6}, {500, 1}, {120, 18}})},
        {&V().Honmabataki, core::Frames::Honmiru, {26, 27, 26, 25}, times({{80, 4}})},
        {&T().Gaantosuru, core::Frames::Gaan, {1, 2, 1, 0}, times({{80, 2}, {800, 1}, {80, 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer->name().toStdString());
        std::vector<Shown> expected;
        for (size_t i = 0; i < c.order.size(); ++i)
            expected.push_back({c.at[i], c.order[i]});
        EXPECT_EQ(play(*c.timer, c.set), expected);
        EXPECT_FALSE(c.timer->enabled());
    }
}

// A page of her reading reads no frame from the disk once it has been shown this run: with the
// files gone after the first page, the second shows the same pictures.
TEST_F(Animation, ASecondPageTurnShowsItsFramesWithoutTheFiles) {
    const auto turnPage = [this] {
        std::vector<QImage> shown;
        V().AnimeFrame->setPixmap(QPixmap());
        qint64 key = 0;
        V().Mekuru.setEnabled(true);
        for (qint64 t = 0; V().Mekuru.enabled() && t < 20000; t += 10) {
            advance(10);
            if (V().AnimeFrame->pixmap().cacheKey() == key) continue;
            key = V().AnimeFrame->pixmap().cacheKey();
            shown.push_back(shownImage());
        }
        EXPECT_FALSE(V().Mekuru.enabled());
        return shown;
    };
    const std::vector<QImage> first = turnPage();
    ASSERT_GE(first.size(), 4u);
    EXPECT_EQ(first[0], fileImage("honmiru21.bmp"));
    for (const QString& f : core::frameSetInfo(core::Frames::Honmiru).files)
        QFile::remove(file(f));
    EXPECT_EQ(turnPage(), first);
}

TEST_F(Animation, EveryAnimationTimerHasARowWithinItsSet) {
    const std::pair<const std::vector<mascot::CelAnimation>*, std::vector<platform::Timer*>> tables[] = {
        {&mascot::faceAnimationTable(),
         {&V().Mabatakisuru, &V().Nikottosuru, &V().Syaberi1, &V().Warai, &V().Uruurusuru, &V().Ureiwo, &V().Kyattosuru,
          &V().Kyattosurua, &V().Kamiwokakiageru, &V().Coffireru, &T().Gaantosuru, &T().Metenninaru, &T().Punpunsuru,
          &T().Nikottosuru2}},
        {&mascot::bookAnimationTable(),
         {&V().Honwotoru, &V().Mekuru, &V().Honmabataki, &V().Honwotoziru, &V().Modosu, &V().Honwodasu, &V().Honwodasua,
          &V().Honwomodosu, &V().Honwomodosua}}};
    for (const auto& [table, timers] : tables) {
        EXPECT_EQ(table->size(), timers.size());
        for (platform::Timer* t : timers) {
            SCOPED_TRACE(t->name().toStdString());
            const mascot::CelAnimation* cel = mascot::celAnimation(*table, t->name());
            ASSERT_NE(cel, nullptr);
            const int size = static_cast<int>(core::frameSetInfo(cel->set).files.size());
            for (qint16 s : mascot::slotSequence(*cel)) {
                EXPECT_GE(s, 0);
                EXPECT_LT(s, size);
            }
        }
    }
}

TEST_F(Animation, ALaterRunKeepsTheIntervalTheLastOneLeft) {
    struct Case {
        platform::Timer* timer;
        qint64 first, later;
    };
    const Case cases[] = {{&V().Nikottosuru, 720, 1200},
                          {&V().Warai, 1740, 1340},
                          {&V().Uruurusuru, 1740, 1500},
                          {&V().Ureiwo, 1600, 1000},
                          {&T().Punpunsuru, 1540, 1540}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer->name().toStdString());
        EXPECT_EQ(runLength(*c.timer), c.first);
        EXPECT_EQ(runLength(*c.timer), c.later);
        EXPECT_EQ(runLength(*c.timer), c.later);
    }
}

// The reading cycle's runs keep the slot they show on the main window while they run, and
// give the window its slot back when they end.
TEST_F(Animation, ARunKeepsItsSlotOnTheWindowAndGivesItBackAtTheEnd) {
    struct Case {
        platform::Timer* timer;
        qint16 forms::VelmorineForm::*kept;
        qint16 firstSlot;
    };
    const Case cases[] = {{&V().Mekuru, &forms::VelmorineForm::pageTurnFrame, 21},
                          {&V().Honmabataki, &forms::VelmorineForm::readingBlinkFrame, 26},
                          {&V().Modosu, &forms::VelmorineForm::putDownFrame, 12},
                          {&V().Honwomodosu, &forms::VelmorineForm::takeBackFrame, 4},
                          {&V().Honwomodosua, &forms::VelmorineForm::takeBackEndFrame, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer->name().toStdString());
        stopAnimations();
        V().*c.kept = 7;
        c.timer->setEnabled(true);
        advance(c.timer->interval());
        EXPECT_EQ(V().*c.kept, c.firstSlot);
        runLength(*c.timer);
        EXPECT_FALSE(c.timer->enabled());
        EXPECT_EQ(V().*c.kept, 7);
    }
}

TEST_F(Animation, SwitchingOnARunningAnimationLetsItsRunGoOn) {
    V().Warai.setEnabled(true);
    advance(600);
    V().Warai.setEnabled(true);
    advance(1140);
    EXPECT_FALSE(V().Warai.enabled());
    EXPECT_EQ(shownImage(), fileImage("warau0.bmp"));
}

TEST_F(Animation, ASquealHoldsTheBlinkButNotTheTalking) {
    // The squeal runs 900 ms from the same moment. The blink waits where it is and starts
    // at its first tick after the squeal; the talking mouth goes on regardless.
    struct Case {
        platform::Timer* timer;
        qint64 length;
    };
    for (const Case& c : {Case{&V().Mabatakisuru, 1200}, Case{&V().Syaberi1, 1080}}) {
        SCOPED_TRACE(c.timer->name().toStdString());
        V().Kyattosuru.setEnabled(true);
        EXPECT_EQ(runLength(*c.timer), c.length);
        EXPECT_FALSE(V().Kyattosuru.enabled());
        EXPECT_EQ(shownImage(), fileImage("mabataki0.bmp"));
    }
}

TEST_F(Animation, TheGateSeesCoffeeBusyThroughItsHoldAndAnySquealPause) {
    V().Coffireru.setEnabled(true);
    advance(2700); // inside the two-second hold on slot 5
    T().Dousa();
    EXPECT_EQ(T().DousaFrag, 0);
    // The squeal comes before the hold is over: the frame after the hold waits for it and
    // then for the whole hold again.
    V().Kyattosurua.setEnabled(true);
    advance(1000); // the coffee would have ended at 3700 ms
    EXPECT_TRUE(V().Coffireru.enabled());
    T().Dousa();
    EXPECT_EQ(T().DousaFrag, 0);
    advance(1990);
    EXPECT_TRUE(V().Coffireru.enabled());
    advance(10);
    EXPECT_FALSE(V().Coffireru.enabled());
    T().Dousa();
    EXPECT_EQ(T().DousaFrag, 1);
}

TEST_F(Animation, TheSmileAndTheTalkingKeepTheBalloonCopyInStep) {
    V().KaiwaCount = 100; // the balloon stays
    for (platform::Timer* t : {&V().Nikottosuru, &V().Syaberi1}) {
        V().Message->setText(QStringLiteral("はい"));
        V().Messageft->clear();
        t->setEnabled(true);
        advance(300);
        EXPECT_EQ(V().Messageft->text(), QStringLiteral("はい"));
        V().Message->clear();
        advance(1200);
        EXPECT_TRUE(V().Messageft->text().isEmpty());
    }
}

TEST_F(Animation, AnOnDemandSetIsEmptiedAfterTheRunAndHerPictureStays) {
    EXPECT_EQ(runLength(V().Kamiwokakiageru), 1600);
    EXPECT_EQ(mascot::picturesLoaded(app(), core::Frames::kami), 0);
    EXPECT_EQ(mascot::frameSet(app(), core::Frames::kami).filled(), 0);
    EXPECT_EQ(shownImage(), fileImage("mabataki0.bmp"));
    // The next run reads the set again at its first tick.
    V().Kamiwokakiageru.setEnabled(true);
    advance(100);
    EXPECT_EQ(mascot::picturesLoaded(app(), core::Frames::kami), 1);
    EXPECT_EQ(mascot::frameSet(app(), core::Frames::kami).filled(), 7);
}

TEST_F(Animation, AMissingFrameFileCostsThePictureButNotTheRun) {
    // kami3 gone: slots 3 to 6 stay empty and she keeps slot 2 meanwhile. coffire0 gone: the
    // whole set is empty and she keeps what she showed before. Either run keeps its timing,
    // ends, empties the set and frees the gate.
    struct Case {
        const char* missing;
        platform::Timer* timer;
        core::Frames set;
        qint64 length;
    };
    const Case cases[] = {{"kami3.bmp", &V().Kamiwokakiageru, core::Frames::kami, 1600},
                          {"coffire0.bmp", &V().Coffireru, core::Frames::coffire, 3700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        ASSERT_TRUE(QFile::remove(file(QString::fromLatin1(c.missing))));
        const QPixmap before = mascot::frameSet(app(), core::Frames::mabataki).slot(1);
        V().AnimeFrame->setPixmap(before);
        EXPECT_EQ(runLength(*c.timer), c.length);
        EXPECT_EQ(mascot::picturesLoaded(app(), c.set), 0);
        const bool nothingRead = c.set == core::Frames::coffire;
        EXPECT_EQ(V().AnimeFrame->pixmap().cacheKey() == before.cacheKey(), nothingRead);
        if (!nothingRead) {
            EXPECT_EQ(shownImage(), fileImage("mabataki0.bmp"));
        }
        T().Dousa();
        EXPECT_EQ(T().DousaFrag, 1);
        T().DousaFrag = 0;
    }
}

// Each face and its starter switch on that face's animation, on the window it plays on, and
// nothing else.
TEST_F(Animation, EachFaceStartsItsOwnAnimation) {
    struct Case {
        stage::Face face;
        void (*start)(platform::App&);
        platform::Timer* timer;
    };
    const Case cases[] = {
        {stage::Face::Nikottosuru, stage::StartNikottosuru, &V().Nikottosuru},
        {stage::Face::Syaberi1, stage::StartSyaberi1, &V().Syaberi1},
        {stage::Face::Warai, stage::StartWarai, &V().Warai},
        {stage::Face::Ureiwo, stage::StartUreiwo, &V().Ureiwo},
        {stage::Face::Uruurusuru, stage::StartUruurusuru, &V().Uruurusuru},
        {stage::Face::Kamiwokakiageru, stage::StartKamiwokakiageru, &V().Kamiwokakiageru},
        {stage::Face::Kyattosuru, stage::StartKyattosuru, &V().Kyattosuru},
        {stage::Face::Kyattosurua, stage::StartKyattosurua, &V().Kyattosurua},
        {stage::Face::Mabatakisuru, stage::StartMabatakisuru, &V().Mabatakisuru},
        {stage::Face::Coffireru, stage::StartCoffireru, &V().Coffireru},
        {stage::Face::Nikottosuru2, stage::StartNikottosuru2, &T().Nikottosuru2},
        {stage::Face::Punpunsuru, stage::StartPunpunsuru, &T().Punpunsuru},
        {stage::Face::Metenninaru, stage::StartMetenninaru, &T().Metenninaru},
        {stage::Face::Gaantosuru, stage::StartGaantosuru, &T().Gaantosuru},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(stage::faceName(c.face));
        EXPECT_EQ(c.timer->name(), QString::fromLatin1(stage::faceName(c.face)));
        for (const bool byStarter : {false, true}) {
            stopAnimations();
            if (byStarter)
                c.start(app());
            else
                stage::showFace(app(), c.face);
            EXPECT_TRUE(c.timer->enabled());
            c.timer->setEnabled(false);
            EXPECT_FALSE(forms::anyAnimationRunning(app()));
        }
    }
    stopAnimations();
    stage::showFace(app(), stage::Face::None);
    EXPECT_FALSE(forms::anyAnimationRunning(app()));
}

} // namespace
