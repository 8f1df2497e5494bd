// The hospital's options panel on the list control (ListControl): the list
// chooser, the period label, the three filters, the order, the detail levels, the
// page breaks with signatures, font, size, spacing and orientation, and the filter
// handlers.
//
// The controls carry the names the lists read them by: ls_TipLista, lb_LunAn,
// ck_Filt(0..2), DBtx_CoSF, DBtx_LocM, DBcb_TipAnga, x_Ord(0..3), x_Niv(0..3),
// x_SaltSemn(0..1), DBcb_Font, DBcb_DimFont, DBcb_Spat, opt_Pag(0..1), img.
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <array>

#include "plugins/lists/core/ListControl.h"

class QCheckBox;
class QRadioButton;

namespace fernholt {
class DBComboBox;
class DBTextBox;
}

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::plugins::listcore {

struct ListContext;

// What tells one list library's statements from another's: the names its errors
// and logs carry, the printed page's margins, and the choices of its edition.
struct ListEdition {
    QString source;  // the error source, "<library>.ListPart"
    QString name;    // the library's name in the log contexts
    std::array<int, 4> pageMargins{75, 71, 40, 71};
    // The statement by activity prints portrait whatever the panel's orientation.
    bool statementPortrait = false;
    // The output window logs nothing when it goes.
    bool quietOutputEnd = false;
    // The staff lists leave out employees delegated elsewhere (Ex.Deleg other than 0).
    bool dropDelegated = false;
    // The three- and four-row staff blocks put the name and number on the row
    // below the last amount row and the hours as " 8/ 168".
    bool nameBelowAmounts = false;
    // The two-row staff list shows the professional grade (TrProf, Grad) in columns
    // 9 and 10 and the hours as " 8/ 168".
    bool staffTwoRowBlock = false;
    // The staff blocks name the employee and contract types by their codes in the
    // host's tables, not by the code taken as a position.
    bool typesByCode = false;
    // The statement by activity has no competition leave, paid studies,
    // examination board or card pay places.
    bool statementShortList = false;
    // The statement by activity writes its hours as " 8/ 170".
    bool statementBasicHours = false;
    // The statement by activity prints whole numbers where others print two decimals.
    bool wholeNumbers = false;
};
class ListPartBase : public ListControl {
    Q_OBJECT
public:
    // `listNames`: the entries of ls_TipLista, in order.
    ListPartBase(QWidget* parent, const QStringList& listNames);
    ~ListPartBase() override;

    void Actions_OnExecute(shell::wfAction*& action) override;

    // The library's edition (the hospital's by default).
    virtual const ListEdition& Edition() const;
    // Called with the statement by activity's grid after its preview closed.
    virtual void AfterActivityStatement(corvalt::print::TabulorGrid*) {}

    // The chosen spacing factor.
    double Spacing() const;
    // True unless "Portret" is chosen.
    bool IsLandscape() const;

    // The filter tail and the ORDER BY text of the options (ListClauses.cpp).
    QString GetExtraWhere();
    QString GetOrderBy() const;
    // While set, the clauses are those of the statement by activity whatever list
    // is chosen (an edition may build it without offering it).
    void SetActivityClauses(bool on) { activityClauses_ = on; }

    // The panel's controls.
    std::array<QLabel*, 3> lb_Filt{};
    std::array<QCheckBox*, 3> ck_Filt{};
    fernholt::DBTextBox* DBtx_CoSF = nullptr;
    fernholt::DBTextBox* DBtx_LocM = nullptr;
    fernholt::DBComboBox* DBcb_TipAnga = nullptr;
    std::array<QRadioButton*, 4> x_Ord{};
    std::array<QCheckBox*, 4> x_Niv{};
    std::array<QCheckBox*, 2> x_SaltSemn{};
    std::array<QRadioButton*, 2> opt_Pag{};
    // The fourth filter, the contract type, of an edition that has it (else null).
    QLabel* lb_Filt3 = nullptr;
    QCheckBox* ck_Filt3 = nullptr;
    fernholt::DBComboBox* DBcb_TipContract = nullptr;

protected:
    // Adds the fourth filter at the bottom of fr_Filt: "Tip de contract :" with a
    // combo of the given items, no choice, unticked and disabled.
    void AddContractFilter(const QString& items);
    // Reads the five host values.
    void ReadHostTables();
    // The month's rates and the new-lei flag from p[Arh]CfgLuna; false, with the
    // message shown, when the month's row cannot be read or is missing.
    bool ReadMonthRates();
    // Header lines and signatures from [Arh]CFGCorvalt; errors leave them as they were.
    void ReadUnitTexts();
    void FocusMoved(QWidget* old, QWidget* now) override;

private:
    void buildPanel(const QStringList& listNames);
    void onFilterClicked(int i);
    void onFilterLeft(int i);
    QWidget* filterInput(int i) const;
    int filterCount() const { return ck_Filt3 ? 4 : 3; }
    QCheckBox* filterBox(int i) const { return i == 3 ? ck_Filt3 : ck_Filt[size_t(i)]; }

    bool activityClauses_ = false;
};

}  // namespace corvalt::plugins::listcore
