#pragma once

class QLineEdit;

namespace orbilune {

// Makes `field` take only what a first name or a surname may hold: a paste that carries a control
// character (a line break, a tab copied from a table) is not taken at all, since the book, the
// import and the reports refuse such names. Typed letters are never affected.
void AcceptOnlyNameText(QLineEdit* field);

}  // namespace orbilune
