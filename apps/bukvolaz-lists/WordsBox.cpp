#include "WordsBox.h"

#include <QMimeData>

namespace
{
// Some 10 to 30 ms of the document's work each, growing with the text it joins: a keystroke
// waits no longer than that.
constexpr qsizetype PieceSize = 16 << 10; // characters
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
