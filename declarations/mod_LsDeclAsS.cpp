/*
 * Supplies what the declaration printouts have in common: the pointer to the lists window, the
 * page header and two names read from the month's tables. Both name getters take their row through
 * firstRow(), which raises when there is none, and their fields through text(), which makes a null
 * an empty string. SetDeclPageHeader() reads the employer's name before it touches the grid, so a
 * month without that record raises with the header unchanged. A printout sets its own titles after
 * that call, which blanks their places.
 */
#include "declarations/mod_LsDeclAsS.h"

#include <QListWidget>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/modDeclAsS.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"

namespace corvalt::declarations {

namespace modDeclAsS {

AsSListWindow* LsDeclForm = nullptr;

namespace {

QString text(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) {
    const corvalt::Value v = rs->Fields()->Item(QLatin1String(field))->Value();
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

// The recordset comes back standing on its first row, which is what text() reads.
std::shared_ptr<stravon::DBRecordset> firstRow(const QString& sql) {
    auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof())
        throw corvalt::Error(4004, QStringLiteral("modDeclAsS"), QStringLiteral("Inregistrare invalida"));
    return rs;
}

}  // namespace

QString GetDenUnitCMA1() {
    return text(firstRow(QStringLiteral("SELECT Den_Unit FROM p%1XAsCMA1").arg(Infix()) + MonthCondition()), "Den_Unit");
}

QString GetNumeRepLegal() {
    const auto rs = firstRow(QStringLiteral("SELECT NRep, PRep FROM p%1XAs3c").arg(Infix()) + MonthCondition() +
                             QStringLiteral(" AND Cod_CAsS=255"));
    return text(rs, "NRep").trimmed() + QLatin1Char(' ') + text(rs, "PRep").trimmed();
}

void SetDeclPageHeader(corvalt::print::TabulorGrid* grid, const QFont& font) {
    // Halves go up: a 9.5 point font gives headers of size 10.
    const int size = int(modGenerals::RoundHalfUp(corvalt::Value(font.pointSizeF()), 0));
    // The workstation's clock, the program's one local clock.
    const corvalt::Date now = corvalt::Date::now();
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    now.ymd(y, mo, d);
    now.hms(h, mi, se);
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const QString left[4] = {
        QStringLiteral("DENUMIRE ANGAJATOR : ") + GetDenUnitCMA1().trimmed(),
        QStringLiteral("Cod fiscal (CUI) / CNP angajator (persoana fizica) : ") + GCf_CodFiscal,
        QStringLiteral("Nr. de inregistrare in Registrul Comertului : ") + GCf_RC.toText(),
        QString(),
    };
    // The page line goes to the grid as it stands; nothing is put in place of $P and $N here.
    const QString right[4] = {
        QString(),
        QStringLiteral("la normele metodologice"),
        QStringLiteral("Data : ") + two(d) + QLatin1Char('/') + two(mo) + QLatin1Char('/') + QString::number(y) +
            QStringLiteral(" Ora : ") + two(h) + QLatin1Char(':') + two(mi) + QLatin1Char(':') + two(se),
        QStringLiteral("Pagina: $P/$N"),
    };
    // Header lines count from 1 and the arrays from 0, hence line - 1.
    for (int line = 1; line <= 4; ++line) grid->SetHeaderText(line, 1, left[line - 1], size, false);
    for (int line = 1; line <= 4; ++line) grid->SetHeaderText(line, 3, right[line - 1], size, false);
    QFont plain = font;
    plain.setBold(false);
    for (int line = 1; line <= 4; ++line) {
        grid->SetHeaderFooterFont(0, line, 1, plain);
        grid->SetHeaderText(line, 2, QString(), size, false);
        grid->SetHeaderFooterFont(0, line, 3, plain);
    }
    // These lines hold each printout's own titles, so emptying them removes what an earlier
    // listing left in the same grid.
    for (int line = 5; line <= 7; ++line)
        for (int part = 1; part <= 3; ++part) {
            grid->SetHeaderText(line, part, QString(), size, false);
            grid->SetHeaderFooterFont(0, line, part, plain);
        }
}

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
