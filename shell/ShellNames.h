// The shell's names are the program's own: every area calls the shell's modules and
// classes by their short names (modApp::WindowInstance, modInit::X, wfForm, GCf_...,
// MonthParams), as the program always has. The shell's code sits in corvalt::shell;
// this using-directive, the one place that says so, makes its names visible to the
// code of every corvalt::<area>. Code outside corvalt (main(), a plug-in's entry
// point) names them corvalt::shell::X. Every header of shell/ includes this one.
#pragma once

namespace corvalt::shell {}

namespace corvalt {
using namespace shell;
}  // namespace corvalt
