// What the suites of a work place's month script share: the fixture's working month
// (unit 1, May 2024) with work place 1 holding employees 1 and 3 and work place 2
// employee 2, the message boxes recorded and answered, the file dialog answering a
// path set by the test, and every value of the work place's rows in the seven tables.
#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>

#include "month/WorkPlaceScript.h"
#include "month/modArhivare.h"
#include "month/modImpEx.h"
#include "month/tests/month_support.h"

namespace corvalt::month::monthtest {

class ImpExTest : public MonthTest {
protected:
    QTemporaryDir dir;
    std::vector<std::pair<QString, QString>> boxes;  // text, detail
    int answer = 6;
    QString chosen;  // what the file dialog gives

    void SetUp() override {
        MonthTest::SetUp();
        closingMonth();
        Ensure(ScriptTables());
        RefreshCatalogue();
        exec(QStringLiteral("UPDATE pPerson SET Nume='D''Amico', Prenume='Ana' WHERE Marca=1"));
        exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='D''Amico Ana', Brut=1234.5, Cod_Func=NULL WHERE Marca=1"));
        exec(QStringLiteral("UPDATE pExtensii SET TrProfDin='2020-02-03', LeiNoapte=-0.25 WHERE Marca=3"));
        exec(QStringLiteral("UPDATE pDatorii SET Tip_Dato=2, Tot_Dato=500, Doc_Dato='d1' WHERE IdDato=11"));
        modArhivare::SetMessageBox([this](const QString& m, const QString& d, int32_t, const QString&) {
            boxes.emplace_back(m, d);
            return int16_t(answer);
        });
        modImpEx::SetFileChooser([this](bool, const QString&, const QString&, const QString&) { return chosen; });
        host.clear();
    }
    void TearDown() override {
        modArhivare::SetMessageBox({});
        modImpEx::SetFileChooser({});
        MonthTest::TearDown();
    }

    QString file() const { return dir.filePath(QStringLiteral("CORV202405LM00001.SQL")); }
    QStringList lines() const {
        QFile f(file());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return WorkPlaceScript::FileLines(f.readAll());
    }
    void rewrite(const QStringList& l) const {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(WorkPlaceScript::FileBytes(l));
    }
    bool boxed(const QString& text) const {
        for (const auto& b : boxes)
            if (b.first.contains(text)) return true;
        return false;
    }

    // Every value of the work place's rows in the seven tables, in key order.
    static QString state() {
        QStringList out;
        for (const WorkPlaceScript::ScriptSection& s : WorkPlaceScript::Sections()) {
            const QStringList cols = WorkPlaceScript::SectionColumns(s);
            const QString where = s.table == QLatin1String("pPerson")
                                      ? QStringLiteral(" WHERE Cod_Unit=1")
                                      : QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
            auto rs = DBConn->Execute(QStringLiteral("SELECT ") + cols.join(QLatin1Char(',')) + QStringLiteral(" FROM ") +
                                      s.table + where + QStringLiteral(" ORDER BY ") + cols.join(QLatin1Char(',')));
            for (; rs && !rs->Eof(); rs->MoveNext()) {
                QStringList row{s.table};
                for (const QString& c : cols) {
                    const corvalt::Value v = rs->Fields()->Item(c)->Value();
                    row << (v.isNull() ? QString() : v.toInvariantString());
                }
                out << row.join(QLatin1Char('|'));
            }
        }
        return out.join(QLatin1Char('\n'));
    }
    static int payRows(int marca) {
        return count(QStringLiteral("pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=%1").arg(marca));
    }
};

}  // namespace corvalt::month::monthtest
