#pragma once

#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>

// A modal box that a test did not expect would block it for good. The watchdog closes any
// that opens and remembers it, so the test fails instead of hanging.
class ModalWatchdog : public QObject {
public:
    ModalWatchdog() {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_seen << modal->windowTitle();
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        m_timer.start();
    }

    const QStringList &unexpectedBoxes() const { return m_seen; }

    // While the guard lives, a box that opens is the test's to handle.
    [[nodiscard]] auto expectBox() {
        m_timer.stop();
        return qScopeGuard([this] { m_timer.start(); });
    }

private:
    QTimer m_timer;
    QStringList m_seen;
};
