// The list fixture stretched over a run of twelve months: the archived months June
// 2023 to March 2024 before the fixture's April (archived) and May 2024 (working),
// so that the lists of a period read bases and pay from the archive.
//
// Over the fixture's rows it sets Brut to the month's CastigBrut in April and May,
// and adds, archived (amounts Brut = CastigBrut, CiCAS, CiAsS, Impozit, RestPlata):
//   Popescu 1, June 2023 to March 2024, LM 1, commission 1: 5000, 1250, 500, 325, 2925;
//   Ionescu 2, February and March 2024, LM 3 (Birou, LM 2, from April), commission 1:
//     4000, 1000, 400, 260, 2340 (the person who changed work place);
//   Olteanu Radu 13 (CNP 1860101400013), LM 3, commission 2, function 20, contract 1:
//     January 2024 active, 2000, 500, 200, 130, 1170; February 2024 inactive, 100.5
//     and nothing else (the person active only in an older month);
//   Lungu 11, March 2024, inactive, 3000 (inactive in every month he has).
// Each added month has its archived configuration row (pArhCfgLuna).
// Olteanu has a person row (left the unit at the end of February) and an archived
// person row for January 2024.
#pragma once

namespace stravon {
class DBConnection;
}

namespace corvalt::lists::liststesting {

inline constexpr int kOlteanu = 13;

// Writes the months into a database that has the list month (PopulateLists).
void PopulatePeriodMonths(stravon::DBConnection& conn);

}  // namespace corvalt::lists::liststesting
