#include "core/base/system_reason.h"

#include <cerrno>

namespace orbilune {

std::string SystemReason(int error)
{
    switch (error) {
    case EPERM:
    case EACCES: return "нет прав доступа";
    case ENOENT: return "нет такого файла или папки";
    case EINTR: return "операция прервана";
    case EIO: return "ошибка ввода-вывода";
    case ENXIO:
    case ENODEV: return "устройство недоступно";
    case E2BIG: return "слишком длинный список аргументов";
    case EBADF: return "файл закрыт или открыт не для этого";
    case EAGAIN: return "ресурс временно недоступен, попробуйте еще раз";
    case ENOMEM: return "не хватило памяти";
    case EFAULT: return "неверный адрес в памяти";
    case EBUSY:
    case ETXTBSY: return "файл занят другой программой";
    case EEXIST: return "файл с таким именем уже есть";
    case EXDEV: return "файл нельзя переместить на другой диск";
    case ENOTDIR: return "часть пути не является папкой";
    case EISDIR: return "по этому пути находится папка";
    case EINVAL: return "недопустимое имя или устройство";
    case ENFILE:
    case EMFILE: return "открыто слишком много файлов";
    case ENOTTY: return "устройство не поддерживает эту операцию";
    case EFBIG: return "файл слишком велик";
    case ENOSPC: return "на диске не осталось места";
    case ESPIPE: return "это канал или устройство, а не обычный файл";
    case EROFS: return "диск доступен только для чтения";
    case EMLINK: return "на файл ведет слишком много ссылок";
    case EPIPE: return "получатель данных закрыт";
    case EDEADLK: return "файл заблокирован, и ожидание привело бы к взаимной блокировке";
    case ENAMETOOLONG: return "слишком длинное имя файла";
    case ENOLCK: return "система не может больше блокировать файлы";
    case ENOSYS:
    case EOPNOTSUPP: return "система или диск не поддерживают эту операцию";
    case ENOTEMPTY: return "папка не пуста";
    case ELOOP: return "ссылки на этом пути ведут по кругу";
    case ENODATA: return "нет данных";
    case ETIME:
    case ETIMEDOUT: return "истекло время ожидания";
    case ENOLINK:
    case ENOTCONN:
    case ECONNRESET:
    case ECONNABORTED:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNREFUSED: return "сетевой диск недоступен";
    case ECOMM:
    case EPROTO: return "ошибка связи с сетевым диском";
    case EOVERFLOW: return "файл слишком велик для этой операции";
    case EILSEQ: return "недопустимый символ в имени";
    case ENOBUFS: return "не хватило памяти системы";
    case EALREADY:
    case EINPROGRESS: return "операция уже выполняется";
    case ESTALE: return "файл на сетевом диске изменился или удален";
    case EUCLEAN: return "файловая система повреждена";
    case EREMOTEIO: return "ошибка ввода-вывода удаленного устройства";
    case EDQUOT: return "исчерпана дисковая квота";
    case ENOMEDIUM: return "в устройстве нет носителя";
    case EMEDIUMTYPE: return "носитель в устройстве не того типа";
    case ECANCELED: return "операция отменена";
    case ENOKEY:
    case EKEYEXPIRED:
    case EKEYREVOKED:
    case EKEYREJECTED: return "нет ключа для зашифрованного файла";
    case EHWPOISON: return "сбой памяти компьютера";
    default: return "системная ошибка " + std::to_string(error);
    }
}

std::string CreatingReason(int error) { return error == ENOENT ? "нет такой папки" : SystemReason(error); }

}  // namespace orbilune
