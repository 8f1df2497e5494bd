// The codes the bank lists are chosen by, named: the banks as the personal data
// keep them (Pn.CodBanca) and the list types of the miscellaneous-lists window
// (DBcb_TipLista(0)). A bank's plain payment list has the bank's own code as its
// list type; the export lists, the summaries and the voucher lists have codes of
// their own.
#pragma once

namespace corvalt::lists::modLsDive {

namespace bank {
enum Code : int {
    None = 0,
    BancPost = 1,
    Bcr = 2,
    Raiffeisen = 3,
    Mind = 4,
    Finans = 5,
    Ing = 6,
    Tiriac = 7,
    Brd = 8,
    Rbs = 9,
    Unicredit = 10,
    Transilvania = 11,
    Alpha = 12,
    Leumi = 13,
    Romexterra = 14,
    Garanti = 15,
    Millennium = 16,
    SanPaolo = 17,
    Cec = 18,
    BancaRomaneasca = 19,
    Otp = 20,
    Patria = 21,
    Libra = 22,
    FirstBank = 23,
    BrdVisa = 88,  // BRD's VISA cards
    Other = 255,
};
}  // namespace bank

namespace diveList {
enum Code : int {
    MealVouchers = 0,
    BancPostExport = 1,
    BcrExport = 2,
    RaiffeisenOldExport = 3,
    BrdExport = 8,
    TransilvaniaExport = 11,
    BanksSummary = 30,
    IngExport = 31,
    BrdNewExport = 32,
    BrdTxtExport = 33,
    BancaRomaneascaExport = 34,
    RaiffeisenOrders = 35,
    BrdCsvExport = 36,
    BrdVisaTxtExport = 37,
    BrdAndVisaTxtExport = 38,
    GiftVouchers = 100,
    NoCardOrNegative = 256,  // paid without a card, and the card holders whose amount does not go to it
    MealVouchersTest = 257,
    ExcelByBanks = 258,      // the banks chosen in the picker, to a spreadsheet
    BrdPaymentOrders = 259,  // the payment orders through BRD for the banks chosen
    NoCardPositive = 260,    // paid without a card, a positive amount
};
}  // namespace diveList

}  // namespace corvalt::lists::modLsDive
