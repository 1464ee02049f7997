#include "edit/edit_descriptors.h"

void EditDescriptors::EditInit() {
    //            Value   Max    Min  Decimals MaxLen
    fldPesoSpec = {0, 9999, 0, 2, 5};
    fldDiaExt = {10000, 30000, 1, 1, 6};
    fldDiaInt = {5000, 20000, 1, 1, 6};
    fldSpess = {300, 2000, 1, 2, 5};
    fldLargh = {3000, 20000, 1, 1, 6};
}
