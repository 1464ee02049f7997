#include "edit/edit_range_message.h"

#include "edit/edit_format.h"

QString EditRangeMessageText(const EditField &field, Language language, const QLocale &locale) {
    EditField limit = field;
    limit.Value = field.MinValue;
    const QString lower = EditFormat(limit, locale);
    limit.Value = field.MaxValue;
    const QString upper = EditFormat(limit, locale);

    if (language == Language::Italian) {
        return QStringLiteral("Il valore introdotto non \u00e8 un numero.\r\n"
                              "Valore numerico ammesso da ") +
               lower + QStringLiteral(" a ") + upper;
    }
    return QStringLiteral("The written value is not a number.\r\nNumbers allowed from ") + lower +
           QStringLiteral(" up to ") + upper;
}

void EditRangeMessage(const EditField &field, Language language, platform::WarningBox &box) {
    box.show(kRangeMessageTitle.toString(), EditRangeMessageText(field, language));
}
