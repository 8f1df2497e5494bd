// The name the hospital's lists give as the source of their errors and their traces.
#pragma once

namespace corvalt::plugins::quillar821 {

inline const char* const kSource = "Quillar821.ListPart";

}  // namespace corvalt::plugins::quillar821
