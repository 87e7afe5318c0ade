#pragma once

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>

#include <functional>

namespace orbilune {

// A window opened from the main window while the main window takes no input: the report dialog,
// the theme chooser, About and Description. It is owned by the main window, so the window manager
// keeps it in front of it and it goes with it. It has no close button of its own; however it is closed (its
// "Выход", Escape, or the window system), `closed` runs, and the main window takes input again.
class AuxiliaryWindow : public QDialog {
    Q_OBJECT

public:
    explicit AuxiliaryWindow(QWidget* parent = nullptr)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {}

    void setClosedHandler(std::function<void()> closed) { m_closed = std::move(closed); }

    // Shows the window over `owner`, which takes no input until the window is closed: the
    // owner's controls and menus are disabled (not the owner itself, whose disabled state would
    // pass to this window, its child).
    void openOver(QMainWindow* owner)
    {
        const QList<QWidget*> parts = {owner->centralWidget(), owner->menuWidget()};
        for (QWidget* part : parts)
            part->setEnabled(false);
        setClosedHandler([parts] {
            for (QWidget* part : parts)
                part->setEnabled(true);
        });
        move(owner->geometry().center() - rect().center());
        show();
        raise();
        activateWindow();
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (m_closed)
            m_closed();
        QDialog::closeEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            close();  // QDialog would only hide the window
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    std::function<void()> m_closed;
};

}  // namespace orbilune
