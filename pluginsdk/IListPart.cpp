/*
 * Defines the destructor out of line, so one library holds IListPart's vtable.
 */
#include "pluginsdk/IListPart.h"

namespace corvalt::plugins {

IListPart::~IListPart() = default;

}  // namespace corvalt::plugins
