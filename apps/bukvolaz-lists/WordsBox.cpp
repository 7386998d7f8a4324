#include "WordsBox.h"

#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <iterator>

namespace
{
// Some 10 to 30 ms of the document's work each, growing with the text it joins: a keystroke
// waits no longer than that.
constexpr qsizetype PieceSize = 16 << 10; // characters

// True for a key that types or changes the text in a box that takes typing: what a read-only
// box leaves out. Moving, selecting and copying are not among them.
bool WouldEdit(const QKeyEvent* key)
{
    static constexpr QKeySequence::StandardKey Edits[] = {
        QKeySequence::Paste,
        QKeySequence::Cut,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::Delete,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
        QKeySequence::InsertParagraphSeparator,
        QKeySequence::InsertLineSeparator,
    };
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll))
        return false;
    // Backspace, as the box takes it, is no key sequence of its own on every platform.
    if (key->key() == Qt::Key_Backspace ||
        std::any_of(std::begin(Edits), std::end(Edits),
                    [key](QKeySequence::StandardKey edit) { return key->matches(edit); }))
        return true;
    // As the box itself takes a typed character: the first of the key's text, printable.
    const QString text = key->text();
    return !text.isEmpty() && text.front().isPrint();
}
} // namespace

WordsBox::WordsBox(QWidget* parent) : QPlainTextEdit(parent)
{
    nextPiece_.setSingleShot(true);
    nextPiece_.setInterval(0);
    connect(&nextPiece_, &QTimer::timeout, this, &WordsBox::InsertNextPiece);
}

void WordsBox::ReplaceText(const QString& text)
{
    // A text still on its way gives way to the new one, rather than following it in.
    nextPiece_.stop();
    pending_.clear();
    setReadOnly(false);
    if (text.size() <= PieceSize) {
        setPlainText(text);
        return;
    }
    selectAll();
    InsertInPieces(text);
}

void WordsBox::insertFromMimeData(const QMimeData* source)
{
    if (IsFilling())
        return;
    const QString text = source->hasText() ? source->text() : QString();
    if (text.size() <= PieceSize) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    InsertInPieces(text);
}

void WordsBox::keyPressEvent(QKeyEvent* key)
{
    // A key that is not taken is said, never dropped without a word; moving through the text
    // that is in so far, and copying from it, go on meanwhile.
    if (IsFilling() && WouldEdit(key)) {
        key->accept();
        emit KeyRefused();
        return;
    }
    QPlainTextEdit::keyPressEvent(key);
}

void WordsBox::InsertInPieces(const QString& text)
{
    // Filling from the first change on, so that the text on its way is never counted.
    pending_ = text;
    inserted_ = 0;
    setReadOnly(true);
    at_ = textCursor();
    // One undo step, opened here and closed by the first piece, that every later piece joins:
    // an undo takes the whole text out, never a piece of it.
    at_.beginEditBlock();
    at_.removeSelectedText();
    InsertNextPiece();
}

void WordsBox::InsertNextPiece()
{
    // Whole lines where the piece has a line end, so that no word is cut in two meanwhile.
    qsizetype size = std::min(PieceSize, pending_.size() - inserted_);
    const qsizetype lineEnd = pending_.lastIndexOf(u'\n', inserted_ + size - 1);
    if (inserted_ + size < pending_.size() && lineEnd >= inserted_)
        size = lineEnd + 1 - inserted_;
    if (inserted_ > 0)
        at_.joinPreviousEditBlock();
    at_.insertText(pending_.sliced(inserted_, size));
    at_.endEditBlock();
    inserted_ += size;
    if (inserted_ < pending_.size()) {
        nextPiece_.start();
        return;
    }
    pending_.clear();
    setReadOnly(false);
    setTextCursor(at_);
    emit Filled();
}
