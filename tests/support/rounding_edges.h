#pragma once

#include <QString>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

// Decimal texts (point, plain digits) that lie exactly on a rounding boundary of a double,
// where every digit counts. Empty where long double cannot hold them.

inline QString exactDecimal(long double value, int decimals) {
    std::vector<char> buffer(decimals + 64);
    std::snprintf(buffer.data(), buffer.size(), "%.*Lf", decimals, value);
    return QString::fromLatin1(buffer.data());
}

// Halfway between a double and the next one up.
inline QString halfwayAbove(double value) {
    if (std::numeric_limits<long double>::digits < 64)
        return {};
    const double next = std::nextafter(value, std::numeric_limits<double>::infinity());
    QString text = exactDecimal((static_cast<long double>(value) + next) / 2, 100);
    while (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

// Half the smallest double: it and everything below round to zero.
inline QString halfSmallestDouble() {
    if (std::numeric_limits<long double>::digits < 64)
        return {};
    QString text = exactDecimal(std::ldexp(1.0L, -1075), 1100);
    while (text.endsWith(u'0'))
        text.chop(1);
    return text;
}
