// Paint and save times of a long game, run by hand (see the README):
//
//     QT_QPA_PLATFORM=offscreen build/bin/paint_save_benchmark -median 5
//
// Targets on the development machine: a scorecard paint under 2 ms, every
// other paint under 1 ms, a save under 5 ms.

#include "data/game_file.h"
#include "flow/qt/score_windows.h"
#include "flow/scoring_loop.h"
#include "scorecard/qt/scorecard_window.h"
#include "scorecard/qt/situation_pane.h"
#include "scoring/qt/at_bat_view.h"
#include "support/sample_records.h"

#include <QScrollBar>
#include <QtTest>

namespace {

// Every runner takes one base on a hit, the infield turns 6-4-3, and the
// balls go to short left.
class SteadyPrompts : public ScorerPrompts {
public:
    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
    bool askYesNo(const std::string&, const std::string&, MessageIcon) override { return true; }
    std::optional<int> choosePitcher(const std::vector<std::string>&) override { return 0; }
    RunnerBaseAnswer askRunnerBase(const std::string&, int16_t base, bool) override {
        return RunnerBaseAnswer::toBase(static_cast<int16_t>(base + 1));
    }
    std::vector<PositionCode> enterFielders() override {
        return {PositionCode::ShortStop, PositionCode::Second, PositionCode::First};
    }
    std::optional<HitLocation> askHitLocation() override { return HitLocation{70, 80}; }
};

class Silence : public Sound {
public:
    void playClip(SoundClip) override {}
};

// A twenty-inning game: in every fifth half the order comes around (fourteen
// batters), the others send five to the plate. Hits, walks, home runs and
// three kinds of outs, with runners moving on each.
void scoreLongGame(GameDocument& game, ProgramValues& values) {
    SteadyPrompts prompts;
    Silence silence;
    NoRepaint repaint;
    ScoringContext context{game, values, prompts, silence, repaint};
    ScoringLoop loop(context);
    values.gameActive = 1;
    values.settings.hitToOn = 1;
    loop.start();
    const ReachCode reaches[] = {ReachCode::Single, ReachCode::BaseOnBalls, ReachCode::Double,
                                 ReachCode::HomeRun, ReachCode::Triple};
    const OutCode outs[] = {OutCode::StrikeOutSwinging, OutCode::GroundOut, OutCode::FlyOut};
    int play = 0;
    for (int half = 0; half < 40; ++half) {
        const int batters = half % 5 == 0 ? 14 : 5;
        for (int i = 0; i < batters; ++i) {
            loop.beginTurn();
            CurrentBatterSession& panel = loop.session();
            panel.ball();
            panel.strike();
            const bool last = i == batters - 1;
            if (i < batters - 3) {
                panel.chooseOnBase(reaches[play++ % 5]);
            } else {
                panel.chooseBatterOut(outs[(i - (batters - 3)) % 3]);
            }
            if (last && half == 39) {
                loop.endTurn(CurrentBatterResult::PreviousAtBat);
                break;
            }
            loop.endTurn(last ? CurrentBatterResult::NextInning : CurrentBatterResult::NextAtBat);
        }
    }
    loop.beginTurn();
}

} // namespace

class PaintSaveBenchmark : public QObject {
    Q_OBJECT

public:
    PaintSaveBenchmark() {
        game = gameReadyToStart();
        scoreLongGame(game, values);
        working = game.homeAtBats.back();
    }

private slots:
    void initTestCase();
    void scorecard_data();
    void scorecard();
    void lineupPane();
    void currentScoreWindow();
    void pitcherWindow();
    void panelPicture();
    void encodeGame();
    void writeGame();
    void readGame();

private:
    GameDocument game;
    ProgramValues values;
    AtBat working;
    QTemporaryDir folder;
};

void PaintSaveBenchmark::initTestCase() {
    QCOMPARE(values.state.currentInning, 19);
    QCOMPARE(values.state.topHalf, 0);
    qInfo("%zu visitor and %zu home at-bats", game.visitorAtBats.size(), game.homeAtBats.size());
}

void PaintSaveBenchmark::scorecard_data() {
    QTest::addColumn<int>("scrolled");
    QTest::addColumn<bool>("firstPaint");
    // After a press of the panel: the batter's box has changed.
    QTest::newRow("after a press") << 0 << false;
    QTest::newRow("after a press, scrolled right") << 20 << false;
    // A game just opened: every box is drawn.
    QTest::newRow("first paint") << 0 << true;
    QTest::newRow("first paint, scrolled right") << 20 << true;
}

// The scorecard as the main window lays it out on a 1280 x 800 desktop.
void PaintSaveBenchmark::scorecard() {
    QFETCH(int, scrolled);
    QFETCH(bool, firstPaint);
    ScorecardWindow window(nullptr, values);
    window.resize(880, 680);
    window.setGame(&game);
    AtBat shown = working;
    window.setShownAtBat([&shown] { return ScorecardWindow::ShownAtBat{&shown, false}; });
    window.horizontalScrollBar()->setValue(scrolled);
    // An update repaints the boxes, not the scroll bar.
    QWidget& boxes = *window.viewport();
    QImage image(boxes.size(), QImage::Format_ARGB32_Premultiplied);
    boxes.render(&image);
    QBENCHMARK {
        if (firstPaint) {
            window.setGame(&game);
        }
        shown.pitches = static_cast<int16_t>(1 - shown.pitches);
        boxes.render(&image);
    }
}

void PaintSaveBenchmark::lineupPane() {
    SituationPane pane(nullptr, values);
    pane.resize(300, 680);
    pane.setGame(&game, &working);
    QWidget& lines = *pane.viewport();
    QImage image(lines.size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        lines.render(&image);
    }
}

void PaintSaveBenchmark::currentScoreWindow() {
    CurrentScoreWindow window(nullptr, game, values, working);
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        window.render(&image);
    }
}

void PaintSaveBenchmark::pitcherWindow() {
    PitcherStatsWindow window(nullptr, game, values, working);
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        window.render(&image);
    }
}

// A double play with the fielders' and runners' names shown.
void PaintSaveBenchmark::panelPicture() {
    AtBat play = working;
    play.isOut = 1;
    play.outCode = OutCode::DoublePlay;
    play.outNumber = 2;
    TAtBatView view(nullptr, play, [this] {
        AtBatPictureNames names;
        for (std::size_t k = 0; k < names.fielders.size(); ++k) {
            names.fielders[k] = textOf(game.visitor.players[k % 9].name);
        }
        names.runners = {"Riv Batter 1", "Riv Batter 2", "Riv Batter 3"};
        return names;
    });
    view.resize(view.sizeHint());
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    QBENCHMARK {
        view.render(&image);
    }
}

// The bytes of a save without the file: what is left of writeGame is the
// disk's flush.
void PaintSaveBenchmark::encodeGame() {
    std::size_t size = 0;
    QBENCHMARK {
        size = encodeGameFile(game, values).size();
    }
    QVERIFY(size > 0);
}

void PaintSaveBenchmark::writeGame() {
    const std::string path = folder.filePath(QStringLiteral("long.gam")).toStdString();
    QBENCHMARK {
        QVERIFY(writeGameFile(game, path, values));
    }
}

void PaintSaveBenchmark::readGame() {
    const std::string path = folder.filePath(QStringLiteral("read.gam")).toStdString();
    QVERIFY(writeGameFile(game, path, values));
    QBENCHMARK {
        GameDocument read;
        ProgramValues readValues;
        QVERIFY(readGameFile(read, path, true, readValues));
    }
}

QTEST_MAIN(PaintSaveBenchmark)
#include "paint_save_benchmark.moc"
