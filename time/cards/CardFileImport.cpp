/*
 * Imports a card-reader text file into the timesheet data in two passes, with the clerk's consent
 * between them. Run checks the file name, then reads and verifies each line to find the earliest
 * and latest moment, and shows that interval as a question. On a yes it reads and verifies the
 * file anew, and hands the records to StorePontEl only once the whole file has passed. Read errors
 * are thrown as corvalt::Error and caught in Run, which ends them through failed, the common exit
 * that hides the progress and shows the failure box.
 */
#include "time/cards/CardFileImport.h"

#include <QFileInfo>

#include <vector>

#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/CodePage.h"
#include "platform/value/Error.h"
#include "platform/value/InputFile.h"
#include "shell/BoxTexts.h"
#include "shell/wfZorvexInterface.h"
#include "time/cards/PontElCore.h"

namespace corvalt::time::timecards {

namespace {

constexpr int32_t kStop = 16;
constexpr int32_t kQuestionNoDefault = 292;
constexpr int32_t kInformation = 64;
constexpr int16_t kIdYes = 6;

// The lines of the card-reader file; a file that cannot be read raises 53 with the
// reason (a folder or a pipe of that name is not opened at all).
QStringList readCardFile(const QString& path) {
    // The bytes are decoded as a whole before the split, so the line lengths checked later count
    // decoded characters and not bytes.
    QByteArray bytes;
    QString unread;
    if (!corvalt::ReadInputFile(path, bytes, &unread))
        throw corvalt::Error(53, QStringLiteral("PrelFisPontEl"), QStringLiteral("File not found: ") + unread);
    return SplitCardLines(corvalt::CodePage::decode(bytes));
}

}  // namespace

// Returns false in every case, so that Run can report a failure and leave in one statement. The
// progress is hidden before the box opens, which also covers the exits that did not hide it
// themselves.
bool CardFileImport::failed(const QString& path, const QString& detail) {
    wfZorvexInterface::Wrk().HideProgress();
    box_(QStringLiteral("Eroare la importul fisierului :\n") + path, detail, kStop, kTitle);
    return false;
}

// Returns true only after StorePontEl has come back without an error; a refusal, an empty file and
// a declined question all give false. The two moments are cleared first, so that a second run on
// the same object does not widen the interval of the one before.
bool CardFileImport::Run(const QString& path, const QString& title) {
    first_ = QDateTime();
    last_ = QDateTime();
    // Detail of the failure box where the real reason was already shown in a box of its own.
    const QString noError = QStringLiteral(" - 0");
    const QString last = QFileInfo(path).fileName();
    QString base = title;
    // The extension is cut only when the title is the bare file name, and only from the last dot:
    // "a.b.txt" gives "a.b". Any other title is checked as it stands.
    if (title == last && title.contains(QLatin1Char('.'))) base = title.left(title.lastIndexOf(QLatin1Char('.')));
    QDate nameDate;
    // An empty text means that the name is accepted; the date taken from it serves only the
    // progress texts below.
    const QString nameFault = CheckFileName(base, &nameDate);
    if (!nameFault.isEmpty()) {
        box_(QStringLiteral("Nume fisier de pontaj invalid ..."), nameFault, kStop, kTitle);
        return failed(path, noError);
    }
    const PontElMonth m = PontElMonth::Current();
    const QDate windowFirst = m.first();
    // The last day of the month after the first one: from 1 March, two months on is 1 May, less a
    // day is 30 April.
    const QDate windowLast = windowFirst.addMonths(2).addDays(-1);
    const QString shown = nameDate.toString(QStringLiteral("dd/MM/yyyy"));
    QStringList lines;
    try {
        lines = readCardFile(path);
    } catch (const corvalt::Error& e) {
        return failed(path, e.numberAndDescription());
    }
    wfZorvexInterface::Wrk().ShowProgress(1, 0, 0, 0);
    wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Va rugam sa asteptati. Se verifica pontajul generat in data : ") +
                                             shown + QStringLiteral(" ..."));
    std::vector<CardRecord> records;
    records.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        CardRecord r;
        const LineFault fault = VerifLiniePontEl(int(i + 1), lines.at(i), windowFirst, windowLast, r);
        // A conversion fault goes straight into the failure box as its detail, while a message
        // fault gets its own box first and then the general one.
        if (fault.kind == LineFault::Conversion) return failed(path, fault.message);
        if (fault.kind == LineFault::Message) {
            wfZorvexInterface::Wrk().HideProgress();
            box_(fault.message, fault.detail, kStop, kTitle);
            return failed(path, noError);
        }
        // The lines need not be in time order: the first record sets both ends, and later ones
        // only move them outwards.
        if (!first_.isValid() || r.moment < first_) first_ = r.moment;
        if (!last_.isValid() || r.moment > last_) last_ = r.moment;
        records.push_back(r);
    }
    wfZorvexInterface::Wrk().HideProgress();
    // Both ends stay invalid when the file gave no lines, so an empty file stops here and the
    // question is never asked.
    if (!first_.isValid() || !last_.isValid()) {
        box_(QStringLiteral("Fisierul nu contine date corecte. Nu se preia ..."), QString(), kStop, kTitle);
        wfZorvexInterface::SetTextLCD(QString());
        return false;
    }
    const QString span = first_.toString(QStringLiteral("dd/MM/yyyy,hh:mm")) + QStringLiteral(" - ") +
                         last_.toString(QStringLiteral("dd/MM/yyyy,hh:mm"));
    // Any answer other than yes, closing the box included, counts as a refusal.
    if (box_(QStringLiteral("Fisierul selectat contine date din intervalul : \n") + span + QStringLiteral(". Doriti preluarea ?"),
            path, kQuestionNoDefault, QString()) != kIdYes) {
        box_(QStringLiteral("Ati renuntat la importarea fisierului de pontaj..."), QString(), kInformation, kTitle);
        wfZorvexInterface::SetTextLCD(QString());
        return false;
    }
    // The store pass reads the file again: what is stored is what the file holds now.
    try {
        lines = readCardFile(path);
        wfZorvexInterface::Wrk().ShowProgress(1, 0, 0, 0);
        wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Va rugam sa asteptati. Se preia pontajul generat in data : ") +
                                                 shown + QStringLiteral(" ..."));
        records.clear();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            CardRecord r;
            const LineFault fault = VerifLiniePontEl(int(i + 1), lines.at(i), windowFirst, windowLast, r);
            // Tested before the fault of the same line, so a line of 39 or 41 characters gets the
            // message about the file structure whatever the verification said.
            if (lines.at(i).size() != 40) {
                wfZorvexInterface::Wrk().HideProgress();
                box_(QStringLiteral("Lungime inregistrari incorecta..."),
                    QStringLiteral("Verificati corectitudinea structurii fisierului de pontaj"), kStop, kTitle);
                return failed(path, noError);
            }
            if (!fault.ok()) {  // changed between the passes: nothing is stored
                wfZorvexInterface::Wrk().HideProgress();
                if (fault.kind == LineFault::Message) box_(fault.message, fault.detail, kStop, kTitle);
                return failed(path, fault.kind == LineFault::Conversion ? fault.message : noError);
            }
            records.push_back(r);
        }
        // Reached when the file was emptied while the question stood open, since the first pass
        // had found at least one record.
        if (records.empty()) {
            wfZorvexInterface::Wrk().HideProgress();
            box_(QStringLiteral("Fisierul de pontaj electronic ") + title + QStringLiteral(".txt") + QStringLiteral(" este gol ..."),
                QString(), 0, QString());
            wfZorvexInterface::SetTextLCD(QString());
            return false;
        }
        // Called after the loop and not line by line, because a bad last line must still leave the
        // earlier ones unstored.
        StorePontEl(m, records);
    } catch (const corvalt::Error& e) {
        return failed(path, e.numberAndDescription());
    }
    wfZorvexInterface::Wrk().HideProgress();
    box_(QStringLiteral("Fisierul a fost importat..."), path, kInformation, kTitle);
    wfZorvexInterface::SetTextLCD(QString());
    return true;
}

}  // namespace corvalt::time::timecards
