#include "app/field_captions.h"

// The English texts are kept as users know them, misspellings included.
const std::array<BilingualText, 8> kFieldCaptions{{
    {u"Diametro esterno mm.", u"External Diameter mm."},
    {u"Diametro interno mm.", u"Internal Diameter mm."},
    {u"Larghezza coil mm.", u"Coil Width mm."},
    {u"Spessore materiale mm.", u"Material Tickness mm."},
    {u"Peso del coil kg.", u"Coil Weight kg."},
    {u"Lunghezza materiale m.", u"Material Lenght m."},
    {u"Tipo materiale", u"Material Type"},
    {u"Peso specifico kg./dm\u00b3.", u"Weight kg./dm\u00b3."},
}};

const std::array<BilingualText, 11> kPictureNames{{
    {u"Svolgitore raddrizzatore alimentatore", u"Decoiler straightener feeder"},
    {u"Linea di lavorazione coil", u"Coil processing line"},
    {u"Logo Coilmetra", u"Coilmetra logo"},
    {u"Simbolo: diametro esterno", u"Symbol: external diameter"},
    {u"Simbolo: diametro interno", u"Symbol: internal diameter"},
    {u"Simbolo: larghezza coil", u"Symbol: coil width"},
    {u"Simbolo: spessore materiale", u"Symbol: material thickness"},
    {u"Simbolo: lunghezza materiale", u"Symbol: material length"},
    {u"Simbolo: peso del coil", u"Symbol: coil weight"},
    {u"Bandiera italiana", u"Italian flag"},
    {u"Bandiera britannica", u"British flag"},
}};

const BilingualText kExitButtonName{u"Esci", u"Exit"};
