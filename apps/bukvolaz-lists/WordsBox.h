#pragma once

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

// The box a teacher's words are typed, pasted or opened into. A long text goes in piece by
// piece, the window answering between pieces: a text document takes seconds to take in
// 16 MiB at once, about a third of a millisecond for each thousand characters.
class WordsBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit WordsBox(QWidget* parent = nullptr);

    // Puts the text in place of all the box holds.
    void ReplaceText(const QString& text);
    // True while the pieces of a long text are still going in; the box is read-only meanwhile.
    bool IsFilling() const { return !pending_.isEmpty(); }

signals:
    void Filled(); // the last piece of a long text is in
    // A key that would have changed the text came while the box was read-only for a long
    // text going in, and was not taken.
    void KeyRefused();

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* key) override;

private:
    void InsertInPieces(const QString& text);
    void InsertNextPiece();

    QString pending_;
    qsizetype inserted_ = 0;
    QTextCursor at_;
    // A timer, not a posted call: the window's own events, keystrokes among them, are
    // answered between two pieces.
    QTimer nextPiece_;
};
