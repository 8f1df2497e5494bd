#include "lists/certificates/LsAdevSomajTehnic.h"

#include "lists/certificates/LsAdevSal.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/certificates/TemplateCertificate.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/modApp.h"

namespace corvalt::lists::mod_LsAdev {

void LsAdevSomajTehnic(AdevWindow& window, const BuilderCall& call) {
    corvalt::print::TabulorGrid* g = BeginBuild(QStringLiteral("Tabulor7"));
    if (!g || !ReloadTemplate(g, QStringLiteral("AnexaSomajTehnic"))) return;
    const QString date = WindowDate(window);
    const QString decision = WindowText(window, QStringLiteral("DBtx_NrDecizie")).trimmed();
    const QString decisionDate = WindowDate(window, QStringLiteral("TxDt_DataDecizie"));
    PutCell(g, 2, 5, [&] {
        if (call.nrAdev >= 1) return QString::number(call.nrAdev);
        const auto pers = window.Employees();
        return pers && !pers->Eof() && !pers->Bof() ? pers->GetFldAsString(QStringLiteral("Marca")) : QString();
    });
    PutCell(g, 2, 7, [&] { return date; });
    PutCell(g, 5, 5, [&] { return decision; });
    PutCell(g, 5, 7, [&] { return decisionDate; });
    PutCell(g, 13, 5, [&] { return WindowDate(window, QStringLiteral("TxDt_DeLaDecizie")); });
    PutCell(g, 13, 7, [&] { return WindowDate(window, QStringLiteral("TxDt_PanaLaDecizie")); });
    PutCell(g, 21, 8, [&] { return decision; });
    PutCell(g, 21, 10, [&] { return decisionDate; });
    PutCell(g, 22, 3, [&] { return date; });
    PutCell(g, 25, 8, [&] { return date; });

    const auto unit = UnitRows(11);
    if (!unit) return;
    for (; !unit->Eof(); unit->MoveNext()) {
        auto text = [&](const char* f) { return unit->GetFldAsString(QLatin1String(f)); };
        PutCell(g, 7, 4, [&] { return text("denunit"); });
        PutCell(g, 8, 4, [&] {
            return text("adrjud") + QStringLiteral(" Loc. ") + text("adrloc") + QStringLiteral(" ") +
                   StreetText(text("adrstr")) + QStringLiteral(", NR. ") + text("adrnr");
        });
        PutCell(g, 9, 7, [&] {
            const corvalt::Value ra = unit->Fields()->Item(QStringLiteral("ra"))->Value();
            return BlankValue(ra) || ra.toText().trimmed() == QLatin1String("0") ? QString() : text("reg");
        });
        PutCell(g, 9, 11, [&] { return text("codfiscal"); });
    }
    const auto rs = GetRcsLsAdevSan();
    if (StopsOn(rs)) return;
    PutCell(g, 15, 6, [&] {
        return BySex(rs->GetFldAsLong(QStringLiteral("Sex")), QStringLiteral("al domnului"), QStringLiteral("a doamnei"));
    });
    PutCell(g, 15, 8, [&] { return rs->GetFldAsString(QStringLiteral("Nume")); });
    PutCell(g, 16, 4, [&] {
        return rs->GetFldAsString(QStringLiteral("Adr_Jud")) + QStringLiteral(" Loc. ") + TrimmedField(rs, "Adr_Loc") +
               QStringLiteral(" str. ") + TrimmedField(rs, "Adr_Str") + QStringLiteral(" nr. ") +
               TrimmedField(rs, "Adr_Nr") + QStringLiteral(" bl. ") + TrimmedField(rs, "Adr_Bloc");
    });
    PutCell(g, 17, 3, [&] { return rs->GetFldAsString(QStringLiteral("CNP")); });
    PutCell(g, 17, 6, [&] { return rs->GetFldAsString(QStringLiteral("marca")); });

    LoadAdevSemnaturi();
    int k = 0;
    for (int e = 0; e < 4; ++e) {
        const QString role = AdevSemnaturi[0][1][size_t(e)];
        if (role.trimmed().isEmpty()) continue;
        PutCell(g, 25 + 2 * k, 2, [&] { return role; });
        PutCell(g, 26 + 2 * k, 2, [&] { return AdevSemnaturi[0][0][size_t(e)]; });
        PutCell(g, 10, 5, [] { return AdevSemnaturi[0][0][0]; });
        PutCell(g, 10, 10, [] { return AdevSemnaturi[0][1][0]; });
        ++k;
    }
    EndBuild(g);
}

void RegisterLsAdevSomajTehnic() { RegisterBuilder(QStringLiteral("LsAdevSomajTehnic"), LsAdevSomajTehnic); }

namespace {
const bool registered = (RegisterLsAdevSomajTehnic(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
