#pragma once

#include <QDialog>
#include <QString>

#include <utility>
#include <vector>

#include "core/compatibility/compatibility.h"
#include "core/people/person.h"

class QComboBox;

namespace orbilune {

// How each person is offered for comparing: "Иван Петров, 15.03.1985"; where two of them would
// read the same (people without names whose notes begin alike), the whole note follows, and a
// number after that if the notes are the same too.
std::vector<QString> DistinctCaptions(const std::vector<Person>& people);

// "Совместимость": chooses the two people to compare, each the person in the window's fields or
// anyone from the people book. Every entry is shown whole: the dialog widens for the longest one
// (as far as the screen allows) and the lists drop down as wide as their entries. The second
// person is at first someone other than the first.
class PairDialog : public QDialog {
    Q_OBJECT

public:
    // `candidates` are the people offered, the one in the fields first, with their captions.
    PairDialog(QWidget* parent, std::vector<std::pair<QString, ComparedPerson>> candidates);

    // The two people chosen.
    std::pair<ComparedPerson, ComparedPerson> pair() const;

private:
    std::vector<std::pair<QString, ComparedPerson>> m_candidates;
    QComboBox* m_first = nullptr;
    QComboBox* m_second = nullptr;
};

}  // namespace orbilune
