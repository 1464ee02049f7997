#pragma once

#include "edit/edit_field.h"

// The descriptors of the window's five numeric fields. The window owns one instance and
// hands out references, so every handler works on the same descriptor.
struct EditDescriptors {
    EditField fldPesoSpec;
    EditField fldDiaExt;
    EditField fldDiaInt;
    EditField fldSpess;
    EditField fldLargh;

    // Sets the limits and the values that match the window's initial texts.
    void EditInit();
};
