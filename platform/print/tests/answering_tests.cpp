// The preview and the printer dialog ask where the program asks, so that a test
// answers them in the clerk's place: the preview's buttons pressed in order (the
// host's own command among them) until one closes it, the printer dialog answered
// with the PDF file to print into; a preview left to the clerk is shown.
#include "platform/print/PreviewDialog.h"
#include "platform/print/PrintDialogs.h"
#include "platform/print/tests/Support.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/widgets/testing/WindowWaits.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

namespace corvalt::print {
namespace {

namespace w = corvalt::widgets;
namespace wt = corvalt::widgets::testing;
using test::call;

// A sheet of one column and three rows: one page.
void fillSheet(TabulorGrid& g) {
    g.InsertCols(1, 1);
    g.InsertRows(1, 3);
    for (int r = 1; r <= 3; ++r) call(g, 14, {r, 1, QStringLiteral("Rand %1").arg(r)});
}

bool isPdf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

// While it lives, a preview that comes up on screen is noted and closed, once it is
// the active modal window.
struct ShownPreview {
    bool shown = false;
    wt::WindowWatch watch{[] { return wt::activeModal<PreviewDialog>(); }, [this](QWidget* d) {
                              shown = true;
                              d->close();
                          }};
};

// Shows the preview as the program does (member 44) and returns once it has closed.
void preview(TabulorGrid& g) {
    call(g, 44, {0, 1, "", "", "Lista"});
}

// The host's command added as the preview is announced is a button of the question,
// before "Inchide"; "Export..." asks for its file inside the press and writes it;
// the preview is asked again after each press and once closed asks no more, and it
// never comes up on screen.
TEST(AnsweredPreview, ItsButtonsArePressedInOrderUntilOneClosesIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TabulorGrid g;
    fillSheet(g);
    int commandRan = 0;
    QObject::connect(&g, &TabulorGrid::previewOpened, [&](PreviewDialog* d) {
        d->addCommand(QStringLiteral("Salvare fisier banca..."), QStringLiteral("btBankFile"), [&] { ++commandRan; });
    });
    const ShownPreview onScreen;
    wt::Answers answers;
    answers.answerPrinting().expectAllTaken();
    answers.button(QStringLiteral("Salvare fisier banca..."))
        .button(QStringLiteral("Export..."))
        .file(dir.filePath(QStringLiteral("lista.pdf")))
        .decline();
    preview(g);
    EXPECT_FALSE(onScreen.shown);
    EXPECT_EQ(commandRan, 1);
    EXPECT_TRUE(isPdf(dir.filePath(QStringLiteral("lista.pdf"))));
    EXPECT_EQ(answers.previews, QStringList{QStringLiteral("Lista")});
    // Preview (command), preview (Export...), its file dialog, preview (Inchide).
    ASSERT_EQ(answers.asked.size(), 4u);
    const w::Question& first = answers.asked.front();
    EXPECT_EQ(first.kind, w::Question::Preview);
    EXPECT_EQ(first.buttons, (QStringList{"|<", "<", ">", ">|", "Tiparire...", "Export...", "Salvare fisier banca...",
                                          "Inchide"}));
    EXPECT_EQ(first.escapeButton, 7);
    EXPECT_EQ(first.pages, 1);
    EXPECT_EQ(answers.asked[2].kind, w::Question::SaveFile);
    EXPECT_EQ(answers.asked[3].kind, w::Question::Preview);
}

// "Tiparire..." asks the printer dialog: answered with a file, the pages are printed
// into that PDF; cancelled, nothing is printed.
TEST(AnsweredPreview, ThePrinterDialogPrintsIntoTheFileItIsGiven) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* file;  // empty: the dialog cancelled
        bool printed;
    } cases[] = {{"tiparit.pdf", true}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(QStringLiteral("tiparit.pdf"));
        QFile::remove(path);
        TabulorGrid g;
        fillSheet(g);
        wt::Answers answers;
        answers.answerPrinting().expectAllTaken();
        answers.button(QStringLiteral("Tiparire..."));
        if (*c.file)
            answers.print(path);
        else
            answers.cancelPrint();
        answers.decline();
        preview(g);
        EXPECT_EQ(isPdf(path), c.printed);
        ASSERT_EQ(answers.asked.size(), 3u);
        EXPECT_EQ(answers.asked[1].kind, w::Question::Print);
        EXPECT_EQ(answers.asked[1].pages, 1);
    }
}

// A bare name goes beside the file the printer proposes, a whole path where it says;
// a cancelled dialog leaves the printer as it was.
TEST(PrinterDialog, AnsweredWithTheFileToPrintInto) {
    QTemporaryDir dir, other;
    ASSERT_TRUE(dir.isValid() && other.isValid());
    const QString proposed = dir.filePath(QStringLiteral("Fluturasi_2025-03.pdf"));
    struct Case {
        QString answer;
        bool accepted;
        QString file;  // the printer's file after the dialog
    } cases[] = {{QStringLiteral("slips.pdf"), true, dir.filePath(QStringLiteral("slips.pdf"))},
                 {other.filePath(QStringLiteral("a.pdf")), true, other.filePath(QStringLiteral("a.pdf"))},
                 {QString(), false, proposed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(proposed);
        QPrintDialog dialog(&printer);
        wt::Answers answers;
        answers.answerPrinting().expectAllTaken();
        if (c.answer.isEmpty())
            answers.cancelPrint();
        else
            answers.print(c.answer);
        EXPECT_EQ(ExecPrintDialog(dialog, printer, 3), c.accepted);
        EXPECT_EQ(printer.outputFileName(), c.file);
        ASSERT_EQ(answers.asked.size(), 1u);
        EXPECT_EQ(answers.asked.front().proposed, proposed);
        EXPECT_EQ(answers.asked.front().pages, 3);
    }
}

// An answer meant for a file dialog reaching the printer dialog is a question the
// test did not expect.
void printerDialogGivenAFile() {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("Tiparire"));
    wt::Answers answers;
    answers.answerPrinting().file(QStringLiteral("x.pdf"));
    EXPECT_FALSE(ExecPrintDialog(dialog, printer));
}
TEST(PrinterDialog, AnAnswerForAFileDialogFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(printerDialogGivenAFile(), "a printer dialog asked \"Tiparire\"");
}

// Answers that do not take the print questions leave the preview to the screen, where
// the test works it; so does an answerer that answers one press and then leaves it.
TEST(AnsweredPreview, APreviewLeftToTheClerkIsShown) {
    struct Case {
        const char* what;
        int pressesBeforeLeaving;  // -1: answers installed that do not take previews
    } cases[] = {{"answers that do not take it", -1}, {"left after one press", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TabulorGrid g;
        fillSheet(g);
        int pressed = 0;
        QObject::connect(&g, &TabulorGrid::previewOpened, [&](PreviewDialog* d) {
            d->addCommand(QStringLiteral("Numara"), QStringLiteral("btCount"), [&] { ++pressed; });
        });
        const ShownPreview onScreen;
        wt::Answers answers;  // boxes only
        int asked = 0;
        std::optional<wt::AnswerScope> once;
        if (c.pressesBeforeLeaving >= 0)
            once.emplace([&](const w::Question& q) -> std::optional<w::Answer> {
                if (q.kind != w::Question::Preview || asked++ >= c.pressesBeforeLeaving) return std::nullopt;
                return w::Answer{int(q.buttons.indexOf(QStringLiteral("Numara"))), {}};
            });
        preview(g);
        EXPECT_TRUE(onScreen.shown);
        EXPECT_EQ(pressed, std::max(0, c.pressesBeforeLeaving));
        EXPECT_TRUE(answers.previews.isEmpty());
    }
}

// A host that closes the preview as it is announced, while an answerer is installed:
// the preview is neither asked about nor shown, and the call returns.
TEST(AnsweredPreview, APreviewClosedAsItIsAnnouncedIsNotAsked) {
    TabulorGrid g;
    fillSheet(g);
    QObject::connect(&g, &TabulorGrid::previewOpened, [](PreviewDialog* d) { d->accept(); });
    const ShownPreview onScreen;
    wt::Answers answers;
    answers.answerPrinting();  // a question would fail: none left
    preview(g);
    EXPECT_FALSE(onScreen.shown);
    EXPECT_TRUE(answers.asked.empty());
}

// An answer outside the preview's buttons is taken as its escape button, "Inchide".
TEST(AnsweredPreview, AnAnswerOutsideItsButtonsClosesIt) {
    TabulorGrid g;
    fillSheet(g);
    int asked = 0;
    wt::AnswerScope beyond([&](const w::Question& q) -> std::optional<w::Answer> {
        if (q.kind != w::Question::Preview) return std::nullopt;
        ++asked;
        return w::Answer{int(q.buttons.size()) + 5, {}};
    });
    preview(g);
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace corvalt::print
