#pragma once

#include "platform/warning_box.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

// Stands in for the range message box: records each warning, and what a field held at
// that moment, and returns as if the user had pressed OK.
class WarningRecorder : public platform::WarningBox {
public:
    struct Warning {
        QString title;
        QString text;
        QString fieldText;
    };

    explicit WarningRecorder(std::shared_ptr<QList<Warning>> log, QLineEdit *watched = nullptr)
        : m_log(std::move(log))
        , m_watched(watched) {}

    void show(const QString &title, const QString &text) override {
        m_log->append({title, text, m_watched ? m_watched->text() : QString()});
    }

private:
    std::shared_ptr<QList<Warning>> m_log;
    QPointer<QLineEdit> m_watched;
};
