// The printer dialog of the program: every one goes through here, so that an
// answerer installed where the program asks (platform/widgets/Answering.h) answers
// it in the clerk's place with the PDF file to print into.
#pragma once

class QPrintDialog;
class QPrinter;

namespace corvalt::print {

// Shows the dialog the caller has set up over `printer` (of `pages` pages, 0 when not
// known); true when the clerk chose to print. Answered in his place, the printer
// prints every page into the PDF file that the answer names (a bare name goes beside
// the file the printer proposes); no file: cancelled.
bool ExecPrintDialog(QPrintDialog& dialog, QPrinter& printer, int pages = 0);

}  // namespace corvalt::print
