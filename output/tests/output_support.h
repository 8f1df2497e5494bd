// What the output tests share: the shared fixture's working month (May 2024, unit
// 1, edition 255) with the month's catalogues of products, phases and rates, a
// second unit's catalogue of the same codes, employees with and without
// individual output (one above the vacant posts, one inactive), and output
// records of piece-work and time-work, one dated in the next month and one over
// midnight. The configuration values the output routines read are set per test
// and put back after it.
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "shell/Globals.h"
#include "shell/tests/ShellTestSupport.h"

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace corvalt::output::outputtest {

// A field's property by name (case-blind); empty when not set.
inline QString property(stravon::DBField& f, const char* name) {
    if (!f.hasProperties()) return QString();
    const auto props = f.Properties();
    for (int i = 0; i < props->Count(); ++i) {
        const auto p = props->Item(corvalt::Value(int32_t(i)));
        if (p->Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return p->Value().toText();
    }
    return QString();
}

// A list's columns as golden lines "name|caption|DisplayWidth|Alignment|FormatString|visible",
// the name in lower case (the engines spell computed names differently).
inline QStringList columns(const std::shared_ptr<stravon::DBRecordset>& rs) {
    QStringList out;
    for (const auto& f : *rs->Fields())
        out << QStringList{f->Name().toLower(), f->Caption(), property(*f, "DisplayWidth"), property(*f, "Alignment"),
                           f->FormatString(), f->Visible() ? QStringLiteral("1") : QStringLiteral("0")}
                   .join(QLatin1Char('|'));
    return out;
}

inline QStringList lines(std::initializer_list<const char*> l) {
    QStringList out;
    for (const char* s : l) out << QString::fromUtf8(s);
    return out;
}

// An outside ERP database file at `path` (SQLite), with its table of units of
// measure "buc", "kg" and "necunoscut" when asked.
inline void WriteErpFile(const QString& path, bool withUnits) {
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(QStringLiteral("Provider=SQLite;Data Source=") + path);
    conn->Execute(QStringLiteral("CREATE TABLE Alta (X TEXT)"));
    if (withUnits) {
        conn->Execute(QStringLiteral("CREATE TABLE UM (Denumire TEXT)"));
        conn->Execute(QStringLiteral("INSERT INTO UM (Denumire) VALUES ('buc'), ('kg'), ('necunoscut')"));
    }
    conn->CloseConnection();
}

// Employees of the fixture's month, with their pay rows.
inline constexpr int kPiece = 1;     // CuReal 1, piece-work and time-work rows, TarifOrar 12.5
inline constexpr int kMixed = 2;     // CuReal 2, 150 piece-work minutes, TarifOrar 10.25
inline constexpr int kNoOutput = 3;  // the fixture's VIP employee, CuReal 0, rows of his own
inline constexpr int kInactive = 5;  // InAct 1
inline constexpr int kIdle = 6;      // CuReal 1, no rows
inline constexpr int kVacant = 9001; // above GCf_Vacant (9000)
inline constexpr int kLeft = 4;      // no pay row in the month, an output row left behind

class OutputTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        saved_ = {GCf_InRon, GCf_CuSalVal, GCf_CursSch, GCf_MkTEch, GCf_Vacant, GCf_ModCReal};
        GCf_InRon = 1;
        GCf_CuSalVal = 0;
        GCf_CursSch = corvalt::Currency::parse(QStringLiteral("4.9"));
        GCf_MkTEch = 0;
        GCf_Vacant = corvalt::Value(int32_t(9000));
        GCf_ModCReal = corvalt::Value(int32_t(255));
        GCf_DenUnit = corvalt::Value(QStringLiteral("SC Exemplu Productie SRL"));
        catalogues();
        employees();
        records();
    }
    void TearDown() override {
        GCf_InRon = saved_.inRon;
        GCf_CuSalVal = saved_.cuSalVal;
        GCf_CursSch = saved_.cursSch;
        GCf_MkTEch = saved_.mkTEch;
        GCf_Vacant = saved_.vacant;
        GCf_ModCReal = saved_.modCReal;
        FixtureTest::TearDown();
    }

    static QString month(int unit = 1) {
        return QStringLiteral("%1, 2024, 5").arg(unit);
    }
    static void catalogues() {
        for (int unit : {1, 2}) {
            const QString deco = unit == 1 ? QStringLiteral("2.5") : QStringLiteral("99");
            exec(QStringLiteral("INSERT INTO pEProduse (Cod_Unit, Anul, Luna, Model, Den_Model) VALUES (%1, 'P1', "
                                "'Produs unu')")
                     .arg(month(unit)));
            exec(QStringLiteral("INSERT INTO pProduse (Cod_Unit, Anul, Luna, Model, Nr_Faza, Desc_Faza, Deco_Faza, "
                                "Buc_Norm, Timp_Norm, CentCost) VALUES (%1, 'P1', 1, 'Taiere', %2, 2, '01:00', '  C1')")
                     .arg(month(unit), deco));
            exec(QStringLiteral("INSERT INTO pTarife (Cod_Unit, Anul, Luna, Cod_Tarif, Den_Tarif, Tarif, CentCost, "
                                "Cont) VALUES (%1, 'T1', 'Montaj', %2, '  C9', '       601')")
                     .arg(month(unit), unit == 1 ? QStringLiteral("20") : QStringLiteral("77")));
        }
        exec(QStringLiteral("INSERT INTO pEProduse (Cod_Unit, Anul, Luna, Model, Den_Model) VALUES (%1, 'O''K', "
                            "'Cu apostrof')")
                 .arg(month()));
        exec(QStringLiteral("INSERT INTO pProduse (Cod_Unit, Anul, Luna, Model, Nr_Faza, Desc_Faza, Deco_Faza, "
                            "Buc_Norm, Timp_Norm, CentCost) VALUES (%1, 'P1', 2, 'Lipire', 0.123457, 7, '01:00', "
                            "'  C2'), (%1, 'O''K', 1, 'Unica', 1, 1, '00:10', '  C3')")
                 .arg(month()));
        // The archived month's catalogue of the same codes.
        exec(QStringLiteral("INSERT INTO pArhProduse (Cod_Unit, Anul, Luna, Model, Nr_Faza, Desc_Faza, Deco_Faza, "
                            "Buc_Norm, Timp_Norm, CentCost) VALUES (1, 2024, 4, 'P1', 1, 'Taiere', 3, 2, '01:00', "
                            "'  C1')"));
    }
    static void employee(int marca, const char* name, int cuReal, const char* rate, int inAct = 0, int place = 1) {
        if (marca > 3) {
            exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM) VALUES (%1, %2, %3)")
                     .arg(month())
                     .arg(marca)
                     .arg(place));
            exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca) VALUES (%1, %2)")
                     .arg(month())
                     .arg(marca));
        }
        exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='%1', TarifOrar=%2, InAct=%3, SalBaza=%4 WHERE Marca=%5")
                 .arg(QLatin1String(name), QLatin1String(rate))
                 .arg(inAct)
                 .arg(1000 * marca)
                 .arg(marca));
        exec(QStringLiteral("UPDATE pExtensii SET CuReal=%1 WHERE Marca=%2").arg(cuReal).arg(marca));
    }
    static void employees() {
        employee(kPiece, "Popescu Ion", 1, "12.5");
        employee(kMixed, "Ionescu Ana", 2, "10.25");
        employee(kNoOutput, "Vasile Dan", 0, "15");
        employee(kInactive, "Inactiv Radu", 1, "9", 1);
        employee(kIdle, "Marin Elena", 1, "11");
        employee(kVacant, "Post vacant", 1, "0");
    }
    // One output record; a piece-work row names a phase, a time-work row a rate.
    static void record(int marca, const char* data, int h1, int m1, int h2, int m2, const char* model, int faza,
                       const char* tarif, double pieces, const char* oper = "operator", int unit = 1) {
        const QString modelSql = model ? QStringLiteral("'%1'").arg(QLatin1String(model)) : QStringLiteral("NULL");
        const QString fazaSql = model ? QString::number(faza) : QStringLiteral("NULL");
        const QString tarifSql = tarif ? QStringLiteral("'%1'").arg(QLatin1String(tarif)) : QStringLiteral("NULL");
        exec(QStringLiteral("INSERT INTO pRealizat (Cod_Unit, Anul, Luna, Marca, Model, Nr_Faza, Cod_Tarif, Data, "
                            "Ora_Start, Min_Start, Ora_Stop, Min_Stop, Buc_Faza, Oper) VALUES (%1, 2024, 5, %2, %3, "
                            "%4, %5, '%6', %7, %8, %9, %10, %11, '%12')")
                 .arg(unit)
                 .arg(marca)
                 .arg(modelSql, fazaSql, tarifSql, QLatin1String(data))
                 .arg(h1)
                 .arg(m1)
                 .arg(h2)
                 .arg(m2)
                 .arg(pieces)
                 .arg(QLatin1String(oper)));
    }
    static void records() {
        record(kPiece, "2024-05-02", 7, 5, 9, 35, "P1", 1, nullptr, 3);
        record(kPiece, "2024-05-03", 22, 30, 1, 15, "P1", 2, nullptr, 10, "maistru");
        record(kPiece, "2024-06-01", 8, 0, 9, 0, "P1", 1, nullptr, 1);
        record(kPiece, "2024-05-06", 8, 0, 16, 30, nullptr, 0, "T1", 0);
        record(kMixed, "2024-05-07", 8, 0, 10, 30, "P1", 1, nullptr, 4);
        record(kMixed, "2024-05-07", 20, 0, 23, 0, nullptr, 0, "T1", 0);
        record(kNoOutput, "2024-05-08", 8, 0, 9, 0, "P1", 1, nullptr, 1);
        record(kNoOutput, "2024-06-03", 8, 0, 9, 0, "P1", 1, nullptr, 1);
        record(kLeft, "2024-05-09", 8, 0, 9, 0, "P1", 1, nullptr, 1);
        // A second unit's record of the same employee number and codes.
        record(kPiece, "2024-05-02", 8, 0, 9, 0, "P1", 1, nullptr, 1, "operator", 2);
    }

    // The rows of a query as "a|b|c" lines.
    static QStringList rows(const QString& sql) {
        QStringList out;
        auto rs = DBConn->Execute(sql);
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->Fields()->Count(); ++i) cells << rs->Fields()->Item(corvalt::Value(int32_t(i)))->Value().toInvariantString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

private:
    struct Saved {
        int16_t inRon;
        int16_t cuSalVal;
        corvalt::Currency cursSch;
        int16_t mkTEch;
        corvalt::Value vacant;
        corvalt::Value modCReal;
    } saved_{};
};

}  // namespace corvalt::output::outputtest
