#include "gui/widgets/name_field.h"

#include <QLineEdit>
#include <QValidator>

#include "core/base/name_length.h"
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

// After «не больше» the noun takes the genitive: «знаков» for every count not ending in 1.
static_assert(kFirstNameMaxLength % 10 != 1 || kFirstNameMaxLength % 100 == 11);

QString NameLimitNote() { return QStringLiteral("В имени не больше %1 знаков.").arg(kFirstNameMaxLength); }

void ReportNameLimit(QLineEdit* field, std::function<void(const QString& note)> say)
{
    // The field counts UTF-16 units against its maximal length, as it cuts; so does this.
    QObject::connect(field, &QLineEdit::textEdited, field, [field, say = std::move(say)](const QString& text) {
        say(text.size() >= field->maxLength() ? NameLimitNote() : QString());
    });
}

}  // namespace orbilune
