#pragma once

#include "SourceWords.h"

#include <QTextBlock>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class WordsBox;
struct WordsSummary;

// «Букволаз — свои слова»: a teacher's words become the game's ten lists, with the words of
// the bundled lists in the rows the teacher has none for, and the game starts on them.
class ListWindow : public QWidget
{
    Q_OBJECT

public:
    // An empty game program still lets the lists be saved; the window then says so.
    ListWindow(std::filesystem::path bundledFolder, QString gameProgram, QWidget* parent = nullptr);
    ~ListWindow() override;

    // Puts a text file's words into the box, as «Открыть файл…» does.
    void OpenFile(const QString& path);

signals:
    void GameStarted(qint64 processId);
    // The counts now shown are those of the text in the box.
    void WordsCounted();

protected:
    bool event(QEvent* event) override;

private:
    // Frame and all inside the work area, once the window manager has told the frame.
    void KeepOnWorkArea();
    void TextChanged();
    // Reads the box's text a piece at a time, then counts it away from the window, so that
    // typing goes on meanwhile.
    void CountInBackground();
    void GatherNextPiece();
    void KeyRefused();
    // Until the text in the box is counted, no count of an earlier text is shown as its own:
    // the summary says why, and every row and the refused words wait for the count.
    void ShowCounting(const QString& summary);
    void ShowSummary(const WordsSummary& shown);
    void ShowWords(std::shared_ptr<const SourceWords> words, int version);
    void ChooseFile();
    void ChooseFolder();
    void NameChanged();
    void SaveAndPlay();
    // Writes the game with the words inside as one page, to a file the teacher chooses.
    void SavePage();
    // Writes the same game as a package for a school's learning platform.
    void SavePackage();
    // Writes one file of the counted words, chosen in a dialog titled `title` with
    // `suffix` and `filter`, and says what came of it: `written` with the file's name, or
    // the fault and `notWritten`.
    void
    SaveOneFile(const QString& title, const QString& suffix, const QString& filter,
                const std::function<void(const std::filesystem::path&, const SourceWords&)>& write,
                const QString& written, const QString& notWritten);
    // Writes the lists, the shortcut if asked, and starts the game; says what came of it.
    QString SaveAndStartGame();
    void ShowStatus(const QString& text);
    QString WordSetName() const;

    const std::filesystem::path bundledFolder_;
    const QString gameProgram_;
    bool folderChosen_ = false;   // once chosen by hand, the folder no longer follows the name
    bool keptOnWorkArea_ = false; // after that, the window's size and place are the user's

    // The words of the last text counted, and its version: the text in the box's when the
    // versions agree. Shared, so that a count of a long text is let go of away from the
    // window: a million words take a tenth of a second to free.
    std::shared_ptr<const SourceWords> counted_;
    int countedVersion_ = -1;
    int textVersion_ = 0; // one more at each change of the text
    // The newest version sent to be counted; an older count still waiting is skipped.
    std::atomic<int> newestToCount_ = 0;
    QTimer countDelay_; // a long text is counted once the typing pauses
    QString gathered_;  // the text read so far for the next count
    QTextBlock nextBlock_;
    QTimer nextGathering_; // a timer, so that the window's own events come between pieces
    int gatheredVersion_ = 0;
    QThread counting_;
    QObject counter_; // lives in counting_

    WordsBox* words_;
    QPushButton* openFile_;
    QLabel* summary_;
    QListWidget* rowCounts_;
    QLabel* refusedTitle_;
    QListWidget* refused_;
    QLineEdit* name_;
    QLineEdit* folder_;
    QPushButton* chooseFolder_;
    QCheckBox* shortcut_;
    QPushButton* saveAndPlay_;
    QPushButton* savePage_;
    QPushButton* savePackage_;
    QLabel* status_;
};
