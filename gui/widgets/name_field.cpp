#include "gui/widgets/name_field.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace orbilune {

void AcceptOnlyNameText(QLineEdit* field)
{
    // C0 controls, DEL and the C1 controls: the characters the core's name rule refuses.
    static const QRegularExpression kWithoutControls(QStringLiteral("[^\\x{0}-\\x{1F}\\x{7F}-\\x{9F}]*"));
    field->setValidator(new QRegularExpressionValidator(kWithoutControls, field));
}

}  // namespace orbilune
