// Shared support of the bound-control tests: a small employee table on a fresh
// database of the engine the run chooses, opened as a recordset, a window to
// hold the controls, and the regional setting with "." decimals.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/Regional.h"
#include "platform/widgets/testing/WidgetTesting.h"

namespace fernholt::boundtest {

using corvalt::Value;

// "." as decimal and "/" as date separator while it lives.
class RegionalScope {
public:
    RegionalScope() : saved_(corvalt::Regional::current()) {
        corvalt::Regional r = corvalt::Regional::english();
        r.dateSeparator = QLatin1Char('/');
        corvalt::Regional::setCurrent(r);
    }
    ~RegionalScope() { corvalt::Regional::setCurrent(saved_); }

private:
    corvalt::Regional saved_;
};

// Employees 1 to 3; the third has Null in every column but the key and the name.
inline std::shared_ptr<stravon::DBConnection> openStaffDatabase() {
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(stravon::testing::testConnectionString());
    conn->Execute(QStringLiteral(
        "CREATE TABLE Angajati (Marca INTEGER PRIMARY KEY, Nume VARCHAR(40) NOT NULL, Salar NUMERIC(18,4), "
        "Activ INTEGER, Cod_Functie INTEGER, Obs VARCHAR(200))"));
    conn->Execute(QStringLiteral(
        "INSERT INTO Angajati (Marca, Nume, Salar, Activ, Cod_Functie, Obs) VALUES "
        "(1, 'Popescu Ion', 1500.5, 1, 10, NULL), (2, 'Ionescu Maria', 2300, 0, 20, 'concediu'), "
        "(3, 'Georgescu Ana', NULL, NULL, NULL, NULL)"));
    return conn;
}

inline std::shared_ptr<stravon::DBRecordset> openStaff(const std::shared_ptr<stravon::DBConnection>& conn) {
    auto rs = conn->Execute(
        QStringLiteral("SELECT Marca, Nume, Salar, Activ, Cod_Functie, Obs FROM Angajati ORDER BY Marca"));
    rs->MoveFirst();
    return rs;
}

class StaffTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = openStaffDatabase();
        rs = openStaff(conn);
    }
    // The value of a field of record `row` as the recordset holds it.
    Value cell(int row, const char* field) {
        return rs->MatrixValue(row, rs->Fields()->Item(QString::fromLatin1(field))->Index());
    }
    RegionalScope regional;
    corvalt::widgets::testing::UiCapture ui;
    std::shared_ptr<stravon::DBConnection> conn;
    std::shared_ptr<stravon::DBRecordset> rs;
};

}  // namespace fernholt::boundtest
