// The kinds of medical certificate by indemnity code, and what the law makes of each
// beyond its percentage: whether its days suspend the labour contract, and whether
// its first day goes unpaid. One table, read by the days of active contract (the
// minimum base of the contributions), by the sick-leave window's first-day rule and
// by the database's exception function.
//
// Suspension (Law 53/2003 art. 50-51): the contract is suspended during a temporary
// incapacity for work (an ordinary illness, an accident at work or on the way to or
// from it, an occupational disease, and the other illnesses of OUG 158/2005), a
// maternity leave, a maternal risk leave, a quarantine or an isolation, and a leave
// to care for a child or a patient. Reduced working time (10) and a temporary
// transfer to other work (11) do not suspend it: the employee works, fewer hours or
// at another post, and the fund makes up the difference.
//
// The unpaid first day (OUG 91/2025, from 1 February 2026 to 31 December 2027) cuts
// the indemnity of a temporary incapacity for work only: ordinary illness (01),
// infectious disease of group A (05), medical-surgical emergency (06), tuberculosis
// (12), cardiovascular disease (13), neoplasia and AIDS (14). Accidents at work and
// occupational diseases (02, 03, 04) are paid under Law 346/2002 and are outside it;
// quarantine, maternity, child care, reduced working time, transfer, maternal risk and
// the care kinds are not an incapacity and keep their first day.
//
// A code the table does not hold suspends the contract (as every certificate did
// before the table) and keeps its first day (no cut the law does not name).
#pragma once

#include <QString>

#include <array>

namespace corvalt::schema {

struct CertificateKind {
    const char* code;      // the indemnity code as the certificate carries it
    const char* kind;      // what it pays
    bool suspendsContract;  // its days are not days of active contract
    bool firstDayUnpaid;    // OUG 91/2025 leaves its first day unpaid
};

inline constexpr std::array<CertificateKind, 21> kCertificateKinds = {{
    {"00", "crestere copil < 2 ani", true, false},
    {"01", "boala obisnuita", true, true},
    {"02", "accident la deplasarea la sau de la locul de munca", true, false},
    {"03", "accident de munca", true, false},
    {"04", "boala profesionala", true, false},
    {"05", "boala infectocontagioasa din grupa A", true, true},
    {"06", "urgenta medico-chirurgicala", true, true},
    {"07", "carantina", true, false},
    {"08", "sarcina si lauzie", true, false},
    {"09", "ingrijire copil bolnav", true, false},
    {"10", "reducerea timpului de munca", false, false},
    {"11", "trecerea temporara in alta munca", false, false},
    {"12", "tuberculoza", true, true},
    {"13", "boala cardiovasculara", true, true},
    {"14", "neoplazii, SIDA", true, true},
    {"15", "risc maternal", true, false},
    {"16", "unele tipuri de arsuri, recuperare", true, false},
    {"17", "ingrijire pacient cu afectiuni oncologice", true, false},
    {"51", "boala infectioasa, izolare", true, false},
    {"91", "ingrijire copil cu afectiuni grave", true, false},
    {"92", "ingrijire copil in carantina sau izolare", true, false},
}};

// The kind of `code` (blanks around it ignored), or null when the table lacks it.
inline const CertificateKind* FindCertificateKind(const QString& code) {
    const QString c = code.trimmed();
    for (const CertificateKind& k : kCertificateKinds)
        if (c == QLatin1String(k.code)) return &k;
    return nullptr;
}

// Whether a certificate of `code` suspends the contract on its days.
inline bool SuspendsContract(const QString& code) {
    const CertificateKind* k = FindCertificateKind(code);
    return k ? k->suspendsContract : true;
}

// Whether the first day of a certificate of `code` is unpaid where the first-day rule
// of OUG 91/2025 holds (the dates and the unit's switch are the caller's).
inline bool FirstDayUnpaid(const QString& code) {
    const CertificateKind* k = FindCertificateKind(code);
    return k && k->firstDayUnpaid;
}

}  // namespace corvalt::schema
