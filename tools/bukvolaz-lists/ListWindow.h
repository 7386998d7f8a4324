#pragma once

#include "ListBuilder.h"

#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <filesystem>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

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

private:
    void TextChanged();
    // Counts the box's text away from the window, so that typing goes on meanwhile.
    void CountInBackground();
    void ShowWords(const SourceWords& words);
    void ChooseFile();
    void ChooseFolder();
    void NameChanged();
    void SaveAndPlay();
    // Writes the lists, the shortcut if asked, and starts the game; says what came of it.
    QString SaveAndStartGame();
    void ShowStatus(const QString& text);
    QString WordSetName() const;

    const std::filesystem::path bundledFolder_;
    const QString gameProgram_;
    bool folderChosen_ = false; // once chosen by hand, the folder no longer follows the name

    // The words of the text in the box once counted; none while a count is due.
    std::optional<SourceWords> counted_;
    int textVersion_ = 0; // one more at each change of the text
    // The newest version sent to be counted; an older count still waiting is skipped.
    std::atomic<int> newestToCount_ = 0;
    QTimer countDelay_; // a long text is counted once the typing pauses
    QThread counting_;
    QObject counter_; // lives in counting_

    QPlainTextEdit* words_;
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
    QLabel* status_;
};
