// The game played by ear: the installed program under the Orca screen reader, which
// screenreader.sh starts with everything it needs. Keys go in as a player types them
// and what Orca speaks is read back from its log, one rigged game from the first
// "Вверх" to the result. The test slots run in order and share that one game.
#include "Spoken.h"
#include "WindowTest.h"

#include <QDeadlineTimer>
#include <QFileSystemWatcher>
#include <QProcess>

class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void upTellsTheWordsLength();
    void hitTellsTheRowAsItStands();
    void missNamesTheLetter();
    void focusedCellsAndReviewReadTheRow();
    void completeRowLeadsToUp();
    void wholeGameEndsWithTheResult();
    void attemptsBoxReadsItsWholeNumber();
    void resultIsFoundAgainByReview();
    void f10OpensTheMenuAndExitCloses();
    void init();
    void cleanup();
    void cleanupTestCase();

private:
    // Presses a key as the player does, then waits until Orca has said each text,
    // in order, each within one utterance; fails with all that it said.
    void Press(const QString& key, const QStringList& said);
    static qint64 LogSize() { return QFileInfo(qEnvironmentVariable("BUKVOLAZ_ORCA_LOG")).size(); }
    static QStringList SaidSince(qint64 offset);
    static bool AwaitSaid(qint64 offset, const QStringList& expected, QStringList* said);

    ListFolder lists_;
    QProcess game_;
    // The slots share one game: after a failure it is off the course the later ones expect.
    bool gameOffCourse_ = false;
};

// How long Orca may take to say what a key brings, or the window manager to give the
// game the focus. Every wait ends as soon as it comes; only a wait for what never
// comes lasts this long, so a screen reader slowed by a loaded machine still passes.
static constexpr int Patience = 60000; // ms

// What Orca says, in the words of its version: Orca 48 dropped "нажимаемая" from a
// button's role and says "уведомление" as an utterance of its own before the note,
// where Orca 43 says it as the note's prefix.
struct OrcaWords {
    QString buttonRole;
    bool notificationApart;
};
static OrcaWords words;

static QString Button(const QString& letter)
{
    return QString("Буква %1 %2").arg(letter, words.buttonRole);
}
static QString UpButton()
{
    return "Вверх " + words.buttonRole;
}
// A notification, as the utterances that carry it.
static QStringList Notified(const QString& note)
{
    if (words.notificationApart)
        return {"уведомление", note};
    return {"уведомление " + note};
}

QStringList TestScreenReader::SaidSince(qint64 offset)
{
    QFile log(qEnvironmentVariable("BUKVOLAZ_ORCA_LOG"));
    if (!log.open(QIODevice::ReadOnly) || !log.seek(offset))
        return {};
    QStringList said;
    // The text in quotes, then Orca's voice settings.
    static const QRegularExpression utterance("SPEECH OUTPUT: '(.*?)'(?=[ \\[{]|$)");
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QRegularExpressionMatch match = utterance.match(QString::fromUtf8(line));
        if (match.hasMatch())
            said << match.captured(1);
    }
    return said;
}

// What the game says, as the log shows it.
static QString Said(const std::string& text)
{
    return QString::fromStdString(text);
}

static bool SaysInOrder(const QStringList& said, const QStringList& expected)
{
    qsizetype next = 0;
    for (const QString& utterance : said)
        if (next < expected.size() && utterance.contains(expected[next]))
            ++next;
    return next == expected.size();
}

// Waits until <done> holds, trying it again each time Orca's log grows. False once
// Patience has passed without.
static bool AwaitLog(const std::function<bool()>& done)
{
    QFileSystemWatcher log({qEnvironmentVariable("BUKVOLAZ_ORCA_LOG")});
    QSignalSpy grown(&log, &QFileSystemWatcher::fileChanged);
    const QDeadlineTimer deadline(Patience);
    for (;;) {
        // Cleared before the log is read: what it gains meanwhile is read next time.
        grown.clear();
        if (done())
            return true;
        if (deadline.hasExpired())
            return false;
        if (grown.isEmpty())
            grown.wait(int(deadline.remainingTime()));
    }
}

// Waits until Orca has said each text, in order, since <offset> of its log.
bool TestScreenReader::AwaitSaid(qint64 offset, const QStringList& expected, QStringList* said)
{
    return AwaitLog([&] { return SaysInOrder(*said = SaidSince(offset), expected); });
}

// Whether Orca has heard <event> (the start of its line in Orca's log) from the game since
// <offset> of its log: the game is "[application | bukvolaz]" in Orca 43's words,
// "[application: 'bukvolaz']" in Orca 48's, and "in bukvolaz (Qt …)" where Orca 48 tells
// of a window's event.
static bool GameEventSince(qint64 offset, const QString& event)
{
    QFile log(qEnvironmentVariable("BUKVOLAZ_ORCA_LOG"));
    if (!log.open(QIODevice::ReadOnly) || !log.seek(offset))
        return false;
    const QRegularExpression heard(event + R"(.*(\[application(: '| \| )| in )bukvolaz)");
    return heard.match(QString::fromUtf8(log.readAll())).hasMatch();
}

// Runs xdotool with <arguments>; false where it fails or does not end within Patience.
static bool Xdotool(const QStringList& arguments, QString* output = nullptr)
{
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    if (!xdotool.waitForFinished(Patience) || xdotool.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
    return true;
}

void TestScreenReader::Press(const QString& key, const QStringList& expected)
{
    // A slot's later keys wait for no speech once a press has failed: they would only
    // run ahead of Orca.
    if (QTest::currentTestFailed())
        return;
    const qint64 offset = LogSize();
    QCOMPARE(QProcess::execute("xdotool", {"key", key}), 0);
    QStringList said;
    QVERIFY2(AwaitSaid(offset, expected, &said),
             qPrintable(QString("after %1 Orca said: %2, not: %3")
                            .arg(key, said.join(" | "), expected.join(" | "))));
    qInfo().noquote() << key << "->" << said.join(" | ");
}

void TestScreenReader::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("BUKVOLAZ_ORCA_LOG"),
             "run by screenreader.sh, which starts Orca");
    QProcess orca;
    orca.start("orca", {"--version"});
    QVERIFY(orca.waitForFinished());
    // "43.1" from Orca 43, "Orca version 48.1, AT-SPI2 version: 2.56.2" from Orca 48.
    static const QRegularExpression major("(\\d+)\\.\\d+");
    const QRegularExpressionMatch version =
        major.match(QString::fromUtf8(orca.readAllStandardOutput()));
    QVERIFY2(version.hasMatch(), "orca --version names no version");
    if (version.captured(1).toInt() < 48)
        words = {"нажимаемая кнопка", false};
    else
        words = {"кнопка", true};
    // Every row's list draws one word: the bottom row's А and Б alternate, every
    // other row is А throughout, so one press completes it.
    lists_.Write(12, {"АБАБАБАБАБАБ", "АБАБАБАБАБАБ"});
    for (int length = 3; length <= 11; ++length)
        lists_.Write(length, {QString(length, QChar(u'А')), QString(length, QChar(u'А'))});
    const qint64 offset = LogSize();
    game_.setWorkingDirectory(QDir::currentPath());
    game_.setProcessChannelMode(QProcess::ForwardedChannels);
    game_.start(BUKVOLAZ_PROGRAM, {});
    QVERIFY(game_.waitForStarted());
    const auto focusedProcess = [] {
        QString pid;
        return Xdotool({"getwindowfocus", "getwindowpid"}, &pid) ? pid.toLongLong() : 0;
    };
    // The keys reach the window once the window manager has given it the focus. The game
    // tells a screen reader that its window is active only once its accessibility has
    // reached the bus, which on a loaded machine may come after the window manager has
    // made it active: once Orca has seen the game arrive and the game has the focus, the
    // window is minimized and made active again, and Orca names it. Qt tells of a lost
    // focus only when none comes back within a moment: the window is made active again
    // once Orca has heard it lose the focus. Orca names a window on the first activation
    // it hears, which may be the game's own as it joins the desktop, and keeps quiet on
    // a later one that no key of the player's brought: the name is awaited from the start.
    QVERIFY2(AwaitLog([&] {
                 return GameEventSince(offset, R"(children-changed:add for \[desktop frame)");
             }),
             "Orca never saw the game join the desktop");
    QTRY_COMPARE_WITH_TIMEOUT(focusedProcess(), game_.processId(), Patience);
    QString window;
    QVERIFY(Xdotool({"getwindowfocus"}, &window));
    const qint64 minimized = LogSize();
    QVERIFY2(Xdotool({"windowminimize", "--sync", window}), "the window cannot be minimized");
    QVERIFY2(AwaitLog([&] { return GameEventSince(minimized, "window:deactivate for "); }),
             "Orca never heard the minimized window lose the focus");
    QVERIFY2(Xdotool({"windowactivate", "--sync", window}), "the window cannot be made active");
    QStringList said;
    QVERIFY2(AwaitSaid(offset, {"Букволаз рамка"}, &said),
             qPrintable("Orca never named the window, only said: " + said.join(" | ")));
    QTRY_COMPARE_WITH_TIMEOUT(focusedProcess(), game_.processId(), Patience);
}

void TestScreenReader::upTellsTheWordsLength()
{
    // From Edit1 back round the tab order: the attempts box, then "Вверх".
    Press("shift+Tab", {"Общее число попыток"});
    Press("shift+Tab", {UpButton()});
    Press("space", Notified(Said(Spoken::WordDrawn(12))));
}

void TestScreenReader::hitTellsTheRowAsItStands()
{
    Press("Tab", {"Общее число попыток"});
    Press("Tab", {"Ряд из 3 букв, клетка 1", Said(Spoken::EmptyCell)});
    Press("Tab", {Button("А")});
    const std::vector<std::string> pattern = {"А", "", "А", "", "А", "", "А", "", "А", "", "А", ""};
    // The focus moves on from the pressed letter, then the news of the press comes.
    Press("space", QStringList{Button("Б")} + Notified(Said(Spoken::Hit("А", pattern))));
}

void TestScreenReader::missNamesTheLetter()
{
    Press("Tab", {Button("В")});
    Press("space", QStringList{Button("Г")} + Notified(Said(Spoken::Miss("В"))));
}

void TestScreenReader::focusedCellsAndReviewReadTheRow()
{
    Press("shift+Tab", {Button("Б")});
    Press("shift+Tab", {"Ряд из 3 букв, клетка 1", Said(Spoken::EmptyCell)});
    Press("shift+Tab", {"Общее число попыток", "2"});
    Press("shift+Tab", {"Ряд из 12 букв, клетка 12", Said(Spoken::EmptyCell)});
    Press("shift+Tab", {"Ряд из 12 букв, клетка 11", "А"});
    // Flat review's current line: the row as its pattern.
    Press("KP_Up",
          {Said(Spoken::RowPattern({"А", "", "А", "", "А", "", "А", "", "А", "", "А", ""}))});
    Press("Tab", {"Ряд из 12 букв, клетка 12", Said(Spoken::EmptyCell)});
    Press("Tab", {"Общее число попыток", "2"});
    Press("Tab", {"Ряд из 3 букв, клетка 1", Said(Spoken::EmptyCell)});
    Press("Tab", {Button("Б")});
}

void TestScreenReader::completeRowLeadsToUp()
{
    // The press and its tick are told as one, once the focus is on "Вверх".
    const std::vector<std::string> row = {"А", "Б", "А", "Б", "А", "Б",
                                          "А", "Б", "А", "Б", "А", "Б"};
    Press("space", QStringList{UpButton()} +
                       Notified(Said(Spoken::Hit("Б", row)) + " " + Said(Spoken::RowComplete())));
}

void TestScreenReader::wholeGameEndsWithTheResult()
{
    for (int length = 11; length >= 3; --length) {
        const int attempts = 3 + 11 - length;
        Press("space", Notified(Said(Spoken::WordDrawn(length))));
        Press("Tab", {"Общее число попыток", QString::number(attempts)});
        Press("Tab", {"Ряд из 3 букв, клетка 1", Said(Spoken::EmptyCell)});
        Press("Tab", {Button("А")});
        const QString hit = Said(Spoken::Hit("А", std::vector<std::string>(length, "А")));
        if (length > 3)
            Press("space",
                  QStringList{UpButton()} + Notified(hit + " " + Said(Spoken::RowComplete())));
        else // 12 presses in all: 7500 / 12
            Press("space",
                  QStringList{Button("Б")} + Notified(hit + " " + Said(Spoken::Result(625))));
    }
}

void TestScreenReader::attemptsBoxReadsItsWholeNumber()
{
    Press("shift+Tab", {"Ряд из 3 букв, клетка 1", "А"});
    Press("shift+Tab", {"Общее число попыток", "12"});
}

void TestScreenReader::resultIsFoundAgainByReview()
{
    // Flat review from the attempts box down the window's lines, to the result's.
    Press("KP_Up", {"Общее число попыток 12"});
    QString line;
    for (int moves = 0; moves < 20 && !line.contains(Said(Spoken::Congratulation)); ++moves) {
        const qint64 offset = LogSize();
        Press("KP_Prior", {QString()}); // whatever the next line holds
        if (QTest::currentTestFailed())
            return;
        line = SaidSince(offset).join(' ');
    }
    QCOMPARE(line, Said(Spoken::Result(625)));
}

void TestScreenReader::f10OpensTheMenuAndExitCloses()
{
    Press("F10", {"Игра"});
    Press("Down", {"Новая игра"});
    Press("Down", {"Выход"});
    // Return goes down only, and up once the game is gone: Qt keeps a copy of each key
    // until the screen reader has seen it, and one still on its way at the exit would
    // never be freed.
    QCOMPARE(QProcess::execute("xdotool", {"keydown", "Return"}), 0);
    QVERIFY(game_.waitForFinished(Patience));
    QCOMPARE(QProcess::execute("xdotool", {"keyup", "Return"}), 0);
    QCOMPARE(game_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_.exitCode(), 0);
}

void TestScreenReader::init()
{
    if (gameOffCourse_)
        QSKIP("an earlier slot failed, and the game is no longer where this one starts");
}

void TestScreenReader::cleanup()
{
    gameOffCourse_ = gameOffCourse_ || QTest::currentTestFailed();
}

// A game left running by a failed slot.
void TestScreenReader::cleanupTestCase()
{
    if (game_.state() != QProcess::NotRunning) {
        game_.terminate();
        QVERIFY(game_.waitForFinished());
    }
}

QTEST_GUILESS_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
