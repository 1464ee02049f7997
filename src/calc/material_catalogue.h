#pragma once

#include "common/language.h"

#include <QStringView>

#include <array>
#include <cstdint>

struct Material {
    QStringView italianName;
    QStringView englishName;
    // Specific weight in kg/dm3 times 100: the list entry's item data.
    std::int32_t itemData;

    QStringView name(Language language) const {
        return language == Language::Italian ? italianName : englishName;
    }
};

// In list order; both languages share positions and values.
inline constexpr std::array<Material, 6> kMaterialCatalogue{{
    {u"Acciaio al carbonio", u"Carbon Steel", 785},
    {u"Acciaio al cobalto", u"Cobalt Steel", 800},
    {u"Acciaio al nichel 5%", u"Nickel Steel 5%", 785},
    {u"Acciaio inossidabile", u"Stainless Steel", 880},
    {u"Alluminio", u"Aluminium", 270},
    {u"Rame", u"Copper", 893},
}};
