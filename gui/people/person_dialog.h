#pragma once

#include <QDialog>

#include "core/people/person.h"

class QDateEdit;
class QLabel;
class QLineEdit;

namespace orbilune {

// One person of the book to fill in or change (form FormPerson): the birth date, first name,
// surname and note. "Сохранить" (or Enter) accepts, "Отмена" (or Escape) leaves everything as it
// was. With `noteOnly` the date and names are shown but only the note can be changed.
class PersonDialog : public QDialog {
    Q_OBJECT

public:
    // The hint of "Запомнить человека" when a name or the surname is missing.
    static QString NoNamesHint();

    PersonDialog(QWidget* parent, const QString& title, const Person& person, const QString& hint = {},
                 bool noteOnly = false);

    // The person as the fields hold it now, with the id of the one given.
    Person person() const;

private:
    Person m_person;
    QDateEdit* m_date = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_surname = nullptr;
    QLineEdit* m_note = nullptr;
};

}  // namespace orbilune
