#include "gui/people/pair_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "gui/widgets/type_scale.h"

namespace orbilune {

PairDialog::PairDialog(QWidget* parent, std::vector<std::pair<QString, ComparedPerson>> candidates)
    : QDialog(parent), m_candidates(std::move(candidates))
{
    setObjectName(QStringLiteral("FormPair"));
    setWindowTitle(QStringLiteral("Совместимость"));
    setFixedSize(380, 150);
    SetPixelSize(this, type_scale::kBase);

    auto row = [this](const char* name, const char* caption, int y) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setGeometry(12, y, 70, 22);
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(86, y, 282, 22);
        box->setMaxVisibleItems(15);
        for (const auto& [shown, person] : m_candidates)
            box->addItem(shown);
        return box;
    };
    m_first = row("CBFirst", "Первый:", 16);
    m_second = row("CBSecond", "Второй:", 50);
    m_first->setCurrentIndex(0);
    m_second->setCurrentIndex(m_candidates.size() > 1 ? 1 : 0);

    auto* compare = new QPushButton(QStringLiteral("Сравнить"), this);
    compare->setObjectName(QStringLiteral("BCompare"));
    compare->setGeometry(160, 108, 100, 27);
    compare->setDefault(true);
    connect(compare, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("BCancel"));
    cancel->setGeometry(268, 108, 100, 27);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::pair<ComparedPerson, ComparedPerson> PairDialog::pair() const
{
    const auto at = [this](const QComboBox* box) {
        return m_candidates.at(static_cast<std::size_t>(std::max(box->currentIndex(), 0))).second;
    };
    return {at(m_first), at(m_second)};
}

}  // namespace orbilune
