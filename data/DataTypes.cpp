/*
 * Sorts ADO type codes by membership in two lists that share no code; one in neither list, such as
 * 7 or 11, gives false from both functions.
 */
#include "data/DataTypes.h"

namespace stravon {

bool IsNumericDataType(int32_t t) {
    switch (t) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 14:
        case 16:
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
        case 131:
        case 139:
            return true;
        default:
            return false;
    }
}

bool IsTextDataType(int32_t t) {
    switch (t) {
        case 8:
        case 129:
        case 130:
        case 200:
        case 201:
        case 202:
        case 203:
            return true;
        default:
            return false;
    }
}

}  // namespace stravon
