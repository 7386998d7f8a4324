// The list tool's window with a teacher's text of 1 KB, 1 MB and just under 16 MiB, on Qt's
// offscreen platform: opening a file, counting a pasted text, and a keystroke in the box.
// Each reports the time until the window shows the counts, and `stall_ms`, the longest the
// window went without answering an event meanwhile: a keystroke must be answered within 50 ms.
#include "ListFiles.h"
#include "ListFormat.h"
#include "ListWindow.h"

#include "wordlists/RegularFile.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

namespace
{

// Words of 3 to 12 small Russian letters, one to a line, the same on every run.
QString TeachersText(qsizetype utf8Bytes)
{
    std::uint32_t state = 1;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7FFF;
    };
    QString text;
    qsizetype bytes = 0;
    for (;;) {
        const int length = 3 + static_cast<int>(next() % 10);
        if (bytes + 2 * length + 1 > utf8Bytes)
            break;
        for (int letter = 0; letter < length; ++letter)
            text += QChar(u'а' + static_cast<char16_t>(next() % 32));
        text += u'\n';
        bytes += 2 * length + 1;
    }
    return text;
}

qsizetype Bytes(const benchmark::State& state)
{
    return static_cast<qsizetype>(state.range(0));
}

// Runs the event loop until the window has shown the counts once more, and returns the
// longest time a single pass of the loop took meanwhile.
double UntilCounted(QSignalSpy& counted)
{
    QElapsedTimer pass;
    qint64 longest = 0;
    while (counted.isEmpty()) {
        pass.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, pass.nsecsElapsed());
    }
    counted.clear();
    return static_cast<double>(longest) / 1e6;
}

struct Window {
    Window() : window(BUKVOLAZ_DATA, QString()), box(window.findChild<QPlainTextEdit*>())
    {
        window.show();
        box->setFocus();
    }
    ListWindow window;
    QPlainTextEdit* box;
    QSignalSpy counted{&window, &ListWindow::WordsCounted};

    void Empty()
    {
        if (box->document()->isEmpty())
            return;
        box->clear();
        UntilCounted(counted);
    }
};

double Milliseconds(const QElapsedTimer& time)
{
    return static_cast<double>(time.nsecsElapsed()) / 1e6;
}

// Each round starts from an empty box: `fill` puts the text in, and the round lasts until
// the counts are shown.
template <class Fill> void UntilCountedFromEmpty(benchmark::State& state, Window& w, Fill fill)
{
    double longestStall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.Empty();
        state.ResumeTiming();
        QElapsedTimer time;
        time.start();
        fill();
        const double filling = Milliseconds(time);
        const double stall = std::max(filling, UntilCounted(w.counted));
        state.SetIterationTime(Milliseconds(time) / 1e3);
        longestStall = std::max(longestStall, stall);
    }
    state.counters["stall_ms"] = longestStall;
}

void BM_OpenFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("слова.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(TeachersText(Bytes(state)).toUtf8()) < 0)
        state.SkipWithError("no file");
    file.close();
    Window w;
    UntilCountedFromEmpty(state, w, [&] { w.window.OpenFile(path); });
}

void BM_CountPaste(benchmark::State& state)
{
    QGuiApplication::clipboard()->setText(TeachersText(Bytes(state)));
    Window w;
    UntilCountedFromEmpty(state, w, [&] { QTest::keySequence(w.box, QKeySequence::Paste); });
}

// One letter typed at the end of the text, and the counts shown again.
void BM_Keystroke(benchmark::State& state)
{
    Window w;
    w.box->setPlainText(TeachersText(Bytes(state)));
    UntilCounted(w.counted);
    w.box->moveCursor(QTextCursor::End);
    double longestStall = 0;
    double longestAnswer = 0;
    for (auto _ : state) {
        QElapsedTimer time;
        time.start();
        QTest::sendKeyEvent(QTest::Click, w.box, Qt::Key_unknown, QStringLiteral("ы"),
                            Qt::NoModifier);
        const double answer = Milliseconds(time);
        longestAnswer = std::max(longestAnswer, answer);
        longestStall = std::max({longestStall, answer, UntilCounted(w.counted)});
        state.SetIterationTime(Milliseconds(time) / 1e3);
    }
    state.counters["answer_ms"] = longestAnswer;
    state.counters["stall_ms"] = longestStall;
}

// Ctrl+Home and Ctrl+End in turn, with the text in the box and counted: the longest time one
// key holds the window, the first jump to the far end included.
void BM_JumpToEnds(benchmark::State& state)
{
    QGuiApplication::clipboard()->setText(TeachersText(Bytes(state)));
    Window w;
    // As a teacher puts it in: pasted, piece by piece, the caret left at its end.
    QTest::keySequence(w.box, QKeySequence::Paste);
    UntilCounted(w.counted);
    double longestAnswer = 0;
    bool toEnd = false;
    for (auto _ : state) {
        QElapsedTimer time;
        time.start();
        QTest::keyClick(w.box, toEnd ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
        // What the key leaves for the event loop (the repaint of the lines now in view).
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const double answer = Milliseconds(time);
        longestAnswer = std::max(longestAnswer, answer);
        state.SetIterationTime(answer / 1e3);
        toEnd = !toEnd;
    }
    state.counters["answer_ms"] = longestAnswer;
}

// The one stretch of a build in which some lists may be new and others old: the ten renames
// that put the staged set in place of the old one, each old list kept beforehand.
void BM_TenListsPutInPlace(benchmark::State& state)
{
    QTemporaryDir work;
    const std::filesystem::path folder = work.path().toStdString();
    const std::filesystem::path staging = folder / "staging";
    std::filesystem::create_directory(staging);
    const std::string list = RenderList({"\xCA\xCE\xD2", "\xCA\xC8\xD2"}); // КОТ, КИТ
    for (auto _ : state) {
        state.PauseTiming();
        for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
            std::filesystem::remove(staging / ("old-" + WordListName(rowLength)));
            WriteNewFile(staging / WordListName(rowLength), list);
            KeepOld(folder / WordListName(rowLength), staging / ("old-" + WordListName(rowLength)));
        }
        state.ResumeTiming();
        for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength)
            MoveInto(staging / WordListName(rowLength), folder / WordListName(rowLength));
    }
}
BENCHMARK(BM_TenListsPutInPlace)->Unit(benchmark::kMicrosecond);

void Sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(1 << 10)->Arg(1 << 20)->Arg(static_cast<std::int64_t>(WordListCapacity) - 64);
    bench->UseManualTime()->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}

} // namespace

BENCHMARK(BM_OpenFile)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_CountPaste)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_Keystroke)->Apply(Sizes)->Iterations(5);
BENCHMARK(BM_JumpToEnds)->Apply(Sizes)->Iterations(6);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
