// What the staff list tests share: the hospital's month with the staff additions
// (a delegated employee, an activity per commission; golden/DERIVATION.md), and
// an edition's control made directly and initialised as the client-list window
// initialises it.
#pragma once

#include "plugins/lists/staff/StaffListPart.h"
#include "plugins/lists/tests/hospital_support.h"

namespace corvalt::plugins::stafftest {

using corvalt::Value;
using hospitaltest::Capture;
using hospitaltest::exec;
using hospitaltest::Shown;
using quillarstaff::EditionKind;

// Employee 106, delegated elsewhere (Deleg 1), in commission 1 and work place 1;
// two activities: 1 "Spital" for commission 1, 2 "Ambulatoriu" for commission 2.
inline void StaffMonth(stravon::DBConnection& conn) {
    hospitaltest::HospitalMonth(conn);
    exec(conn, QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=1 AND Marca=106"));
    exec(conn, QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP) VALUES (1, 106, 'Fratila', "
                              "'Sorin', '1800101000106')"));
    exec(conn, QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Cod_LocM, Cod_Func, TipAnga, "
                              "TipContr, Retea, VIP, Ore_Zi, Ore_Normat, Norma, Grupa, Salar, SalBaza) VALUES (1, 2024, 5, "
                              "106, 'Fratila Sorin', 1, 10, 0, 0, '1', 0, 8, 168, 1.00, 2, 2000.00, 1800.00)"));
    exec(conn, QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, CoSF, Cod_Acti, TrProf, Grad, Clasa, "
                              "Gradatia, SalBz0, Pr_Sp0, Sum_Sp0, Sum_Sp1, Sum_Sp2, Deleg) VALUES (1, 2024, 5, 106, 1, 1, "
                              "'S', 'II', 'A', '3', 1800.00, 0, 0, 0, 0, 1)"));
    exec(conn, QStringLiteral("UPDATE pExtensii SET Cod_Acti=2 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND CoSF=2"));
    exec(conn, QStringLiteral("DELETE FROM pActivitati WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    exec(conn, QStringLiteral("INSERT INTO pActivitati (Cod_Unit, Anul, Luna, Cod_Acti, Den_Acti) VALUES (1, 2024, 5, 1, "
                              "'Spital')"));
    exec(conn, QStringLiteral("INSERT INTO pActivitati (Cod_Unit, Anul, Luna, Cod_Acti, Den_Acti) VALUES (1, 2024, 5, 2, "
                              "'Ambulatoriu')"));
}

inline void DropDelegated(stravon::DBConnection& conn) {
    for (const char* t : {"pCorvalt", "pExtensii"})
        exec(conn, QStringLiteral("DELETE FROM %1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=106")
                       .arg(QLatin1String(t)));
}

// One edition's control on the list database with the staff month.
class StaffTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        conn = lists::liststesting::CreateListDatabase();
        StaffMonth(*conn);
        ws = std::make_unique<TestWorkspace>(conn);
        vars.hospital();
        corvalt::plugins::listcore::Library().clear();
    }
    void TearDown() override {
        part.reset();
        corvalt::plugins::listcore::frmC_Tabulor::Release();
        corvalt::plugins::listcore::Library().clear();
        ws.reset();
        conn.reset();
        HostTest::TearDown();
    }
    // Makes the edition's control and initialises it for May 2024.
    bool make(EditionKind kind, int16_t year = 2024, int16_t month = 5, bool archived = false) {
        part.reset();
        part = std::make_unique<quillarstaff::ListPart>(nullptr, kind);
        part->setAttribute(Qt::WA_DontShowOnScreen);
        corvalt::host::IWrkSpace* w = ws.get();
        corvalt::host::ZorvexWorkSpace* z = nullptr;
        Value unit(int32_t(1));
        corvalt::host::IHostVars* h = &vars;
        return part->Init(w, z, unit, archived, year, month, h);
    }
    void levels(bool person, bool place, bool commission, bool total) {
        const bool on[4] = {person, place, commission, total};
        for (int i = 0; i < 4; ++i) part->x_Niv[size_t(i)]->setChecked(on[i]);
    }
    // Prints the staff list on k rows (2, 3, 4) or, with 0, the statement by activity.
    Shown print(int k, bool withPdf = false) {
        return Capture(
            [this, k] {
                if (k == 2) part->LsStatFunctii2rd(-1);
                if (k == 3) part->LsStatFunctii3rd(-1);
                if (k == 4) part->LsStatFunctii4rd(-1);
                if (k == 0) part->LsStPlActi(-1);
            },
            withPdf, [this](Shown&) {
                if (auto* g = hospitaltest::LibraryGrid()) landscape.push_back(g->pageSetup().landscape);
            });
    }

    std::shared_ptr<stravon::DBConnection> conn;
    std::unique_ptr<TestWorkspace> ws;
    hospitaltest::MapHostVars vars;
    std::unique_ptr<quillarstaff::ListPart> part;
    corvalt::codes::testing::ProgramBoxes boxes;
    // Per preview: the page was landscape.
    std::vector<bool> landscape;
};

}  // namespace corvalt::plugins::stafftest
