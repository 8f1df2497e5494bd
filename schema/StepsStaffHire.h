// The server function Corvalt_BifeazaCuDed(): what a new hire's "Cu deduceri" and
// "Preluare din Pers. in Intretinere" (CuDeduceri, DedDinPIn of his month row) start
// with, 1: an employee is hired with his personal deduction, as the law gives it to
// everyone at his main job. The hiring takes the switch from the function where the
// database has it, so it is one routine of the routine registry for the whole system,
// on both engines, and the catalogue probes list it on every database the program
// opens, new or upgraded.
#pragma once

namespace corvalt::schema::staff {

inline constexpr const char* kBifeazaCuDed = "Corvalt_BifeazaCuDed";

// Registers the function, replacing what is registered under its name (done when
// the schema library loads).
void RegisterHireSwitches();

}  // namespace corvalt::schema::staff
