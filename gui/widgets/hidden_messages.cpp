#include "gui/widgets/hidden_messages.h"

#include <QLineEdit>
#include <QLocale>

#include <string>

#include "gui/widgets/message_box.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {

const std::string& EasterEggAText()
{
    static const std::string text =
        "Вы нашли первый \"Easter Egg\"(шутка в программе)\n"
        "Да, да, есть и другие, но спрятаны в других местах естественно ;)А в награду текстик( также можете "
        "найти его на " +
        std::string(kMakerJournal) +
        " ):\n"
        "\n"
        "Современная наука давно установила, что всякая техника обладает зачатками характера. Чайник, "
        "прослуживший в семье больше пяти лет, отличает хозяев от гостей, а стиральная машина безошибочно "
        "чувствует, когда в барабан положили любимую рубашку.\n"
        "Согласно теории накопленной обиды, каждый прибор ведет тайный учет всех ударов ладонью по крышке, "
        "всех выдернутых за провод вилок и всех фраз вроде \"ну давай же, родной\". Когда счет переваливает "
        "за критическую отметку, внутри запускается необратимый процесс, известный специалистам как эффект "
        "последней капли.\n"
        "Опыты, поставленные в лаборатории на кухне у автора, показали: тостер ломается строго накануне "
        "прихода гостей, телевизор гаснет на последней минуте матча, а компьютер зависает ровно тогда, когда "
        "документ почти дописан и еще ни разу не сохранен. Вероятность случайного совпадения, по нашим "
        "подсчетам, не превышает одной миллиардной.\n"
        "Попытки задобрить технику ласковым словом, свежей батарейкой или тряпочкой от пыли дают лишь "
        "временный результат. Приборы, как выяснилось, ничего не прощают, а только откладывают возмездие до "
        "более удобного случая.\n"
        "В общем, взрываются они...";
    return text;
}

const std::string& EasterEggBText()
{
    static const std::string text =
        "У нас, оказывается, есть сайт %) , и адрес его, наверное, такой: " + std::string(kMakerSite) +
        "\n"
        "А еще Журнал: " +
        std::string(kMakerJournal) +
        "\n"
        "И вот текстик с Журнала:\n"
        "\n"
        "С утра я гороскоп открыл,\n"
        "А там написано: \"Смелей!\n"
        "Сегодня звездный день, ты мил\n"
        "Судьбе и Марсу всех милей\".\n"
        "\n"
        "Я гордо вышел за порог,\n"
        "Расправил плечи, как герой,\n"
        "Но поскользнулся, сбился с ног\n"
        "И сел в сугроб на мостовой.\n"
        "\n"
        "Потом автобус мой ушел,\n"
        "Потом начальник нагрубил,\n"
        "А вечером я не нашел\n"
        "Ключей, которых не забыл.\n"
        "\n"
        "Теперь я стал куда мудрей\n"
        "И гороскоп читаю сам\n"
        "Лишь на ночь: так оно верней,\n"
        "Я все уже проверил там.";
    return text;
}

void RevealHiddenMessages(QWidget* owner, QLineEdit* name, QLineEdit* surname)
{
    const QString word = ToQString(kEasterEggWord);
    const QLocale locale;
    auto holdsWord = [&](const QLineEdit* field) { return locale.toLower(field->text()) == word; };
    if (holdsWord(name) && !holdsWord(surname)) {
        ShowMessageBox(
            owner, ToQString(kEasterEggACaption), ToQString(EasterEggAText()), QMessageBox::Ok | QMessageBox::Cancel);
        name->clear();
    }
    if (holdsWord(surname) && !holdsWord(name)) {
        ShowMessageBox(owner, ToQString(kEasterEggBCaption), ToQString(EasterEggBText()), QMessageBox::Ok);
        surname->clear();
    }
}

}  // namespace orbilune
