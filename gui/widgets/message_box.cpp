#include "gui/widgets/message_box.h"

namespace orbilune {
namespace {

MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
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
    box.exec();
}

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

}  // namespace orbilune
