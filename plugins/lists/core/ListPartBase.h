// What every list plug-in control shares: the options panel (the list chooser,
// the period label, the three filters, the order, the detail levels, the page
// breaks with signatures, font, size, spacing and orientation), the contract's
// common members, the property-bag defaults, the focus traces, the list font and
// the letter measurements on the hidden picture box img, the filter handlers,
// and the keeping of Init's services in the library's context.
//
// The controls carry the names the lists read them by: ls_TipLista, lb_LunAn,
// ck_Filt(0..2), DBtx_CoSF, DBtx_LocM, DBcb_TipAnga, x_Ord(0..3), x_Niv(0..3),
// x_SaltSemn(0..1), DBcb_Font, DBcb_DimFont, DBcb_Spat, opt_Pag(0..1), img.
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <array>

#include "platform/widgets/PropertyBag.h"
#include "plugins/lists/core/ListContextView.h"
#include "plugins/sdk/IListPart.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace fernholt {
class DBComboBox;
class DBTextBox;
}

namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::listcore {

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
    // The statement by activity has no competition leave, paid studies,
    // examination board or card pay places.
    bool statementShortList = false;
    // The statement by activity writes its hours as " 8/ 170".
    bool statementBasicHours = false;
    // The statement by activity prints whole numbers where others print two decimals.
    bool wholeNumbers = false;
};
using corvalt::widgets::OleColor;

class ListPartBase : public QWidget, public corvalt::plugins::IListPart {
    Q_OBJECT
public:
    // `listNames`: the entries of ls_TipLista, in order.
    ListPartBase(QWidget* parent, const QStringList& listNames);
    ~ListPartBase() override;

    QWidget* widget() override { return this; }
    // ListContextView: the library's context.
    void* queryMembers(const char* interfaceName) override;

    void Actions_OnExecute(wfAction*& action) override;
    OleColor BackColor() const override { return backColor_; }
    void setBackColor(OleColor v) override;
    OleColor ForeColor() const override { return foreColor_; }
    void setForeColor(OleColor v) override;
    bool Enabled() const override { return isEnabled(); }
    void setEnabled(bool v) override { QWidget::setEnabled(v); }
    void SetActionsStPl() override {}

    // The library's edition (the hospital's by default).
    virtual const ListEdition& Edition() const;
    // Called with the statement by activity's grid after its preview closed.
    virtual void AfterActivityStatement(corvalt::print::TabulorGrid*) {}

    // Property bag: defaults of a new instance, reading and writing.
    void InitProperties();
    void ReadProperties(const corvalt::widgets::PropertyBag& bag);
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const;

    // The list font: the chosen name and size, regular style.
    QFont GetLstFont() const;
    // Height or width in pixels of the first character of aLetter in the list
    // font, measured on img (the style flags change nothing).
    double GetLetterHeight(bool aFontBold, bool aFontItalic, const QString& aLetter) const;
    double GetLetterWidth(bool aFontBold, bool aFontItalic, const QString& aLetter) const;
    // The chosen spacing factor.
    double Spacing() const;
    void InitFontCombos();
    void InitSpacingCombo();
    // True unless "Portret" is chosen.
    bool IsLandscape() const;

    // The chosen list name (empty when none).
    QString ChosenList() const;
    // The filter tail and the ORDER BY text of the options (ListClauses.cpp).
    QString GetExtraWhere();
    QString GetOrderBy() const;
    // While set, the clauses are those of the statement by activity whatever list
    // is chosen (an edition may build it without offering it).
    void SetActivityClauses(bool on) { activityClauses_ = on; }

    // Drops the host's objects (the control ends).
    void ReleaseHostRefs();

    // The panel's controls.
    QListWidget* ls_TipLista = nullptr;
    QLabel* lb_LunAn = nullptr;
    std::array<QLabel*, 3> lb_Filt{};
    std::array<QCheckBox*, 3> ck_Filt{};
    fernholt::DBTextBox* DBtx_CoSF = nullptr;
    fernholt::DBTextBox* DBtx_LocM = nullptr;
    fernholt::DBComboBox* DBcb_TipAnga = nullptr;
    std::array<QRadioButton*, 4> x_Ord{};
    std::array<QCheckBox*, 4> x_Niv{};
    std::array<QCheckBox*, 2> x_SaltSemn{};
    fernholt::DBComboBox* DBcb_Font = nullptr;
    fernholt::DBComboBox* DBcb_DimFont = nullptr;
    fernholt::DBComboBox* DBcb_Spat = nullptr;
    std::array<QRadioButton*, 2> opt_Pag{};
    QLabel* img = nullptr;
    // The fourth filter, the contract type, of an edition that has it (else null).
    QLabel* lb_Filt3 = nullptr;
    QCheckBox* ck_Filt3 = nullptr;
    fernholt::DBComboBox* DBcb_TipContract = nullptr;

protected:
    // Adds the fourth filter at the bottom of fr_Filt: "Tip de contract :" with a
    // combo of the given items, no choice, unticked and disabled.
    void AddContractFilter(const QString& items);
    // Keeps the month and the services, with the four traces.
    void KeepInit(corvalt::host::IWrkSpace* pWrkSpace, corvalt::host::ZorvexWorkSpace* pAxZorvexWorkSpace,
                  const corvalt::Value& aCCod_Unit, bool aInArh, int16_t aGCf_A_s, int16_t aGCf_L_s,
                  corvalt::host::IHostVars* pHostVar);
    // Reads the five host values.
    void ReadHostTables();
    // The month's rates and the new-lei flag from p[Arh]CfgLuna; false, with the
    // message shown, when the month's row cannot be read or is missing.
    bool ReadMonthRates();
    // Header lines and signatures from [Arh]CFGCorvalt; errors leave them as they were.
    void ReadUnitTexts();
    // The period label: " MM.YYYY " and "(A)" for an archived month, its right edge
    // `inset` twips inside fr_TipLista's.
    void ShowPeriod(const QString& text, int inset);

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QGroupBox* fr_TipLista = nullptr;

private:
    void buildPanel(const QStringList& listNames);
    void onFilterClicked(int i);
    void onFilterLeft(int i);
    void onFocusChanged(QWidget* old, QWidget* now);
    QWidget* filterInput(int i) const;
    int filterCount() const { return ck_Filt3 ? 4 : 3; }
    QCheckBox* filterBox(int i) const { return i == 3 ? ck_Filt3 : ck_Filt[size_t(i)]; }

    ListContextView view_;
    OleColor backColor_ = 0xFFFFFF;
    OleColor foreColor_ = 0;
    bool visible_ = true;
    bool hadFocus_ = false;
    bool activityClauses_ = false;
};

}  // namespace corvalt::listcore
