#include "calc/coil_calculation.h"
#include "edit/edit_format.h"
#include "platform/locale_numbers.h"

#include <benchmark/benchmark.h>

// What one keystroke costs in numbers: read the five texts, compute, write two results.
static void BM_ReadComputeFormat(benchmark::State &state) {
    const QLocale locale(QLocale::Italian, QLocale::Italy);
    const QString texts[] = {QStringLiteral("1000"), QStringLiteral("500"), QStringLiteral("3"),
                             QStringLiteral("300"), QStringLiteral("7,85")};
    for (auto _ : state) {
        const calc::CoilDimensions coil{
            platform::toDouble(texts[0], locale), platform::toDouble(texts[1], locale),
            platform::toDouble(texts[2], locale), platform::toDouble(texts[3], locale),
            platform::toDouble(texts[4], locale)};
        QString weight =
            platform::formatPattern(calc::coilWeight(coil), calc::kResultPattern, locale);
        QString length =
            platform::formatPattern(calc::coilLength(coil), calc::kResultPattern, locale);
        benchmark::DoNotOptimize(weight);
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_ReadComputeFormat);

static void BM_EditFormat(benchmark::State &state) {
    const QLocale locale(QLocale::Italian, QLocale::Italy);
    const EditField field{893, 9999, 0, 2, 5};
    for (auto _ : state) {
        QString text = EditFormat(field, locale);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_EditFormat);

BENCHMARK_MAIN();
