#include "app/field_captions.h"

// The English texts are kept as users know them, misspellings included.
const std::array<FieldCaption, 8> kFieldCaptions{{
    {u"Diametro esterno mm.", u"External Diameter mm."},
    {u"Diametro interno mm.", u"Internal Diameter mm."},
    {u"Larghezza coil mm.", u"Coil Width mm."},
    {u"Spessore materiale mm.", u"Material Tickness mm."},
    {u"Peso del coil kg.", u"Coil Weight kg."},
    {u"Lunghezza materiale m.", u"Material Lenght m."},
    {u"Tipo materiale", u"Material Type"},
    {u"Peso specifico kg./dm\u00b3.", u"Weight kg./dm\u00b3."},
}};
