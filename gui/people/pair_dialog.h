#pragma once

#include <QDialog>

#include <utility>
#include <vector>

#include "core/compatibility/compatibility.h"

class QComboBox;

namespace orbilune {

// "Совместимость": chooses the two people to compare, each the person in the window's fields or
// anyone from the people book.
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
