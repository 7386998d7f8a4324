#pragma once

#include <QWidget>

#include <filesystem>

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

    // Puts a text file's words into the box, as «Открыть файл…» does.
    void OpenFile(const QString& path);

signals:
    void GameStarted(qint64 processId);

private:
    void ShowWords();
    void ChooseFile();
    void ChooseFolder();
    void NameChanged();
    void SaveAndPlay();
    // Writes the game with the words inside as one page, to a file the teacher chooses.
    void SavePage();
    // Writes the lists, the shortcut if asked, and starts the game; says what came of it.
    QString SaveAndStartGame();
    void ShowStatus(const QString& text);
    QString WordSetName() const;

    const std::filesystem::path bundledFolder_;
    const QString gameProgram_;
    bool folderChosen_ = false; // once chosen by hand, the folder no longer follows the name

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
    QPushButton* savePage_;
    QLabel* status_;
};
