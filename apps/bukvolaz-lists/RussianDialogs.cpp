/*
 * Makes Qt's dialogs speak Russian in two ways: a pair of translators, installed while a
 * RussianQtTexts lives, and a proxy model that rewrites file sizes. The three Choose functions
 * only set up a dialog; Run gives it the proxy, shows it and turns the outcome into one path.
 */
#include "RussianDialogs.h"

#include "WordsSummary.h"

#include "framework/qt/QtTexts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

#include <cstring>

namespace
{

// The size column of a file dialog: a file's bytes in Russian words.
class RussianSizes : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int SizeColumn = 1;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // The cast gives null unless the source is a file system model; then, as for other columns
        // and roles, the value passes through unchanged.
        if (index.column() != SizeColumn || role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        // The file model accepts only its own indexes, not the proxy's.
        const QModelIndex source = mapToSource(index);
        if (files->isDir(source))
            return QIdentityProxyModel::data(index, role);
        return SizeInRussian(files->size(source));
    }

private:
    static QString SizeInRussian(qint64 bytes)
    {
        // Below 1024 the exact count is shown with its noun; from there on Qt formats it, so 1536
        // becomes "1,50 KiB" and then "1,50 КиБ".
        if (bytes < 1024)
            return QString::fromStdString(CountOf(bytes, "байт", "байта", "байт"));
        QString size = QLocale(QLocale::Russian, QLocale::Russia).formattedDataSize(bytes);
        for (const auto& [english, russian] :
             {std::pair{"KiB", "КиБ"}, {"MiB", "МиБ"}, {"GiB", "ГиБ"}, {"TiB", "ТиБ"}})
            size.replace(QLatin1String(english), QString::fromUtf8(russian));
        return size;
    }
};

QString Run(QFileDialog& dialog)
{
    // Qt's own dialog takes the model; a native one speaks the system's language anyway.
    dialog.setProxyModel(new RussianSizes(&dialog));
    // An empty string means the dialog was cancelled.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

RussianQtTexts::RussianQtTexts()
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    // If loading fails, the translator is not installed and Loaded() stays false, but the
    // corrections below go in regardless.
    loaded_ = LoadQtTexts(qtbase_, russian) && QCoreApplication::installTranslator(&qtbase_);
    // Installed last, so asked first.
    QCoreApplication::installTranslator(&corrections_);
}

RussianQtTexts::~RussianQtTexts()
{
    // Only the translators are withdrawn; the default locale stays Russian.
    QCoreApplication::removeTranslator(&corrections_);
    QCoreApplication::removeTranslator(&qtbase_);
}

QString RussianQtTexts::Corrections::translate(const char* context, const char* source, const char*,
                                               int) const
{
    if (std::strcmp(context, "QPlatformTheme") == 0 && std::strcmp(source, "OK") == 0)
        return QStringLiteral("ОК");
    // A null string tells Qt this translator has no answer, so it asks the one installed before,
    // qtbase_.
    return {};
}

QString ChooseFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return Run(dialog);
}

QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& path,
                         const QString& filter)
{
    // The path may end in a file name, which the dialog then proposes.
    QFileDialog dialog(parent, title, path, filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return Run(dialog);
}

QString ChooseFolder(QWidget* parent, const QString& title, const QString& folder)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return Run(dialog);
}
