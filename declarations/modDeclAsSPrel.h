// The general take-over of the health-insurance and sick-leave declarations: the
// month's declaration rows emptied (the total row 255 of annex c and the sick-leave
// summary kept), the insured and co-insured persons written by their procedures, the
// qualifying sick-leave certificates and the contribution periods of their persons
// copied from the pay tables, and the duplicate personal codes removed; all in one
// transaction of the connection, each step announced in the host's progress window.
#pragma once

#include <QString>

#include <functional>

namespace corvalt::declarations {

namespace modDeclAsS {

// Each step runs its statements on the program's connection inside the caller's
// transaction and raises on a failure (the procedures' failures are logged first).
// The infix is "Arh" while an archived month is consulted, else empty.
void DelDecAsS(const QString& infix);
// The total row 255 of the month created when missing (CF the unit's fiscal code,
// DLich the 10th of the next month), else the CF of the month's rows set to it.
void KeepTotalRow(const QString& infix);
void InsAsSAsig();
void InsAsSCoAs();
// The certificates of the month's employees not exempt from the insured person's
// contribution (ScutAsSA 0) whose illness code is 0, 2, 3, 4, 5, 9, 10, 12, 13 or 14,
// or 17 or 18 without approval (Aviz 0); from 2007-08 with the later columns.
void InsAsSCMA2(const QString& infix);
// One contribution-period row per employee with a certificate row of the month: the
// days z_PSan01..12 (z_Con01..12 before 2007-09) and the bases Bz_PSan01..12.
void InsAsSStag(const QString& infix);
// The statement that writes those rows from the month's calculation bases (alias BZ)
// for the bases rows that `condition` (appended after the month's own) leaves.
QString StagInsertSql(const QString& infix, const QString& condition);

enum class PrelResult {
    Done,            // committed (the duplicate removal may have failed: told after the commit)
    Failed,          // rolled back, told
};

// Steps 1 to 10 and the commit: the progress window on, BeginTrans, DelDecAsS,
// KeepTotalRow, the inserts, the duplicate removal, CommitTrans, the progress window
// off. A failure before the commit (or of the commit) rolls everything back and shows
// "Eroare preluare generala ..."; a failed duplicate removal is logged, and its box is
// shown once the transaction has ended, the take-over going on.
PrelResult RunPrelGenAsS();

// For the tests: runs inside the transaction just before the commit.
extern std::function<void()> BeforePrelCommit;

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
