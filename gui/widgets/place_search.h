#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QLineEdit;
class QStringListModel;

namespace orbilune {

struct Place;

// The atlas as you type in a line edit: every edit offers the matching places in a pop-up list,
// shown by PlaceLabel. `chosen` is sent when the user picks an offered place or presses Enter;
// `take` then says which place the text stands for.
class PlaceSearch : public QObject {
    Q_OBJECT

public:
    explicit PlaceSearch(QLineEdit* field);

    // What the field's text names: a place the list offered, or the only one the atlas finds by
    // that name. Otherwise no place, and the reason (none for an empty field); when several places
    // share the name the list opens with them.
    struct Taken {
        const Place* place = nullptr;
        QString problem;
        bool unknown = false;  // the atlas has no place by that name
    };
    Taken take();

signals:
    void chosen();

private:
    void offer(const QString& typed);

    QLineEdit* m_field;
    QStringListModel* m_labels;
    QHash<QString, const Place*> m_offered;  // the places the list offers, by label
};

}  // namespace orbilune
