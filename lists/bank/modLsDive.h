// The miscellaneous lists (bank payment lists and transfer files, the summary per
// bank, the lists of those paid without a card, the meal-voucher and gift-voucher
// lists): SelLsDive, their one entry, which the miscellaneous-lists window calls
// with itself when the clerk prints, and the module state the builders read while
// it runs.
//
// SelLsDive holds the window in fLsDive for the length of the call and runs exactly
// one builder chosen by the list type (and, for meal vouchers, the sub-type). A
// builder is reached by its name through the builder registry: each builder's
// module registers itself, and a route whose builder is not registered shows
// "Neimplementat in SelLsDive". Whichever way the call ends (a builder that returns
// or one that raises), the record set rcsLsDive and fLsDive are released, the host's
// busy flag is cleared and the list output window is unloaded.
//
// The controls of the window that the builders read are named below (the window's
// contract); the query pieces every builder shares are in modLsDiveSql.h.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "lists/ListWindow.h"
#include "platform/value/Value.h"

class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsDive {

// The window's name, under which the dispatcher keeps its one instance.
inline constexpr const char* kDiveWindowName = "frmC_CfgLstDive";

namespace ctl {
// Name(0) the list type, Name(1) its sub-type: the amount kind or the meal-voucher kind.
inline constexpr lists::ComboArray DBcb_TipLista{"DBcb_TipLista", 2};
// Filters: ck_Filt(0) payment commission, (1) work place, (2) employee type, (3) hire
// date, (4) contract type; cb_Op(0) and cb_OpLM(0): 0 "=", 1 "<>".
inline constexpr lists::CheckArray ck_Filt{"ck_Filt", 5};
inline constexpr lists::Check ck_FiltSubSectia{"ck_FiltSubSectia"};
inline constexpr lists::TextBox DBtx_CoSF{"DBtx_CoSF"};
inline constexpr lists::TextBox DBtx_LocM{"DBtx_LocM"};
inline constexpr lists::ComboArray cb_Op{"cb_Op", 1};
inline constexpr lists::ComboArray cb_OpLM{"cb_OpLM", 1};
inline constexpr lists::Combo DBcb_TipAnga{"DBcb_TipAnga"};
inline constexpr lists::Combo DBcb_TipContr{"DBcb_TipContr"};
inline constexpr lists::Combo DBcb_SubSectia{"DBcb_SubSectia"};
// The hire-date interval: two date boxes read as "yyyy/mm/dd", "0000/00/00" when empty.
inline constexpr const char* txDt_interv_DA = "txDt_interv_DA";
// Detail levels: (0) person, (1) work place, (2) payment commission, (3) grand total.
inline constexpr lists::LevelArray x_Niv{"x_Niv", 4};
// Order of the persons: "Functii", "Nume", "Marci", "CNP".
inline constexpr lists::OptionArray x_Ord{"x_Ord", 4};
// New page and signatures after each work place, after each payment commission.
inline constexpr lists::LevelArray x_SaltSemn{"x_SaltSemn", 2};
inline constexpr lists::OptionArray opt_Pag{"opt_Pag", 2};
inline constexpr lists::Combo DBcb_Font{"DBcb_Font"};
inline constexpr lists::Combo DBcb_DimFont{"DBcb_DimFont"};
inline constexpr lists::Combo DBcb_Spat{"DBcb_Spat"};
// The unit's payer account for the BRD CSV file: "<bank>(<account>)".
inline constexpr lists::Combo DBcb_Banca{"DBcb_Banca"};
inline constexpr lists::PictureName img{"img"};
}  // namespace ctl

// The window being printed: set by SelLsDive for the length of one call, null
// outside it.
extern QWidget* fLsDive;
// The record set of the list being built: the builders fill it, SelLsDive releases it.
extern std::shared_ptr<stravon::DBRecordset> rcsLsDive;
// The banks chosen in the bank picker (the list types diveList::ExcelByBanks and
// BrdPaymentOrders, BankCodes.h); kept from one print to the next.
extern QString CodBanciSel;
extern bool BanciSelOk;

using Builder = std::function<void(const std::vector<corvalt::Value>& args)>;

// Registers the builder of that name (LsDiveBanci, LsExpBRDCsv, ...), replacing one
// registered before; an empty function removes it.
void RegisterBuilder(const QString& name, Builder builder);
// The names of the builders SelLsDive routes to.
QStringList BuilderNames();

// The bank picker that Print shows for the lists of the banks chosen, modal over the
// window; it leaves its choice in CodBanciSel and BanciSelOk. The program installs the
// bank picker window (frmRezBanci) with the lists windows; a test may install its own.
using BankPicker = std::function<void(QWidget* owner)>;
void SetBankPicker(BankPicker picker);
const BankPicker& InstalledBankPicker();

// The dispatcher.
void SelLsDive(QWidget* window);

}  // namespace corvalt::lists::modLsDive
