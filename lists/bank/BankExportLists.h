// The banks' payment lists of the miscellaneous-lists window: for each bank the
// persons of the month whose pay goes to that bank's card accounts, drawn by the
// shared procedure of PaymentListLayout.h, then the bank's transfer file offered.
// Seven banks have an export list of their own; BRD has six card lists and the list
// of the payment orders sent through its account for every other bank.
//
// The record-set routines take the amount expression and its extra condition (and,
// for Banca Transilvania, the account column between them) and append the window's
// WHERE and ORDER BY texts; each reports its own failure and then gives null.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsDive {

using Rows = std::shared_ptr<stravon::DBRecordset>;

Rows RcsExpBancPost(const QString& amount, const QString& condition);
Rows RcsExpBCR(const QString& amount, const QString& condition);
Rows RcsExpReiffesen(const QString& amount, const QString& condition);
Rows RcsExpUnicredit(const QString& amount, const QString& condition);
Rows RcsExpING(const QString& amount, const QString& condition);
Rows RcsExpBancaRomaneasca(const QString& amount, const QString& condition);
// The month's person rows of an archived month; with the personal account as the
// account column the persons without one are left out.
Rows RcsExpBTransilvania(const QString& amount, const QString& account, const QString& condition);

void LsExpBancPost();
void LsExpBCR();
void LsExpReiffesen();
void LsExpUnicredit();
void LsExpING();
void LsExpBancaRomaneasca();
void LsExpBTransilvania();

// BRD: bank::Brd, bank::BrdVisa (its VISA cards), both; the payment orders every bank
// but BRD and none.
Rows RcsExpBRD(const QString& amount, const QString& condition);
Rows RcsExpBRDVisa(const QString& amount, const QString& condition);
Rows RcsExpBRDSiVisa(const QString& amount, const QString& condition);
Rows RcsExpOrdineBRD(const QString& amount, const QString& condition);

void LsExpBRD();
void LsExpBRDNou();
void LsExpBRDTxt();
void LsExpBRDVisa();
void LsExpBRDSiVisa();
void LsExpBRDCsv();
void LsExpOrdineBRD();

// The payer of the BRD CSV file from the payer combo's chosen item "<bank>(<account>)":
// both empty without a chosen item or when the item has no "(" or no ")" after its
// first character.
struct Payer {
    QString bank;
    QString account;
};
Payer PayerOf(bool chosen, const QString& itemText);

// The month's payments by bank code (BankCodes.h): one bank's persons; for
// diveList::ExcelByBanks and BrdPaymentOrders the banks of CodBanciSel; for
// diveList::BanksSummary the sums per bank; for bank::Brd every person with a bank and
// an account.
Rows RcsDiveBanci(int16_t code, const QString& field, const QString& condition);
// The short bank name of the record sets by bank, as a CASE over Pn.CodBanca.
QString BankNameCase();

// The plain payment list of one bank (its code), with the Patria Bank CSV file after
// the Patria Bank list; bank::Unicredit hands over to the UniCredit export list and
// diveList::BrdPaymentOrders to the BRD payment orders once the banks chosen have rows.
void LsDiveBanci(int16_t code);

// The sums of the month per bank (list type 30), and those paid without a card: mode
// -1 the employees without a bank or an account with a positive amount, 0 those and
// the card holders whose amount does not go to the card.
void CapLsCentralizatorBanci();
void LsCentralizatorBanci();
Rows RcsDiveFaraBsiNeg(const QString& field, const QString& condition, int16_t mode);
void LsDiveFaraBsiNeg(int16_t mode);

// The Raiffeisen payment-order schedule (list type 35): the beneficiaries with the
// payer, the count and the total in the page header, and the bank's order file.
void CapLsExpRaifNou();
void LsExpRaifNou();

// The builders of these lists registered with the dispatcher (done when the library
// loads; a test that replaced them puts them back).
void RegisterBankListBuilders();

}  // namespace corvalt::lists::modLsDive
