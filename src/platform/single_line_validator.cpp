#include "platform/single_line_validator.h"

#include <algorithm>

namespace platform {

namespace {

// The characters after which a line must end (line feed, vertical tab, form feed,
// carriage return, next line, line and paragraph separators).
bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

qsizetype indexOfLineBreak(QStringView text) {
    const auto found = std::find_if(text.begin(), text.end(), isLineBreak);
    return found == text.end() ? -1 : found - text.begin();
}

} // namespace

QValidator::State SingleLineValidator::validate(QString &input, int &pos) const {
    const qsizetype firstBreak = indexOfLineBreak(input);
    if (firstBreak < 0)
        return Acceptable;
    // The field held no break before this change, so every break came with the text just
    // inserted, and that ends at the caret. Should a break lie past the caret all the same,
    // the whole text is cut at its first break.
    const qsizetype caret = qBound(qsizetype(0), qsizetype(pos), input.size());
    const bool breakPastCaret =
        caret <= firstBreak || indexOfLineBreak(QStringView(input).sliced(caret)) >= 0;
    const qsizetype insertionEnd = breakPastCaret ? input.size() : caret;
    input.remove(firstBreak, insertionEnd - firstBreak);
    pos = int(firstBreak);
    return Acceptable;
}

} // namespace platform
