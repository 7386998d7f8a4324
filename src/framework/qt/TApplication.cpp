#include "TApplication.h"

#include "Native.h"
#include "game/Exception.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QResource>

TApplication* Application = nullptr;

TApplication::Native::Native(int& argc, char** argv)
    : qtApplication(argc, argv), title(ApplicationTitle(QCoreApplication::applicationFilePath()))
{
}

TApplication::TApplication(int& argc, char** argv) : native_(std::make_unique<Native>(argc, argv))
{
    QApplication::setWindowIcon(ProgramIcon());
    // Docks match the window to its menu entry by this name.
    QGuiApplication::setDesktopFileName(BUKVOLAZ_APP_ID);
    UseQtTexts(native_->qtTexts);
    Application = this;
}

TApplication::~TApplication()
{
    mainForm_.reset();
    Application = nullptr;
}

void TApplication::Run()
{
    if (mainForm_)
        mainForm_->NativeForm().show();
    QApplication::exec();
}

void TApplication::ShowException(const std::exception& error) const
{
    const auto* own = dynamic_cast<const Exception*>(&error);
    const QString message = QString::fromStdString(own ? own->Message() : error.what());
    QMessageBox box(QMessageBox::Critical, native_->title, ErrorBoxText(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

std::string TApplication::Title() const
{
    return native_->title.toStdString();
}

QIcon ProgramIcon()
{
    // Each size is a square of raw RGBA pixels, named by its side: nothing to decode,
    // and no file name that would send QIcon to the MIME database and its plugins.
    QIcon icon;
    const QDir sizes(":/MAINICON");
    for (const QString& name : sizes.entryList(QDir::Files)) {
        const QResource file(sizes.filePath(name));
        const int side = name.section('.', 0, 0).toInt();
        if (file.compressionAlgorithm() != QResource::NoCompression ||
            file.size() != qint64(side) * side * 4)
            continue;
        icon.addPixmap(
            QPixmap::fromImage(QImage(file.data(), side, side, QImage::Format_RGBA8888)));
    }
    return icon;
}

QString ApplicationTitle(const QString& executablePath)
{
    const QString name = QFileInfo(executablePath).fileName().section('.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message)
{
    if (message.isEmpty() || message.back() <= QChar('.'))
        return message;
    return message + '.';
}
