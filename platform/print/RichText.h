// Rich-text cells and their text form.
//
// Reading a rich cell (GetCellValue) answers its runs in a small markup, and
// writing that markup back (SetCellValue) restores the runs, so a caller that
// reads a template cell, replaces a placeholder inside it and writes it back
// keeps every run's font. Each run is written as
//
//     ESC "[" attributes "]" text
//
// where ESC is the character U+001B and the attributes, separated by ";", are
// "f=<family>", "s=<points>", and the flags "b", "i", "u". A text that does not
// start with ESC "[" is plain.
#pragma once

#include "platform/print/Sheet.h"

#include <QString>

#include <optional>

namespace corvalt::print {

QString runsToMarkup(const TextRuns& runs);
// The runs of a markup text, or nothing when the text is plain.
std::optional<TextRuns> markupToRuns(const QString& text);
bool isMarkup(const QString& text);

}  // namespace corvalt::print
