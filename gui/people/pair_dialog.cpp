/*
 * Builds the captions under which people are offered for comparing, and the dialog that picks two
 * of them. DistinctCaptions counts equal caption lines, adds the note where a line repeats, then
 * numbers whatever still repeats in input order. PairDialog fills two combo boxes from the one
 * candidate list, widens both for the longest caption within the screen, and starts the second box
 * on the first candidate who is not the same person as the first. pair() reads both current
 * indices back into that list.
 */
#include "gui/people/pair_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <map>

#include "gui/widgets/type_scale.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {
namespace {

// The same person means an equal birth date, and names and surnames that are equal after FoldText,
// so entries that differ only in what FoldText folds count as one person.
bool SamePerson(const ComparedPerson& a, const ComparedPerson& b)
{
    return a.birth == b.birth && FoldText(a.name) == FoldText(b.name) && FoldText(a.surname) == FoldText(b.surname);
}

}  // namespace

std::vector<QString> DistinctCaptions(const std::vector<Person>& people)
{
    std::vector<QString> captions;
    std::map<QString, int> seen;
    // The first pass counts how many people give each bare line, so the second pass knows which
    // captions need the note.
    for (const Person& person : people)
        ++seen[ToQString(PersonLine(person))];
    for (const Person& person : people) {
        QString caption = ToQString(PersonLine(person));
        // A shared line gets the note, with line breaks turned into spaces so it stays one line; a
        // person without a note keeps the bare line even when it repeats.
        if (seen[caption] > 1 && !person.note.empty())
            caption += QStringLiteral(" – ") + ToQString(person.note).replace(QLatin1Char('\n'), QLatin1Char(' '));
        captions.push_back(caption);
    }
    // Notes the same as well: the entries are numbered in the book's order.
    std::map<QString, int> count, number;
    for (const QString& caption : captions)
        ++count[caption];
    // Numbers count per caption in input order: captions "А", "А", "Б" become "А (1)", "А (2)",
    // "Б".
    for (QString& caption : captions) {
        if (count[caption] > 1)
            caption += QStringLiteral(" (%1)").arg(++number[caption]);
    }
    return captions;
}

PairDialog::PairDialog(QWidget* parent, std::vector<std::pair<QString, ComparedPerson>> candidates)
    : QDialog(parent), m_candidates(std::move(candidates))
{
    setObjectName(QStringLiteral("FormPair"));
    setWindowTitle(QStringLiteral("Совместимость"));
    SetPixelSize(this, type_scale::kBase);

    // Both rows add the entries in candidate order, so an index in either box is an index into
    // m_candidates.
    auto row = [this](const char* name, const char* caption, int y) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setGeometry(12, y, 70, 22);
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxVisibleItems(15);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        for (const auto& [shown, person] : m_candidates)
            box->addItem(shown);
        box->view()->setTextElideMode(Qt::ElideNone);
        // The popup is at least its widest entry plus 24 pixels wide, so entries drop down whole
        // whatever width the closed box gets below.
        box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 24);
        box->ensurePolished();
        label->setBuddy(box);
        return box;
    };
    m_first = row("CBFirst", "&Первый:", 16);
    m_second = row("CBSecond", "&Второй:", 50);

    // The lists are as wide as the longest entry needs in the look's font, at least 282 pixels and
    // at most what the screen leaves; a list that drops down is never narrower than its entries.
    int needed = m_first->sizeHint().width();
    // Each caption's text width plus 40 leaves room for the arrow and frame; starting from the
    // size hint keeps the list no narrower than that.
    for (const auto& [shown, person] : m_candidates)
        needed = std::max(needed, m_first->fontMetrics().horizontalAdvance(shown) + 40);
    const QScreen* screen =
        parent != nullptr && parent->screen() != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    // Without any screen, 900 is taken as the limit; otherwise it is the available width less 120.
    const int widest = screen != nullptr ? screen->availableGeometry().width() - 120 : 900;
    // The upper bound is raised to at least 282 so clamp always gets a valid range: needed 500
    // with widest 400 gives 400; with widest 200 the bound becomes 282 and so does the width.
    const int listWidth = std::clamp(needed, 282, std::max(282, widest));
    // 86 is where the lists start and 12 the right margin, the same numbers the setGeometry calls
    // below use.
    const int width = 86 + listWidth + 12;
    setFixedSize(width, 150);
    m_first->setGeometry(86, 16, listWidth, 22);
    m_second->setGeometry(86, 50, listWidth, 22);
    m_first->setCurrentIndex(0);
    int other = 0;
    // The search stops at the first candidate who differs; with one candidate, or all of them the
    // same person, other stays 0 and both boxes show the first entry.
    for (std::size_t i = 1; i < m_candidates.size() && other == 0; ++i) {
        if (!SamePerson(m_candidates[i].second, m_candidates[0].second))
            other = static_cast<int>(i);
    }
    m_second->setCurrentIndex(other);

    auto* compare = new QPushButton(QStringLiteral("Сравнить"), this);
    compare->setObjectName(QStringLiteral("BCompare"));
    compare->setGeometry(width - 220, 108, 100, 27);
    compare->setDefault(true);
    connect(compare, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("BCancel"));
    cancel->setGeometry(width - 112, 108, 100, 27);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::pair<ComparedPerson, ComparedPerson> PairDialog::pair() const
{
    const auto at = [this](const QComboBox* box) {
        // An index of -1 (no current item) is taken as 0.
        return m_candidates.at(static_cast<std::size_t>(std::max(box->currentIndex(), 0))).second;
    };
    return {at(m_first), at(m_second)};
}

}  // namespace orbilune
