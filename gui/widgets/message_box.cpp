#include "gui/widgets/message_box.h"

#include <QLabel>

#include <algorithm>

namespace orbilune {
namespace {

MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

QuestionHandler& Questions()
{
    static QuestionHandler handler;
    return handler;
}

}  // namespace

void ShowMessageBox(QWidget* parent, const QString& caption, const QString& text, QMessageBox::StandardButtons buttons,
                    QMessageBox::Icon icon)
{
    if (Handler()) {
        Handler()(parent, caption, text, buttons);
        return;
    }
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // Wide enough for the longest line up to a limit, so that a line with an address in it is
    // not broken in the middle of the address; longer lines wrap between words.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        // The window's title needs its room too (with the title bar's buttons beside it), or the
        // window manager cuts it in a box of a short text.
        const int title = label->fontMetrics().horizontalAdvance(caption) + 120;
        label->setMinimumWidth(std::min(std::max(widest + 8, title - 60), 640));
    }
    box.exec();
}

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

QMessageBox::StandardButton AskQuestion(QWidget* parent, const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                        QMessageBox::StandardButton escape)
{
    if (Questions())
        return Questions()(parent, caption, text, buttons);
    QMessageBox box(QMessageBox::Question, caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escape);
    const int answer = box.exec();
    return buttons.testFlag(static_cast<QMessageBox::StandardButton>(answer))
               ? static_cast<QMessageBox::StandardButton>(answer)
               : escape;
}

void SetQuestionHandler(QuestionHandler handler) { Questions() = std::move(handler); }

}  // namespace orbilune
