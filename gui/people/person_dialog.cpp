/*
 * Builds the fixed-size form for one person: an optional wrapping hint on top, then captioned rows
 * for birth date, first name, surname and note placed by hand with a running vertical offset, and
 * the Save and Cancel buttons under them. The dialog keeps a copy of the person it was given, and
 * person() lays the trimmed field texts and the chosen date over that copy, so fields the form
 * does not show come back unchanged. With noteOnly the date and name fields are disabled and focus
 * starts on the note.
 */
#include "gui/people/person_dialog.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/base/name_length.h"
#include "gui/widgets/name_field.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {

PersonDialog::PersonDialog(QWidget* parent, const QString& title, const Person& person, const QString& hint,
                           bool noteOnly)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_person(person)
{
    setObjectName(QStringLiteral("FormPerson"));
    setWindowTitle(title);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    // y is the top of the next row. Each row() call moves it down 30 pixels, and the dialog's
    // height is taken from its final value.
    int y = 10;
    if (!hint.isEmpty()) {
        auto* label = new QLabel(hint, this);
        label->setObjectName(QStringLiteral("LHint"));
        label->setWordWrap(true);
        label->ensurePolished();  // the look's font, which decides how many lines the hint takes
        // The height the hint needs at 300 pixels wide, so the rows start under its last line
        // however many lines it wraps to.
        const int height = label->heightForWidth(300);
        label->setGeometry(10, y, 300, height);
        y += height + 6;
    }
    // Puts the caption in the left 100 pixels and the field from x=112, 198 wide. setBuddy lets
    // the caption's & letter move focus to the field. Without a hint the date row sits at y=10 and
    // the name row at y=40.
    auto row = [this, &y](const char* caption, QWidget* field) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setGeometry(10, y + 3, 100, 18);
        label->setBuddy(field);
        field->setGeometry(112, y, 198, 22);
        y += 30;
    };

    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("EditDate"));
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_date->setDateRange(QDate(kFirstBirthYear, 1, 1), QDate(kLastBirthYear, 12, 31));
    m_date->setDate(ToQDate(person.birth));
    row("&Дата рождения:", m_date);

    m_name = new QLineEdit(ToQString(person.name), this);
    m_name->setObjectName(QStringLiteral("EditName"));
    m_name->setMaxLength(kFirstNameMaxLength);
    row("&Имя:", m_name);
    // Room for the note on the name's length under the field, kept whether or not it is shown.
    auto* limit = new QLabel(this);
    limit->setObjectName(QStringLiteral("LNameLimit"));
    // After row() y is 30 below the name field's top, so this label spans from 22 to 38 below it,
    // just under the 22-pixel field.
    limit->setGeometry(112, y - 8, 198, 16);
    limit->hide();
    ReportNameLimit(m_name, [limit](const QString& note) {
        limit->setText(note);
        limit->setVisible(!note.isEmpty());
    });
    // These 10 pixels, with the 8 that row() leaves free, make room for the 16-pixel label. The
    // rows below therefore stay put when the note shows or hides.
    y += 10;

    m_surname = new QLineEdit(ToQString(person.surname), this);
    m_surname->setObjectName(QStringLiteral("EditSurname"));
    row("&Фамилия:", m_surname);
    AcceptOnlyNameText(m_name);
    AcceptOnlyNameText(m_surname);

    m_note = new QLineEdit(ToQString(person.note), this);
    m_note->setObjectName(QStringLiteral("EditNote"));
    m_note->setPlaceholderText(QStringLiteral("«Дочь», «коллега»…"));
    row("&Заметка:", m_note);

    // The fields are disabled rather than hidden, so the date and names stay visible beside the
    // editable note. Focus then goes to the note when only it can change or a hint is shown, and
    // otherwise to the date.
    for (QWidget* field :
         {static_cast<QWidget*>(m_date), static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_surname)})
        field->setEnabled(!noteOnly);
    (noteOnly || !hint.isEmpty() ? static_cast<QWidget*>(m_note) : m_date)->setFocus();

    auto* save = new QPushButton(QStringLiteral("Сохранить"), this);
    save->setObjectName(QStringLiteral("BSave"));
    save->setDefault(true);
    save->setGeometry(112, y + 4, 96, 26);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("BCancel"));
    cancel->setGeometry(214, y + 4, 96, 26);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The height is the last row's y plus the 26-pixel buttons and margins. The 320-pixel width
    // matches fields and hint that end at x=310.
    setFixedSize(320, y + 40);
}

QString PersonDialog::NoNamesHint()
{
    return QStringLiteral("Имя или фамилия не указаны. Чтобы человека не спутать с другими, "
                          "добавьте заметку, например «Дочь».");
}

Person PersonDialog::person() const
{
    // Starting from the stored copy keeps the id and every field the form does not edit.
    Person person = m_person;
    person.birth = ToCivil(m_date->date());
    // Trimming makes a name of only spaces come back empty.
    person.name = m_name->text().trimmed().toStdString();
    person.surname = m_surname->text().trimmed().toStdString();
    person.note = m_note->text().trimmed().toStdString();
    return person;
}

}  // namespace orbilune
