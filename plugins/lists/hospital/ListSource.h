// The name the hospital's lists give as the source of their errors and their traces.
#pragma once

namespace quillar821 {

inline const char* const kSource = "Quillar821.ListPart";

}  // namespace quillar821
