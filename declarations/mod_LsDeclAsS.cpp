#include "declarations/mod_LsDeclAsS.h"

#include <QListWidget>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/frmC_LsDeclAsS.h"
#include "declarations/modDeclAsS.h"
#include "declarations/mod_LsDeclAsSCM.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"

namespace modDeclAsS {

declarations::frmC_LsDeclAsS* LsDeclForm = nullptr;

namespace {

QString text(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) {
    const corvalt::Value v = rs->Fields()->Item(QLatin1String(field))->Value();
    return v.isNull() || v.isEmpty() ? QString() : v.toText();
}

std::shared_ptr<stravon::DBRecordset> firstRow(const QString& sql) {
    auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof())
        throw corvalt::Error(4004, QStringLiteral("modDeclAsS"), QStringLiteral("Inregistrare invalida"));
    return rs;
}

}  // namespace

void SelLsDeclAsS(declarations::frmC_LsDeclAsS* window, int16_t aCod_CAsS) {
    LsDeclForm = window;
    const QListWidgetItem* item = window->list()->currentItem();
    const QString entry = item ? item->text() : QString();
    if (entry == QLatin1String("Anexa a - asigurati"))
        LsAx3a(aCod_CAsS);
    else if (entry == QLatin1String("Anexa b - coasigurati"))
        LsAx3b(aCod_CAsS);
    else if (entry == QLatin1String("Anexa c - angajator (detaliat)"))
        LsAx3c(255);
    else if (entry == QLatin1String("Anexa c - angajator (detaliu)"))
        LsAx3c(aCod_CAsS);
    else if (entry == QLatin1String("Anexa c - angajator (total)"))
        LsAx3cTot(aCod_CAsS);
    else if (entry == QLatin1String("Anexa 1 la contract"))
        LsAx1Contr(aCod_CAsS);
    else if (entry == QLatin1String("Anexa 2 la contract"))
        LsAx2Contr(aCod_CAsS);
    else if (entry == QLatin1String("Anexa d/i - intrari"))
        LsAx3d(aCod_CAsS, 1, AnnexDFilter(true));
    else if (entry == QLatin1String("Anexa d/e - iesiri"))
        LsAx3d(aCod_CAsS, 0, AnnexDFilter(false));
    else if (entry == QLatin1String("Anexa CMA1 - angajator") || entry == QLatin1String("Anexa CMA2 - angajati") ||
             entry == QLatin1String("Cerere restituire ")) {
        if (entry == QLatin1String("Anexa CMA1 - angajator"))
            LsAxCMA1(QString());
        else if (entry == QLatin1String("Anexa CMA2 - angajati"))
            LsAxCMA2(QString());
        else
            LsCerereRestituire(QString());
        // These printouts close the lists window once they return.
        LsDeclForm = nullptr;
        window->close();
        return;
    } else
        // An entry of no printout.
        wfCommon::MsgBoxEx(QStringLiteral("Neimplementat ..."), QString(), 64, QStringLiteral("Corvalt"), 0);
    LsDeclForm = nullptr;
}

QString GetDenUnitCMA1() {
    return text(firstRow(QStringLiteral("SELECT Den_Unit FROM p%1XAsCMA1").arg(Infix()) + MonthCondition()), "Den_Unit");
}

QString GetNumeRepLegal() {
    const auto rs = firstRow(QStringLiteral("SELECT NRep, PRep FROM p%1XAs3c").arg(Infix()) + MonthCondition() +
                             QStringLiteral(" AND Cod_CAsS=255"));
    return text(rs, "NRep").trimmed() + QLatin1Char(' ') + text(rs, "PRep").trimmed();
}

void SetDeclPageHeader(corvalt::print::TabulorGrid* grid, const QFont& font) {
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
    const QString right[4] = {
        QString(),
        QStringLiteral("la normele metodologice"),
        QStringLiteral("Data : ") + two(d) + QLatin1Char('/') + two(mo) + QLatin1Char('/') + QString::number(y) +
            QStringLiteral(" Ora : ") + two(h) + QLatin1Char(':') + two(mi) + QLatin1Char(':') + two(se),
        QStringLiteral("Pagina: $P/$N"),
    };
    for (int line = 1; line <= 4; ++line) grid->SetHeaderText(line, 1, left[line - 1], size, false);
    for (int line = 1; line <= 4; ++line) grid->SetHeaderText(line, 3, right[line - 1], size, false);
    QFont plain = font;
    plain.setBold(false);
    for (int line = 1; line <= 4; ++line) {
        grid->SetHeaderFooterFont(0, line, 1, plain);
        grid->SetHeaderText(line, 2, QString(), size, false);
        grid->SetHeaderFooterFont(0, line, 3, plain);
    }
    for (int line = 5; line <= 7; ++line)
        for (int part = 1; part <= 3; ++part) {
            grid->SetHeaderText(line, part, QString(), size, false);
            grid->SetHeaderFooterFont(0, line, part, plain);
        }
}

}  // namespace modDeclAsS
