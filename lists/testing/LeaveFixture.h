// The leave year of the timesheet lists, written over the shared test database:
// unit 1, the working month May 2024 and the archived months January to April
// 2024, each with its working-day norm, four employees with leave, overtime,
// sick leave and other time of every kind of the timesheet-list window's lists,
// days without work and carried-over leave. lists/tests/golden/LEAVE.md tells
// every figure and derives the lists' expected rows from them.
//
//   Marca  name        work place    commission        Ore_Zi  months of 2024
//   1      Alba Ion    1 Atelier     1 Comisia A       8       January to May
//   2      Bucur Ana   1 Atelier     2 Comisia B       8       March to May (hired 2024-03-01)
//   3      Cozma Dan   2 Birou       2 Comisia B       0       April and May
//   4      Dinu Radu   2 Birou       3 (no name)       8       January to May
#pragma once

#include <QString>

namespace stravon {
class DBConnection;
}

namespace corvalt::lists::liststesting {

inline constexpr int kLeaveAlba = 1;
inline constexpr int kLeaveBucur = 2;
inline constexpr int kLeaveCozma = 3;
inline constexpr int kLeaveDinu = 4;

// Replaces unit 1's rows of 2024 in the month tables with the leave year.
void PopulateLeaveYear(stravon::DBConnection& conn);

// One pay month of an employee (p or pArh tables as `archived` says), with the
// month's code rows and norm when they are missing: the worked examples' rows.
struct LeaveMonth {
    int marca = 0;
    int year = 2024;
    int month = 5;
    bool archived = false;
    double zConNtot = 21;
    double zConRtot = 0;
    double zLipsa = 0;
    double oreZi = 8;
    double oreNemot = 0;
    int ziNorm = 21;
    double nmzl = 21;
    QString coEf;  // the pConcStat row's leave string (working month only)
    int locm = 1;
    int cosf = 1;
};
void AddLeaveMonth(stravon::DBConnection& conn, const LeaveMonth& m);

}  // namespace corvalt::lists::liststesting
