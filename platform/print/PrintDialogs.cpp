/*
 * Puts the print question to the answerer first and shows the dialog only when no answer comes
 * back.
 */
#include "platform/print/PrintDialogs.h"

#include "platform/widgets/Answering.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace corvalt::print {

bool ExecPrintDialog(QPrintDialog& dialog, QPrinter& printer, int pages) {
    widgets::Question q;
    q.kind = widgets::Question::Print;
    q.title = dialog.windowTitle();
    q.proposed = printer.outputFileName();
    q.pages = pages;
    if (const std::optional<widgets::Answer> answer = widgets::AnswerOf(q)) {
        if (answer->path.isEmpty()) return false;
        // With "/out/raport.pdf" proposed, the answer "lista.pdf" becomes "/out/lista.pdf"; with
        // nothing proposed it goes into the current directory. An absolute answer is kept as it
        // is.
        const QString folder = q.proposed.isEmpty() ? QDir::currentPath() : QFileInfo(q.proposed).absolutePath();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::cleanPath(QDir(folder).absoluteFilePath(answer->path)));
        printer.setPrintRange(QPrinter::AllPages);
        return true;
    }
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace corvalt::print
