// The grid pay slips window: its selection over the stand-in list window, the
// slips of models 11, 252 and 253 in the sheet, and their PDF through the engine.
#include <gtest/gtest.h>

#include <QTimer>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "slips/frmC_Flut.h"
#include "slips/tests/slips_support.h"

using slips::frmC_Flut;

namespace {

class GridSlips : public slipstest::SlipsTest {
protected:
    // A window on the stand-in list, its preview closed as it opens.
    std::unique_ptr<frmC_Flut> window() {
        auto w = std::make_unique<frmC_Flut>();
        QObject::connect(w->Tabulor1(), &corvalt::print::TabulorGrid::previewOpened, w.get(),
                         [this](corvalt::print::PreviewDialog* p) {
                             ++previews;
                             QTimer::singleShot(0, p, [p] { p->reject(); });
                         });
        return w;
    }
    // The employee numbers the model's statement selects, in order.
    std::vector<int> selected(int tip, int cuRest = 0, int cuEmail = 0, int faraEmail = 0) {
        auto w = window();
        w->frmParent = &list;
        w->iTip = int16_t(tip);
        w->iCuRestDePlata = int16_t(cuRest);
        auto rs = w->GetRcsFlut(int16_t(cuEmail), int16_t(faraEmail));
        std::vector<int> out;
        while (rs && !rs->Eof()) {
            out.push_back(rs->Fields()->Item(QStringLiteral("marca"))->Value().toInt32());
            rs->MoveNext();
        }
        return out;
    }

    // The model's rows, in employee-number order.
    std::shared_ptr<stravon::DBRecordset> rowsInNumberOrder(int tip) {
        list.choose(QStringLiteral("x_Ord"), 2);
        auto w = window();
        w->frmParent = &list;
        w->iTip = int16_t(tip);
        return w->GetRcsFlut(0, 0);
    }

    slipstest::StandInList list;
    int previews = 0;
};



TEST_F(GridSlips, BothMailBoxesTickedSelectNobodyAndShowNothing) {
    exec(QStringLiteral("UPDATE pPerson SET Adr_eMail='a@b.ro' WHERE Marca=1"));
    for (int tip : {11, 252}) {
        auto w = window();
        host.clear();
        EXPECT_FALSE(w->Init(&list, int16_t(tip), 0, 1, 1)) << tip;
        // Only the status text (on the host's line) tells it: no box.
        EXPECT_TRUE(boxes.texts.isEmpty());
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(previews, 0);
}

TEST_F(GridSlips, TheMailConditionsExcludeAnEmployeeWithoutAPersonalRow) {
    exec(QStringLiteral("UPDATE pPerson SET Adr_eMail='a@b.ro' WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pPerson SET Adr_eMail='' WHERE Marca=3"));
    exec(QStringLiteral("DELETE FROM pPerson WHERE Marca=2"));
    list.choose(QStringLiteral("x_Ord"), 2);
    for (int tip : {11, 252}) {
        EXPECT_EQ(selected(tip), (std::vector<int>{1, 3, 2})) << tip;
        EXPECT_EQ(selected(tip, 0, 1, 0), std::vector<int>{1}) << tip;
        EXPECT_EQ(selected(tip, 0, 0, 1), std::vector<int>{3}) << tip;
    }
}

TEST_F(GridSlips, TheListWindowsFiltersBecomeConditions) {
    struct Case {
        const char* box;
        const char* text;
        const char* piece;
    };
    const Case cases[] = {
        {"DBtx_Acti", "0", " AND Ex.Cod_Acti=0"},
        {"DBtx_Acti", "12 Productie", " AND Ex.Cod_Acti=12"},
        {"DBtx_Acti", "", ""},
        {"DBtx_CoSF", "3", " AND Ex.CoSF=3"},
        {"DBtx_LocM", "0", ""},
        {"DBtx_LocM", "2", " AND CORV.Cod_LocM=2"},
        {"DBtx_Marca", "1, 3,x", " AND CORV.Marca in (1,3,0)"},
        {"DBtx_Maistru", " O'Brien ", " AND IDMaistru = 'O''Brien'"},
    };
    auto w = window();
    w->frmParent = &list;
    for (const Case& c : cases) {
        for (const char* b : {"DBtx_Acti", "DBtx_CoSF", "DBtx_LocM", "DBtx_Marca", "DBtx_Maistru"})
            list.setText(QLatin1String(b), QString());
        list.setText(QLatin1String(c.box), QLatin1String(c.text));
        EXPECT_EQ(w->GetExtraWhere(), QLatin1String(c.piece)) << c.box << " " << c.text;
    }
    // Activity and commission together, activity first; an empty activity keeps its tick.
    list.setText(QStringLiteral("DBtx_Acti"), QStringLiteral("4"));
    list.setText(QStringLiteral("DBtx_CoSF"), QStringLiteral("7"));
    list.setText(QStringLiteral("DBtx_Maistru"), QString());
    EXPECT_EQ(w->GetExtraWhere(), QStringLiteral(" AND Ex.Cod_Acti=4 AND Ex.CoSF=7"));
    list.setText(QStringLiteral("DBtx_Acti"), QString());
    list.controls().SetValue(QStringLiteral("ck_FiltActi"), corvalt::Value(int32_t(1)));
    w->GetExtraWhere();
    EXPECT_TRUE(list.ticked(QStringLiteral("ck_FiltActi")));
    EXPECT_FALSE(list.ticked(QStringLiteral("ck_FiltMaistru")));
    EXPECT_FALSE(list.ticked(QStringLiteral("ck_FiltMarca")));
}

TEST_F(GridSlips, TheActivityTextZeroFiltersOnActivityZero) {
    exec(QStringLiteral("UPDATE pExtensii SET Cod_Acti=5 WHERE Marca=2"));
    exec(QStringLiteral("UPDATE pExtensii SET Cod_Acti=0 WHERE Marca<>2"));
    list.choose(QStringLiteral("x_Ord"), 2);
    list.setText(QStringLiteral("DBtx_Acti"), QStringLiteral("0"));
    EXPECT_EQ(selected(11), (std::vector<int>{1, 3}));
    list.setText(QStringLiteral("DBtx_Acti"), QStringLiteral("5"));
    EXPECT_EQ(selected(252), (std::vector<int>{2}));
}

TEST_F(GridSlips, TheOrderIsTheLastOfTheFirstSevenOptionsSet) {
    const QString first = QStringLiteral(" ORDER BY CORV.Cod_LocM, CORV.Cod_Func, Nume_Pren, CORV.Marca ");
    const std::pair<int, QString> cases[] = {
        {0, first},
        {1, QStringLiteral(" ORDER BY lm.Den_LocM, Nume_Pren, CORV.Cod_Func, CORV.Marca ")},
        {3, QStringLiteral(" ORDER BY CORV.Cod_LocM, CNP, CORV.Cod_Func, Nume_Pren ")},
        {6, QStringLiteral(" ORDER BY IDMaistru, CORV.Marca, CORV.Cod_Func, Nume_Pren ")},
        {7, first}, {8, first}, {9, first}, {10, first},
    };
    auto w = window();
    w->frmParent = &list;
    for (const auto& [i, expected] : cases) {
        list.choose(QStringLiteral("x_Ord"), i);
        EXPECT_EQ(w->GetOrderBy(), expected) << i;
    }
    // Every order runs on both statements.
    for (int i = 0; i <= 6; ++i) {
        list.choose(QStringLiteral("x_Ord"), i);
        EXPECT_EQ(selected(11).size(), 3u) << i;
        EXPECT_EQ(selected(252).size(), 3u) << i;
    }
}

TEST_F(GridSlips, TheCutOffIsTheMonthsLastDay) {
    const std::pair<int, const char*> cases[] = {
        {12, "'2024-12-31'"}, {2, "'2024-02-29'"}, {4, "'2024-04-30'"}, {5, "'2024-05-31'"}};
    auto w = window();
    w->frmParent = &list;
    w->iTip = 252;
    for (const auto& [month, day] : cases) {
        GCf_L_s = int16_t(month);
        EXPECT_TRUE(w->FlutSql(0, 0).contains(QLatin1String(day))) << month;
    }
}

TEST_F(GridSlips, ARestrictedUserGetsOnlyHisWorkPlacesSlips) {
    GCf_AccLimLM = 1;
    AccesLM = false;
    CurrentUser = UserRecord{corvalt::fixture::kQuotedUser, QString(), QString(), QString()};
    for (int tip : {11, 252}) {
        EXPECT_EQ(selected(tip), std::vector<int>{corvalt::fixture::kMarcaIonescu}) << tip;
        enterArchive();
        EXPECT_EQ(selected(tip), std::vector<int>{corvalt::fixture::kMarcaIonescu}) << tip;
        leaveArchive();
    }
}

TEST_F(GridSlips, AUserWithoutTheVipRightGetsNoVipSlip) {
    list.choose(QStringLiteral("x_Ord"), 2);
    GCf_AccLimVIP = 1;
    AccesVIP = false;
    for (int tip : {11, 252}) EXPECT_EQ(selected(tip), (std::vector<int>{1, 2})) << tip;
    AccesVIP = true;
    for (int tip : {11, 252}) EXPECT_EQ(selected(tip), (std::vector<int>{1, 3, 2})) << tip;
}

TEST_F(GridSlips, TheRestToPayBoxFiltersModel11OnlyAndEmployee99999IsAlwaysListed) {
    list.choose(QStringLiteral("x_Ord"), 2);
    exec(QStringLiteral("UPDATE pCorvalt SET RestPlata=0 WHERE Marca=2"));
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Nume_Pren, RestPlata) "
                        "VALUES (1, 2024, 5, 99999, 1, 'Total', 0)"));
    exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, 99999)"));
    GCf_Vacant = corvalt::Value(int32_t(0));
    EXPECT_EQ(selected(11, 0), (std::vector<int>{1, 3, 99999, 2}));
    EXPECT_EQ(selected(11, 1), (std::vector<int>{1, 3}));
    for (int rest : {0, 1}) {
        EXPECT_EQ(selected(252, rest), (std::vector<int>{1, 3, 99999})) << rest;
        EXPECT_EQ(selected(253, rest), (std::vector<int>{1, 3, 99999})) << rest;
    }
}

// The dependants younger than 216 months on the month's last day (31.05.2024): born in
// May 2006 (216 months) they count, in April 2006 (217) they do not; the day is ignored.
TEST_F(GridSlips, DependantsCountUpTo216MonthsBeforeTheMonthsLastDay) {
    const char* const born[] = {"2006-05-31", "2006-05-01", "2006-04-30", "2010-01-15"};
    for (const char* b : born)
        exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, DataNastere_PersIn) "
                            "VALUES (1, 2024, 5, 1, 'Copil', '%1')")
                 .arg(QLatin1String(b)));
    auto rs = rowsInNumberOrder(252);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("nrcopiiminori"))->Value().toInt32(), 3);
}

// The leave days left: the year's days by kind less those taken and paid out.
TEST_F(GridSlips, TheLeaveLeftIsTheYearsDaysLessTakenAndPaidOut) {
    exec(QStringLiteral("UPDATE pCorvalt SET ZCon_Ntot=21, ZCon_Stot=3, ZCon_S2tot=1, ZCon_Rtot=4, ZCon_Ctot=2, "
                        "ZCon_Etot=10 WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pExtensii SET ZCompCoAnt=5, ZCompConc=2 WHERE Marca=1"));
    auto rs = rowsInNumberOrder(252);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("coramas"))->Value().toDouble(), 21 + 3 + 1 + 4 + 2 - 10 - 5 - 2);
    rs->MoveNext();
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("coramas"))->Value().toDouble(), 0);
}

TEST_F(GridSlips, AStatementErrorIsLoggedAndShownAndNothingOpens) {
    exec(QStringLiteral("ALTER TABLE pExtensii RENAME TO pExtensiiLipsa"));
    auto w = window();
    EXPECT_FALSE(w->Init(&list, 11, 0, 0, 0));
    exec(QStringLiteral("ALTER TABLE pExtensiiLipsa RENAME TO pExtensii"));
    EXPECT_TRUE(host.logged(3, QStringLiteral("Eroare la obtinerea recordset-ului - Ofrm_Flut::GetRcsFlut")));
    EXPECT_TRUE(host.logged(3, QStringLiteral("Eroare la initializarea Ofrm_Flut::Init")));
    EXPECT_TRUE(boxes.texts.join(QLatin1Char('\n')).contains(QStringLiteral("Eroare la initializarea Ofrm_Flut")))
        << boxes.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(previews, 0);
}

}  // namespace
