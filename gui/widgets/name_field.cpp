#include "gui/widgets/name_field.h"

#include <QLineEdit>
#include <QValidator>

#include "core/base/typed_text.h"

namespace orbilune {
namespace {

// Refuses any text with a character the core's name rule calls a control character.
class NameTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        for (const char32_t c : input.toUcs4()) {
            if (IsControlCharacter(c))
                return Invalid;
        }
        return Acceptable;
    }
};

}  // namespace

void AcceptOnlyNameText(QLineEdit* field) { field->setValidator(new NameTextValidator(field)); }

}  // namespace orbilune
