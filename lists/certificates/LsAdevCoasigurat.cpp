/*
 * Fills the certificate from top to bottom in one pass: letterhead, employee, two lists of
 * dependants, purpose, signers. Both lists are read before the first row is inserted; the rows
 * they add are then summed into a shift that every later row number must include. The working
 * month, the unit code and the signer table are shared globals, so the result follows whatever
 * month is current at the call. A failed read leaves the builder early, and only a full pass
 * reaches EndBuild.
 */
#include "lists/certificates/LsAdevCoasigurat.h"

#include <QFile>
#include <QLineEdit>

#include <cmath>
#include <utility>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/certificates/TemplateCertificate.h"
#include "platform/print/TabulorGrid.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::mod_LsAdev {

namespace {

// Rows of the template before any insertion: co-insured persons on 15 to 18, children on 21 to 26.
constexpr int kCoInsuredRow = 15, kCoInsuredLines = 4;
constexpr int kChildRow = 21, kChildLines = 6;

using People = std::vector<std::pair<QString, QString>>;

// The dependants of the employee in the month with the further condition; false when
// the statement fails (reported).
bool dependants(int32_t marca, const QString& condition, People& out) {
    // The month key and the employee narrow the rows first. The condition is joined after AND
    // without brackets, so one that contains OR needs its own parentheses, or it would let in rows
    // of other employees.
    const QString sql = QStringLiteral("SELECT TRIM(Nume) || ' ' || TRIM(Prenume) AS PINume, CNP_PersIn FROM ") +
                        DBUtils::MonthTable(QStringLiteral("PersIn")) + QStringLiteral(" WHERE Cod_Unit = ") +
                        QString::number(CCod_Unit) + QStringLiteral(" AND Anul = ") + QString::number(GCf_A_s) +
                        QStringLiteral(" AND Luna = ") + QString::number(GCf_L_s) + QStringLiteral(" AND Marca = ") +
                        QString::number(marca) + QStringLiteral(" AND ") + condition;
    modApp::WriteExecLog(sql);
    try {
        const auto rs = DBConn->Execute(sql);
        // A null recordset skips the loop and gives false below, while one without rows gives true
        // and an empty list. The caller can so tell "no dependants" from "no answer".
        for (; rs && !rs->Eof(); rs->MoveNext())
            out.emplace_back(TrimmedField(rs, "PINume"), TrimmedField(rs, "CNP_PersIn"));
        return rs != nullptr;
    } catch (const corvalt::Error& err) {
        // Rows read before the error stay in out, so the list must not be used after false; both
        // calls in the builder return at once.
        ReportRecordsetError(QStringLiteral("Eroare la obtinerea recordset-ului mod_LsAdev::LsAdevCoasigurat"), err);
        return false;
    }
}

// The first day of the month after the month context, as a date of the engine.
QString nextMonthStart() {
    // December rolls into the next year: month 12 of 2023 gives 1 January 2024, month 5 of 2024
    // gives 1 June 2024.
    const corvalt::Date d = GCf_L_s >= 12 ? corvalt::Date::fromYmd(GCf_A_s + 1, 1, 1)
                                          : corvalt::Date::fromYmd(GCf_A_s, GCf_L_s + 1, 1);
    return stravon::Dialect::DateLiteral(*DBConn, d);
}

// A missing, unreadable or empty file gives the same empty bytes, which the callers take as "no
// picture".
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Addresses only the top left cell; a caller that wants the picture to span more cells sets the
// covered range first.
void picture(corvalt::print::TabulorGrid* g, int r, int c, const QByteArray& bytes) {
    TemplateStep([&] {
        g->SetCellAlignment(0, 0, r, c, 1);
        g->SetCellKind(0, r, c, 52603);
        g->SetCellPicture(r, c, bytes, 2);
    });
}

// One block of people from `first`, its `lines` rows written, more rows inserted after
// them for the rest; the rows inserted.
int block(corvalt::print::TabulorGrid* g, int first, int lines, const People& people) {
    // The size is cast to int before the subtraction, since an unsigned one would wrap for a list
    // shorter than the block. Six people on four lines give 2, three people give 0.
    const int extra = std::max(0, int(people.size()) - lines);
    if (extra > 0)
        TemplateStep([&] {
            // Insertion goes right after the block's last template line, so what follows moves
            // down by extra. The new rows then get their own covered ranges, columns 10 to 21 for
            // the name and 22 to 27 for the CNP.
            g->InsertRows(first + lines, extra);
            for (int r = first + lines; r < first + lines + extra; ++r) {
                g->SetCoveredCellsRowCol(r, 10, r, 21);
                g->SetCoveredCellsRowCol(r, 22, r, 27);
            }
        });
    // Lines without a person are written too, as empty text, so nothing from the template shows
    // there. With one co-insured person, rows 16 to 18 are blanked.
    for (int i = 0; i < lines + extra; ++i) {
        const bool has = size_t(i) < people.size();
        PutCell(g, first + i, 10, [&] { return has ? people[size_t(i)].first : QString(); });
        PutCell(g, first + i, 22, [&] { return has ? people[size_t(i)].second : QString(); });
    }
    return extra;
}

}  // namespace

void LsAdevCoasigurat(AdevWindow& window, const BuilderCall& call) {
    corvalt::print::TabulorGrid* g = BeginBuild(QStringLiteral("Tabulor10"));
    if (!g || !ReloadTemplate(g, QStringLiteral("AdeverintaCoasigurat"))) return;
    const QString headerFile = QStringLiteral("antet_adevsan.jpg");
    // Decided once, because it picks between picture and text letterhead here and must agree with
    // the header picture set at the end.
    const bool header = PictureUsable(AntetPath(headerFile));
    PutCell(g, 5, 7, [&] { return call.nrAdev >= 1 ? QString::number(call.nrAdev) : QString(); });
    PutCell(g, 5, 12, [&] { return WindowDate(window); });
    if (header) {
        // The letterhead rows are blanked and hidden, not deleted, so the fixed row numbers from 5
        // on hold in both branches.
        for (int r = 1; r <= 4; ++r) PutCell(g, r, 2, [] { return QString(); });
        TemplateStep([&] { g->HideRows(1, 4, true); });
        TemplateStep([&] { g->SetMargins(0, 120, 0, 0); });
    } else {
        const auto unit = UnitRows(14);
        if (!unit) return;
        const int n = g->GetColCount();
        // The text takes columns 2 to half and the logo half + 1 to n. In the default rounding
        // mode ties go to the even number: 27 columns give 14, and so do 29.
        const int half = int(std::nearbyint(n / 2.0));
        for (int r = 1; r <= 4; ++r) TemplateStep([&] { g->SetCoveredCellsRowCol(r, 2, r, half); });
        auto text = [&](const char* f) { return unit->GetFldAsString(QLatin1String(f)); };
        PutCell(g, 1, 2, [&] { return text("denunit"); });
        PutCell(g, 2, 2, [&] {
            return text("adrloc") + QStringLiteral(" ") + StreetText(text("adrstr")) +
                   QStringLiteral(", NR. ") + text("adrnr");
        });
        PutCell(g, 3, 2, [&] {
            const corvalt::Value ra = unit->Fields()->Item(QStringLiteral("ra"))->Value();
            // The field ra only decides whether the R.C. part appears, blank and "0" both leaving
            // it out; the text printed is that of reg.
            const bool withRegister = !BlankValue(ra) && ra.toText().trimmed() != QLatin1String("0");
            return QStringLiteral("COD FISCAL ") + text("codfiscal") +
                   (withRegister ? QStringLiteral(" R.C. ") + text("reg") : QString());
        });
        PutCell(g, 4, 2, [&] { return QStringLiteral("TEL. ") + text("telefon") + QStringLiteral(" FAX. ") + text("fax"); });
        const QString logo = AntetPath(QStringLiteral("sigla_adevsan.bmp"));
        modApp::WriteExecLog(logo);
        const QByteArray bytes = bytesOf(logo);
        // Without a logo the build goes on: a line is logged and the columns right of half keep
        // the template's layout.
        if (bytes.isEmpty()) {
            modApp::WriteExecLog(QStringLiteral("Err.Number = 53"));
        } else {
            TemplateStep([&] { g->SetCoveredCellsRowCol(1, half + 1, 4, n); });
            picture(g, 1, half + 1, bytes);
        }
    }
    const auto rs = GetRcsLsAdevSan();
    if (StopsOn(rs)) return;
    const int32_t sex = rs->GetFldAsLong(QStringLiteral("Sex"));
    const int32_t marca = rs->GetFldAsLong(QStringLiteral("marca"));
    PutCell(g, 7, 10, [&] { return BySex(sex, QStringLiteral("domnul"), QStringLiteral("doamna")); });
    PutCell(g, 7, 13, [&] { return rs->GetFldAsString(QStringLiteral("Nume")); });
    IdentityRows(g, rs);
    PutCell(g, 11, 13, [&] { return rs->GetFldAsString(QStringLiteral("DataUnit")); });

    People coInsured, children;
    if (!dependants(marca, QStringLiteral("InDecAsS = 1"), coInsured)) {
        // This exit does not pass through EndBuild, so the status text and the busy state are
        // cleared by hand; the second query does the same.
        wfZorvexInterface::SetTextLCD(QString());
        wfZorvexInterface::SetBusy(false);
        return;
    }
    // Age is measured in months at the first day of the next month, and 216 months are 18 years.
    // For May 2024 the limit day is 1 June 2024: a child born in May 2006 has reached 216 and is
    // left out, one born in July 2006 is still below it.
    const QString age = stravon::Dialect::MonthsBetween(*DBConn, QStringLiteral("DataNastere_PersIn"), nextMonthStart());
    if (!dependants(marca, QStringLiteral("PtDedPersSupli = 1 AND ") + age + QStringLiteral(" < 216"), children)) {
        wfZorvexInterface::SetTextLCD(QString());
        wfZorvexInterface::SetBusy(false);
        return;
    }
    // The first block's extra rows move the start of the second. Five co-insured persons and eight
    // children add 1 and 2: the children start on row 22, the purpose lands on 33 and the
    // signatures start on 34.
    int shift = block(g, kCoInsuredRow, kCoInsuredLines, coInsured);
    shift += block(g, kChildRow + shift, kChildLines, children);

    auto* serv = window.control<QLineEdit>(QStringLiteral("Tx_Serv"));
    const QString purpose = serv ? serv->text() : QString();
    PutCell(g, 30 + shift, 3, [&] {
        return purpose.isEmpty() ? QString()
                                 : QStringLiteral("Prezenta serveste sus-numit") +
                                       BySex(sex, QStringLiteral("ului"), QStringLiteral("ei")) + QStringLiteral(" la: ") +
                                       purpose;
    });

    // The signature area: four pairs of rows per side, the unused rows at the default height.
    const int top = 31 + shift;
    // Must come before the reads of AdevSemnaturi below, where index [side][1][k] is the role and
    // [side][0][k] the name under it.
    LoadAdevSemnaturi();
    // Each pair has a role row across the whole side, and below it a row split into name and
    // picture: columns 3 to 10 and 11 to 14 on the left, 16 to 24 and 25 to 27 on the right.
    for (int i = 0; i < 8; i += 2) {
        TemplateStep([&] {
            g->SetCoveredCellsRowCol(top + i, 3, top + i, 14);
            g->SetCoveredCellsRowCol(top + i, 16, top + i, 27);
            for (auto [c1, c2] : {std::pair{3, 10}, {11, 14}, {16, 24}, {25, 27}})
                g->SetCoveredCellsRowCol(top + i + 1, c1, top + i + 1, c2);
        });
    }
    // Height 0 also marks a row as not yet used, which the tests in the signer loop rely on.
    for (int r = top; r < top + 8; ++r) TemplateStep([&] { g->SetRowHeight(r, 0); });
    int placed = 0;
    for (int side = 0; side < 2; ++side) {
        const int col = side == 0 ? 3 : 16;
        const int pictureCol = side == 0 ? 11 : 25;
        // Restarts for each side and counts only filled roles, so gaps close up: roles at k = 0
        // and k = 2 take the first two pairs. The count in placed runs over both sides.
        int n = 0;
        for (int k = 0; k < 4; ++k) {
            const QString role = AdevSemnaturi[size_t(side)][1][size_t(k)];
            if (role.trimmed().isEmpty()) continue;
            const int r = top + 2 * n;
            TemplateStep([&] {
                if (g->GetRowHeight(r) == 0 || g->sheet().row(r).height == 0) g->SetRowHeight(r, 20);
                // Left and right signers share these rows. Only a height of 0 is raised, so a
                // right signer without a picture does not shrink a row that a left signature has
                // set to 60.
                if (g->sheet().row(r + 1).height == 0) g->SetRowHeight(r + 1, 20);
            });
            PutCell(g, r, col, [&] { return role; });
            PutCell(g, r + 1, col, [&] { return AdevSemnaturi[size_t(side)][0][size_t(k)]; });
            TemplateStep([&] { g->SetCellAlignment(0, 1, k == 3 ? r : r + 1, col, 0); });
            // The role itself names the picture file, with spaces turned into underscores:
            // "DIRECTOR GENERAL" looks for semnatura_DIRECTOR_GENERAL.bmp. A changed role text
            // therefore needs a file of the new name.
            QString file = role.trimmed();
            file.replace(QLatin1Char(' '), QLatin1Char('_'));
            const QString path = AntetPath(QStringLiteral("semnatura_") + file + QStringLiteral(".bmp"));
            modApp::WriteExecLog(path);
            const QByteArray bytes = bytesOf(path);
            if (bytes.isEmpty()) {
                modApp::WriteExecLog(QStringLiteral("Err.Number = 53"));
            } else {
                TemplateStep([&] { g->SetRowHeight(r + 1, 60); });
                picture(g, r + 1, pictureCol, bytes);
            }
            ++n;
            ++placed;
        }
    }
    // With no role filled on either side, one picture chosen by the user's account takes the left
    // side, over six rows of height 20. If that file is absent too, the area stays without
    // signature.
    if (placed == 0) {
        QString account;
        TemplateStep([&] { account = wfZorvexInterface::GetUserName().Account; });
        const QByteArray bytes = bytesOf(AntetPath(QStringLiteral("SemnaturaAS2016_") + account + QStringLiteral(".bmp")));
        if (!bytes.isEmpty()) {
            TemplateStep([&] { g->SetCoveredCellsRowCol(top, 3, top + 5, 14); });
            picture(g, top, 3, bytes);
            for (int r = top; r < top + 6; ++r) TemplateStep([&] { g->SetRowHeight(r, 20); });
        }
    }
    if (header) SetHeaderPictureIfUsable(g, headerFile, 1);
    TemplateStep([&] { g->SetHeaderText(1, 2, QString(), 8, false); });
    EndBuild(g);
}

void RegisterLsAdevCoasigurat() { RegisterBuilder(QStringLiteral("LsAdevCoasigurat"), LsAdevCoasigurat); }

namespace {
// The comma expression runs the registration while static objects are initialised and then yields
// true, so the builder is known by name without an explicit call.
const bool registered = (RegisterLsAdevCoasigurat(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
