#include "ListFiles.h"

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
