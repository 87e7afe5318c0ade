#pragma once

#include <functional>

class QLineEdit;
class QString;

namespace orbilune {

// Makes `field` take only what a first name or a surname may hold: a paste that carries a control
// character (a line break, a tab copied from a table) is not taken at all, since the book, the
// import and the reports refuse such names. Typed letters are never affected.
void AcceptOnlyNameText(QLineEdit* field);

// "В имени не больше 16 знаков.": what the user is told when the first-name field is full.
QString NameLimitNote();

// Tells the user, through `say`, when an edit of `field` (typing or a paste) fills it to its
// maximal length: the field takes no more, and a longer paste was cut there. An empty text is
// said once the field is shorter again.
void ReportNameLimit(QLineEdit* field, std::function<void(const QString& note)> say);

}  // namespace orbilune
