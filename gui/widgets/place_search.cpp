#include "gui/widgets/place_search.h"

#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>

#include "core/atlas/atlas.h"
#include "qtglue/qt_conversions.h"

namespace orbilune {

PlaceSearch::PlaceSearch(QLineEdit* field) : QObject(field), m_field(field), m_labels(new QStringListModel(this))
{
    auto* completer = new QCompleter(m_labels, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    field->setCompleter(completer);
    connect(field, &QLineEdit::textEdited, this, &PlaceSearch::offer);
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this, &PlaceSearch::chosen);
    connect(field, &QLineEdit::returnPressed, this, &PlaceSearch::chosen);
}

void PlaceSearch::offer(const QString& typed)
{
    m_offered.clear();
    QStringList labels;
    for (const Place* place : SearchPlaces(typed.toStdString(), 12)) {
        const QString label = ToQString(PlaceLabel(*place));
        m_offered.insert(label, place);
        labels.append(label);
    }
    m_labels->setStringList(labels);
}

PlaceSearch::Taken PlaceSearch::take()
{
    const QString text = m_field->text().trimmed();
    if (text.isEmpty())
        return {};
    if (const auto offered = m_offered.constFind(text); offered != m_offered.cend())
        return {*offered, {}, false};
    const PlaceResolution found = ResolvePlace(text.toStdString());
    if (found.outcome == PlaceResolution::Outcome::Found)
        return {found.places.front(), {}, false};
    if (found.outcome == PlaceResolution::Outcome::NotFound)
        return {nullptr, QStringLiteral("Места «%1» нет в атласе программы.").arg(text), true};
    QStringList labels;
    for (const Place* place : found.places)
        labels.append(ToQString(PlaceLabel(*place)));
    offer(text);
    m_field->completer()->complete();
    return {nullptr,
            QStringLiteral("Мест с названием «%1» несколько: %2. Выберите нужное из списка.")
                .arg(text, labels.join(QStringLiteral("; "))),
            false};
}

}  // namespace orbilune
