/*
 * Puts the causes of refused file operations into Russian words, and keeps an old list by copying
 * its bytes, naming the list itself in either failure.
 */
#include "ListFiles.h"

#include "wordlists/WordListFile.h"

std::string DescribeCause(FileCause cause, long code)
{
    switch (cause) {
    case FileCause::NoRoom:
        return "на диске не хватило места";
    case FileCause::ReadOnly:
        return "диск только для чтения";
    case FileCause::NotAllowed:
        return "писать в эту папку запрещено";
    case FileCause::Gone:
        return "папки или диска больше нет: диск извлечён или папка удалена";
    case FileCause::NameTooLong:
        return "имя слишком длинное для файловой системы";
    case FileCause::NotAFolder:
        return "на месте папки — файл";
    case FileCause::Other:
        break;
    }
    return "система не дала записать (код ошибки " + std::to_string(code) + ")";
}

void CopyAsBackup(const std::filesystem::path& target, const std::filesystem::path& backup)
{
    std::string old;
    try {
        // The old file is read whole before the backup is created, so a failed read leaves no
        // backup behind. WriteNewFile needs a name that is not yet in use.
        old = ReadWordListFile(target, target.string());
    } catch (const Exception&) {
        throw EListFileError(target, "прежний файл не прочитать, чтобы сохранить его");
    }
    try {
        WriteNewFile(backup, old);
    } catch (const EListFileError& fault) {
        throw EListFileError(target, fault.Message()); // named as the list it keeps
    }
}
