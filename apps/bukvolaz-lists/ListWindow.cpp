/*
 * Runs the window in which a teacher types or opens words, sees them counted by row, and saves
 * them as lists, a page or a package. Each change of the text raises textVersion_; a short text is
 * counted at once, a long one is gathered in pieces by the window's thread and counted in the
 * thread counting_. ShowWords stores the result in counted_ with its version in countedVersion_.
 * Saving uses counted_ and is refused while the two versions differ, so a file does not get the
 * words of an older text. Outcomes and errors are shown in the status line.
 */
#include "ListWindow.h"

#include "DesktopShortcut.h"
#include "ListServices.h"
#include "ListText.h"
#include "Places.h"
#include "RussianDialogs.h"
#include "WordsBox.h"
#include "WordsSummary.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// Both the first text of the name field and the fallback handed to MakeSetFileName, so it also
// decides the folder offered at the start.
const QString DefaultName = QStringLiteral("Мои слова");

// While a long text goes in, beside the counts and on the box for a screen reader.
const QString FillingNote =
    QStringLiteral("Слова вставляются: пока они не вставлены, в поле нельзя печатать.");

// A text this long is counted at once, within a few milliseconds; a longer one away from the
// window, once the typing pauses for CountDelay.
constexpr int CountAtOnce = 64 << 10; // characters
constexpr auto CountDelay = std::chrono::milliseconds(300);
// Lines read from the box between two turns of the event loop: some 8 ms of work.
constexpr int GatheredLines = 8 << 10;

// The folder, the suggested file names and the shortcut's title all take the name through here, so
// they agree with one another even where it differs from what was typed.
SetFileName FileName(const QString& name)
{
    return MakeSetFileName(name.toStdString(), DefaultName.toStdString());
}

// To a screen reader the window is a frame, as every main window is, not a filler.
QAccessibleInterface* FrameAccessible(const QString& className, QObject* object)
{
    // Qt asks its factories by class name, so any other object gets null and is left to the next
    // factory.
    if (className == QLatin1String(ListWindow::staticMetaObject.className()) &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

QDir Documents()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString FolderForName(const QString& name)
{
    return Documents().filePath(QString::fromStdString(FileName(name).Name));
}

QString Shown(const std::filesystem::path& path)
{
    return QString::fromStdString(ShownPath(path));
}

} // namespace

ListWindow::ListWindow(std::filesystem::path bundledFolder, QString gameProgram, QWidget* parent)
    : QWidget(parent), bundledFolder_(std::move(bundledFolder)),
      gameProgram_(std::move(gameProgram))
{
    // The static variable makes the installation happen once in the process, however many windows
    // are made.
    static const bool frameRoleKnown = (QAccessible::installFactory(FrameAccessible), true);
    Q_UNUSED(frameRoleKnown);
    setWindowTitle(QStringLiteral("Букволаз — свои слова"));

    auto* wordsTitle = new QLabel(
        QStringLiteral("&Слова — по одному в строке или через пробел, запятую, точку с запятой:"));
    wordsTitle->setWordWrap(true);
    words_ = new WordsBox;
    words_->setAccessibleName(QStringLiteral("Слова"));
    words_->setTabChangesFocus(true);
    wordsTitle->setBuddy(words_);
    openFile_ = new QPushButton(QStringLiteral("&Открыть файл…"));
    openFile_->setAccessibleName(QStringLiteral("Открыть файл"));

    summary_ = new QLabel;
    summary_->setWordWrap(true);
    rowCounts_ = new QListWidget;
    rowCounts_->setAccessibleName(QStringLiteral("Слов в каждом ряду"));
    // The rows are made once, empty, and ShowSummary later only changes their text. They must
    // exist before the height is set, which is measured on row 0.
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength)
        rowCounts_->addItem(QString());
    // High enough for all rows without scrolling: ten rows of 20 pixels in a frame 1 pixel wide
    // give 202.
    rowCounts_->setFixedHeight(rowCounts_->sizeHintForRow(0) * RowCount +
                               2 * rowCounts_->frameWidth());
    refusedTitle_ = new QLabel;
    refused_ = new QListWidget;
    refused_->setAccessibleName(QStringLiteral("Не вошли в игру"));
    refused_->setWordWrap(true);

    auto* nameTitle = new QLabel(QStringLiteral("&Название:"));
    name_ = new QLineEdit(DefaultName);
    name_->setAccessibleName(QStringLiteral("Название набора слов"));
    nameTitle->setBuddy(name_);
    auto* folderTitle = new QLabel(QStringLiteral("&Папка:"));
    folder_ = new QLineEdit(FolderForName(DefaultName));
    folder_->setAccessibleName(QStringLiteral("Папка для списков"));
    folderTitle->setBuddy(folder_);
    chooseFolder_ = new QPushButton(QStringLiteral("&Выбрать…"));
    chooseFolder_->setAccessibleName(QStringLiteral("Выбрать папку"));
    shortcut_ = new QCheckBox(QStringLiteral("&Ярлык на рабочем столе"));
    shortcut_->setAccessibleName(QStringLiteral("Ярлык на рабочем столе"));
    shortcut_->setChecked(true);
    saveAndPlay_ = new QPushButton(QStringLiteral("Сохранить и &играть"));
    saveAndPlay_->setAccessibleName(QStringLiteral("Сохранить и играть"));
    savePage_ = new QPushButton(QStringLiteral("Сохранить &страницу…"));
    savePage_->setAccessibleName(QStringLiteral("Сохранить страницу…"));
    savePackage_ = new QPushButton(QStringLiteral("Сохранить для &Moodle…"));
    savePackage_->setAccessibleName(QStringLiteral("Сохранить для Moodle…"));
    saveAndPlay_->setDefault(true);
    // The outcome is reached by Tab too, so that a screen reader can read it again.
    status_ = new QLabel;
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    status_->setFocusPolicy(Qt::StrongFocus);

    auto* left = new QVBoxLayout;
    left->addWidget(wordsTitle);
    left->addWidget(words_, 1);
    left->addWidget(openFile_, 0, Qt::AlignLeft);
    auto* right = new QVBoxLayout;
    right->addWidget(summary_);
    right->addWidget(rowCounts_);
    right->addWidget(refusedTitle_);
    right->addWidget(refused_, 1);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(chooseFolder_);
    auto* form = new QFormLayout;
    form->addRow(nameTitle, name_);
    form->addRow(folderTitle, folderRow);
    form->addRow(QString(), shortcut_);
    // The widgets were made without a parent; adding the layouts to this one, which belongs to the
    // window, gives them to the window, and it deletes them.
    auto* layout = new QGridLayout(this);
    layout->addLayout(left, 0, 0);
    layout->addLayout(right, 0, 1);
    layout->addLayout(form, 1, 0, 1, 2);
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(saveAndPlay_);
    saveRow->addWidget(savePage_);
    saveRow->addWidget(savePackage_);
    saveRow->addStretch(1);
    layout->addLayout(saveRow, 2, 0, 1, 2);
    layout->addWidget(status_, 3, 0, 1, 2);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);

    // Linked in pairs, each widget to the one after it. This has to follow the layouts, because
    // setTabOrder needs both widgets in the same window. The refused words are in the chain so
    // that they can be reached by keyboard.
    const QList<QWidget*> tabOrder = {words_,       openFile_, rowCounts_,    refused_,
                                      name_,        folder_,   chooseFolder_, shortcut_,
                                      saveAndPlay_, savePage_, savePackage_,  status_};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // A function invoked on counter_ runs in the thread counter_ lives in, so this move is what
    // takes the long counts off the window's thread.
    counter_.moveToThread(&counting_);
    counting_.start();
    countDelay_.setSingleShot(true);
    countDelay_.setInterval(CountDelay);
    connect(&countDelay_, &QTimer::timeout, this, &ListWindow::CountInBackground);
    // With an interval of 0 the timer fires on the next turn of the event loop, so typing and
    // painting get their turn between two pieces.
    nextGathering_.setSingleShot(true);
    nextGathering_.setInterval(0);
    connect(&nextGathering_, &QTimer::timeout, this, &ListWindow::GatherNextPiece);
    connect(words_, &QPlainTextEdit::textChanged, this, &ListWindow::TextChanged);
    connect(words_, &WordsBox::Filled, this, &ListWindow::TextChanged);
    connect(words_, &WordsBox::KeyRefused, this, &ListWindow::KeyRefused);
    connect(openFile_, &QPushButton::clicked, this, &ListWindow::ChooseFile);
    connect(name_, &QLineEdit::textEdited, this, &ListWindow::NameChanged);
    // textEdited comes only from the user's own typing, not from setText. The folder that
    // NameChanged fills in is therefore not mistaken for a chosen one.
    connect(folder_, &QLineEdit::textEdited, this, [this] { folderChosen_ = true; });
    connect(chooseFolder_, &QPushButton::clicked, this, &ListWindow::ChooseFolder);
    connect(saveAndPlay_, &QPushButton::clicked, this, &ListWindow::SaveAndPlay);
    connect(savePage_, &QPushButton::clicked, this, &ListWindow::SavePage);
    connect(savePackage_, &QPushButton::clicked, this, &ListWindow::SavePackage);

    // The empty box is counted right away, which fills the summary and gives counted_ its first
    // value before any button can be pressed.
    TextChanged();
    ShowStatus(QStringLiteral("Впишите слова или откройте файл, затем нажмите «Сохранить и "
                              "играть»."));
    resize(760, 600);
}

ListWindow::~ListWindow()
{
    // A count under way ends first; its result, posted to the window, goes with it.
    counting_.quit();
    // The counting thread reads newestToCount_ and uses counter_, both members of this window, so
    // it must have stopped before they are destroyed. Counts still waiting in its queue are not
    // run.
    counting_.wait();
}

bool ListWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A window manager that frames the window only once shown tells the frame with the move
    // or resize that follows.
    if (event->type() == QEvent::Show || event->type() == QEvent::Move ||
        event->type() == QEvent::Resize)
        KeepOnWorkArea();
    return handled;
}

// The window's usual size is taller than a netbook's work area, where the foot of the window,
// the outcome of «Сохранить и играть» among it, would lie under the panel or off the screen.
void ListWindow::KeepOnWorkArea()
{
    // The frame is what the window manager adds around the window. While it is still zero nothing
    // is fitted, and a later move or resize event tries again.
    const QSize frame = frameGeometry().size() - size();
    if (keptOnWorkArea_ || !isVisible() || frame.isNull() || !screen())
        return;
    // Set before the resize and the move, since both raise events that lead back here. It also
    // means the window is fitted once, and the user may then place it freely.
    keptOnWorkArea_ = true;
    // With a work area of 1024 by 560 from the corner and a frame of 2 by 30, a window of 760 by
    // 600 is asked to become 760 by 530, 762 by 560 with its frame. Its x may then be 0 to 262 and
    // its y only 0. The 1 is added because QRect's right and bottom name the last pixel inside.
    const QRect workArea = screen()->availableGeometry();
    resize(size().boundedTo(workArea.size() - frame));
    const QSize outer = size() + frame;
    move(std::clamp(frameGeometry().x(), workArea.left(), workArea.right() + 1 - outer.width()),
         std::clamp(frameGeometry().y(), workArea.top(), workArea.bottom() + 1 - outer.height()));
}

void ListWindow::OpenFile(const QString& path)
{
    const std::filesystem::path file = PathFromText(path);
    try {
        // The file is read and decoded before the box is touched, so after an error the old words
        // and name are still there.
        words_->ReplaceText(QString::fromStdString(DecodeSourceText(ReadInputFile(file))));
    } catch (const Exception& error) {
        ShowStatus(Shown(file) + ": " + QString::fromStdString(error.Message()));
        return;
    }
    // setText does not raise textEdited, so NameChanged is called by hand to let the folder
    // follow. Only the last suffix is dropped: "класс.5.txt" gives "класс.5".
    name_->setText(QFileInfo(path).completeBaseName());
    NameChanged();
    ShowStatus(QStringLiteral("Слова из файла %1.").arg(Shown(file)));
}

void ListWindow::TextChanged()
{
    // From here on, any count of the earlier text is out of date: saving is refused and late
    // results are dropped until ShowWords stores this version.
    ++textVersion_;
    countDelay_.stop();
    const bool filling = words_->IsFilling();
    words_->setAccessibleDescription(filling ? FillingNote : QString());
    // characterCount includes the end of the last paragraph, so an empty box has 1, and the
    // longest text counted at once has 65535 characters of its own.
    if (!filling && words_->document()->characterCount() <= CountAtOnce) {
        ShowWords(std::make_shared<const SourceWords>(
                      ReadSourceWords(words_->toPlainText().toStdString())),
                  textVersion_);
        return;
    }
    ShowCounting(filling ? FillingNote : QString::fromUtf8(CountingNote));
    // Each change stops and restarts the delay, so only the last in a run of changes starts a
    // count. During filling no delay is started; the box's Filled signal calls this method again.
    if (!filling)
        countDelay_.start();
}

void ListWindow::KeyRefused()
{
    ShowStatus(QStringLiteral("Нажатое не вошло в поле: слова ещё вставляются. Печатайте, когда "
                              "они будут вставлены."));
    QApplication::beep();
}

void ListWindow::ShowCounting(const QString& summary)
{
    ShowSummary(SummaryWhileCounting(summary.toStdString()));
}

void ListWindow::ShowSummary(const WordsSummary& shown)
{
    summary_->setText(QString::fromStdString(shown.Summary));
    for (int rowLength = MinRowLength; rowLength <= MaxRowLength; ++rowLength) {
        const RowSummary& row = shown.Rows[RowIndex(rowLength)];
        // Rows are numbered from 0 and lengths from MinRowLength, so 3.txt is item 0 and 12.txt is
        // item 9.
        QListWidgetItem* item = rowCounts_->item(rowLength - MinRowLength);
        // Marked in italics, and in words for a screen reader; grey would be hard to read.
        QFont font = item->font();
        font.setItalic(row.Bundled);
        item->setFont(font);
        item->setText(QString::fromStdString(row.Text));
    }
    if (refused_->count() > 0) // a clear resets the list's view even when it is empty
        refused_->clear();
    for (const std::string& line : shown.Refused)
        refused_->addItem(QString::fromStdString(line));
    refusedTitle_->setText(QString::fromStdString(shown.RefusedTitle));
}

void ListWindow::CountInBackground()
{
    // Remembers which text the pieces belong to and starts from its first line. A gathering left
    // unfinished by an earlier change is discarded here.
    gatheredVersion_ = textVersion_;
    gathered_.clear();
    nextBlock_ = words_->document()->begin();
    GatherNextPiece();
}

// Copies the text out in the window's own thread, the only one that may read the document, at most
// GatheredLines lines a turn: 20000 lines take three turns, of 8192, 8192 and 3616. After the last
// piece the whole text is handed to the counting thread.
void ListWindow::GatherNextPiece()
{
    // A change since the last piece starts the count again, and the blocks read so far may
    // be gone.
    if (gatheredVersion_ != textVersion_)
        return;
    for (int line = 0; line < GatheredLines && nextBlock_.isValid(); ++line) {
        gathered_ += nextBlock_.text();
        nextBlock_ = nextBlock_.next();
        // A line end is added only between lines, not after the last one: the lines a, b and c
        // give "a\nb\nc".
        if (nextBlock_.isValid())
            gathered_ += u'\n';
    }
    if (nextBlock_.isValid()) {
        nextGathering_.start();
        return;
    }
    const int version = gatheredVersion_;
    // Lets the counting thread skip texts that were replaced while they waited: if 5 and 6 are
    // queued during the count of 4, 5 returns at once and 6 is counted.
    newestToCount_ = version;
    // The exchange moves the text into the call and leaves gathered_ empty, so a long text is not
    // held twice.
    QMetaObject::invokeMethod(&counter_, [this, version, text = std::exchange(gathered_, {})] {
        if (newestToCount_ != version)
            return;
        auto words = std::make_shared<const SourceWords>(ReadSourceWords(text.toStdString()));
        // Posts the result back to the window's thread, where alone widgets may be changed. The
        // version is checked again there, as the text may have changed during the count.
        QMetaObject::invokeMethod(this, [this, version, words = std::move(words)] {
            if (version == textVersion_)
                ShowWords(words, version);
        });
    });
}

// Both ways of counting end here, in the window's thread. The new words and their version are
// stored before WordsCounted is emitted, so a slot connected to it can save at once.
void ListWindow::ShowWords(std::shared_ptr<const SourceWords> counted, int version)
{
    ShowSummary(SummarizeWords(*counted));
    countedVersion_ = version;
    // The last hold on the old count is let go of in the counting thread.
    QMetaObject::invokeMethod(&counter_, [old = std::exchange(counted_, std::move(counted))] {});
    emit WordsCounted();
}

void ListWindow::ChooseFile()
{
    const QString path =
        ChooseFileToOpen(this, QStringLiteral("Открыть файл со словами"), Documents().path(),
                         QStringLiteral("Текст (*.txt);;Все файлы (*)"));
    if (!path.isEmpty())
        OpenFile(path);
}

void ListWindow::ChooseFolder()
{
    const QString folder =
        ::ChooseFolder(this, QStringLiteral("Папка для списков"), folder_->text());
    if (folder.isEmpty())
        return;
    folder_->setText(QDir::toNativeSeparators(folder));
    // Set by hand, because setText does not raise the signal that marks a typed folder. From now
    // on the name no longer changes the folder.
    folderChosen_ = true;
}

void ListWindow::NameChanged()
{
    // Until the user has chosen a folder, it follows the name with each edit.
    if (!folderChosen_)
        folder_->setText(QDir::toNativeSeparators(FolderForName(name_->text())));
    const SetFileName fileName = FileName(name_->text());
    if (fileName.Cut)
        ShowStatus(QStringLiteral("Название длиннее %1 знаков: папка и ярлык получат только "
                                  "первые %2.")
                       .arg(QString::fromStdString(fileName.Name).size())
                       .arg(QString::fromStdString(fileName.Name).size()));
}

QString ListWindow::WordSetName() const
{
    return QString::fromStdString(FileName(name_->text()).Name);
}

void ListWindow::SaveAndPlay()
{
    ShowStatus(SaveAndStartGame());
    // The outcome takes the focus, so that a screen reader reads it out.
    status_->setFocus();
}

void ListWindow::SavePage()
{
    // The save dialog has asked before a file is replaced: the teacher's yes is --force.
    SaveOneFile(
        QStringLiteral("Сохранить страницу"), QStringLiteral(".html"),
        QStringLiteral("Страница (*.html)"),
        [this](const std::filesystem::path& page, const SourceWords& words) {
            MakePage(words, page, bundledFolder_, true);
        },
        QStringLiteral("Страница %1 записана: её можно открыть в браузере, отправить ученикам "
                       "или выложить на сайт школы."),
        QStringLiteral("Страница не записана."));
}

void ListWindow::SavePackage()
{
    // The save dialog has asked before a file is replaced: the teacher's yes is --force.
    SaveOneFile(
        QStringLiteral("Сохранить для Moodle"), QStringLiteral(".zip"),
        QStringLiteral("Пакет SCORM (*.zip)"),
        [this](const std::filesystem::path& package, const SourceWords& words) {
            MakeScormPackage(words, package, bundledFolder_, true);
        },
        QStringLiteral("Пакет %1 записан: загрузите его в курс Moodle как элемент «Пакет "
                       "SCORM», и оценки учеников будут в журнале оценок."),
        QStringLiteral("Пакет не записан."));
}

// Shared by the page and the package: asks for a file, lets `write` make it from the counted words
// and reports in the status line. `written` must hold a %1 for the path. The words are checked
// before the dialog opens, so nobody picks a file in vain, and a cancelled dialog changes nothing.
void ListWindow::SaveOneFile(
    const QString& title, const QString& suffix, const QString& filter,
    const std::function<void(const std::filesystem::path&, const SourceWords&)>& write,
    const QString& written, const QString& notWritten)
{
    // The file holds the words as counted: never those of a text still going in.
    if (countedVersion_ != textVersion_) {
        ShowStatus(QString::fromUtf8(NotCountedYet));
        status_->setFocus();
        return;
    }
    const QString chosen =
        ChooseFileToSave(this, title, Documents().absoluteFilePath(WordSetName() + suffix), filter);
    if (chosen.isEmpty())
        return;
    const std::filesystem::path file = PathFromText(chosen);
    try {
        write(file, *counted_);
        ShowStatus(written.arg(Shown(file)));
    } catch (const Exception& error) {
        // The file's name is put in front only when the error carries one; the other errors speak
        // for themselves.
        const auto* fileError = dynamic_cast<const EListFileError*>(&error);
        ShowStatus((fileError ? Shown(fileError->File) + ": " : QString()) +
                   QString::fromStdString(error.Message()) + ". " + notWritten);
    }
    status_->setFocus();
}

// Saves the lists, makes the shortcut and starts the game, in that order, and returns the
// sentences for the status line. A failure to save ends it; once the lists are written, later
// failures are only added to the report, because the words are already saved.
QString ListWindow::SaveAndStartGame()
{
    if (folder_->text().trimmed().isEmpty())
        return QStringLiteral("Укажите папку для списков.");
    if (countedVersion_ != textVersion_)
        return QString::fromUtf8(NotCountedYet);
    // A folder given by its name alone goes into Documents, not wherever the tool started.
    const std::filesystem::path folder = PathFromText(
        Documents().absoluteFilePath(QDir::fromNativeSeparators(folder_->text().trimmed())));
    std::optional<std::string> recovered;
    try {
        // No question about replacing files has been asked here, unlike in the save dialogs, so
        // force is false and lists of another origin are refused rather than overwritten.
        BuildLists(*counted_, folder, bundledFolder_, false, recovered);
    } catch (const EForeignLists& refused) {
        // One file is enough to show which folder is meant, as the advice is the same for all of
        // them. The exception must carry at least one list.
        const ForeignList& first = refused.Lists.front();
        return Shown(first.File) + ": " +
               (first.Unreadable ? QString::fromStdString(DescribeForeignList(first))
                                 : QStringLiteral("в папке уже есть списки, записанные не этой "
                                                  "программой")) +
               QStringLiteral("; выберите другую папку. ") +
               QString::fromStdString(DescribeFolderAfterFailure(ListsIn(folder)));
    } catch (const Exception& error) {
        const auto* fileError = dynamic_cast<const EListFileError*>(&error);
        const auto* setError = dynamic_cast<const EListSetError*>(&error);
        // Before the set is written the folder is as it was; the failed write says itself.
        const FolderHolds holds = setError ? setError->Holds : ListsIn(folder);
        // A note on an earlier interrupted build comes first, then the file if known, the cause,
        // and last what the folder holds now.
        return (recovered ? QString::fromStdString(*recovered) + u' ' : QString()) +
               (fileError ? Shown(fileError->File) + ": " : QString()) +
               QString::fromStdString(error.Message()) + ". " +
               QString::fromStdString(DescribeFolderAfterFailure(holds));
    }

    QStringList outcome = {QStringLiteral("Списки записаны в папку %1.").arg(Shown(folder))};
    if (recovered)
        outcome.prepend(QString::fromStdString(*recovered));
    // Without the program there is nothing for a shortcut to start either, so both remaining steps
    // are skipped.
    if (gameProgram_.isEmpty())
        return outcome.join(u' ') +
               QStringLiteral(" Игра «Букволаз» не найдена: запустите её в этой папке.");
    // The folder is the working folder of both the shortcut and the process started below, so the
    // game opens in the same place either way.
    const QString folderText = TextFromPath(folder);
    if (shortcut_->isChecked()) {
        const QString title = QStringLiteral("Букволаз — ") + WordSetName();
        try {
            WriteDesktopShortcut(title, gameProgram_, folderText);
            outcome << QStringLiteral("На рабочем столе — ярлык «%1».").arg(title);
        } catch (const Exception& error) {
            outcome << QString::fromStdString(error.Message()) + u'.';
        }
    }
    qint64 processId = 0;
    // Started detached, the game goes on running after this window is closed. Its process id is
    // passed on with GameStarted.
    if (!QProcess::startDetached(gameProgram_, {}, folderText, &processId))
        return outcome.join(u' ') + QStringLiteral(" Игру %1 запустить не удалось.")
                                        .arg(QDir::toNativeSeparators(gameProgram_));
    emit GameStarted(processId);
    return outcome.join(u' ') + QStringLiteral(" Игра запущена.");
}

void ListWindow::ShowStatus(const QString& text)
{
    status_->setText(text);
}
