#include "TApplication.h"

#include "Native.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QResource>

TApplication::Native::Native(int& argc, char** argv) : qtApplication(argc, argv) {}

TApplication::TApplication(int& argc, char** argv) : native_(std::make_unique<Native>(argc, argv))
{
    QApplication::setWindowIcon(ProgramIcon());
    // Docks match the window to its menu entry by this name.
    QGuiApplication::setDesktopFileName(BUKVOLAZ_APP_ID);
    UseQtTexts(native_->qtTexts);
    title_ = ApplicationTitle(QCoreApplication::applicationFilePath().toStdString());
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

void TApplication::ShowErrorBox(const std::string& text) const
{
    QMessageBox box(QMessageBox::Critical, ToQString(title_), ToQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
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
