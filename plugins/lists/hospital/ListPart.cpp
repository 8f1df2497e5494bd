/*
 * Starts one of the hospital's lists from the name picked in the panel, after the panel has been
 * set up for a unit and month. Init keeps the host's objects and the month in the shared list
 * context, and the lists read that context later, so it has to succeed first. SelLsPart then hands
 * the work to a short-lived statement object that gets this control and reads its options. The pay
 * statement by activity calls back here at its end to append the CAS summary.
 */
#include "plugins/lists/hospital/ListPart.h"

#include <QCheckBox>
#include <QListWidget>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "plugins/lists/core/ActivityStatement.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/core/StaffStatement.h"
#include "plugins/lists/hospital/CasFigures.h"
#include "plugins/lists/hospital/InfluenceStatements.h"
#include "shell/wfActions.h"

namespace corvalt::plugins::quillar821 {

using corvalt::Value;
using corvalt::plugins::listcore::Library;
using corvalt::plugins::listcore::ActivityStatement;
using corvalt::plugins::listcore::ListContext;
using corvalt::plugins::listcore::StaffStatement;

// SelLsPart picks its branch by position in this list, so an entry moved here without its branch
// would start a different statement under the old name.
QStringList ListNames() {
    return {QStringLiteral("stat de functii pe doua randuri"),
            QStringLiteral("stat de functii pe trei randuri"),
            QStringLiteral("stat de functii pe patru randuri"),
            QStringLiteral("stat de plata pe activitati"),
            QStringLiteral("Influente 2015 Spital Kelvard"),
            QStringLiteral("Influente 2015-2018 Tamrel"),
            QStringLiteral("Influenta 2015 Spital TBC"),
            QStringLiteral("Continuitate, garzi (OUG63/2023)"),
            QStringLiteral("Influente Pelmar DinSept2022"),
            QStringLiteral("Influente Pelmar Din2023")};
}

ListPart::ListPart(QWidget* parent) : ListPartBase(parent, ListNames()) {}

const corvalt::plugins::listcore::ListEdition& ListPart::Edition() const {
    // Built at the first call and shared by the controls created afterwards, so the returned
    // reference stays valid after the function ends.
    static const corvalt::plugins::listcore::ListEdition edition{QString::fromLatin1(kSource), QStringLiteral("Quillar821")};
    return edition;
}

void ListPart::AfterActivityStatement(corvalt::print::TabulorGrid* grid) {
    // The CAS summary follows the statement of the whole unit only.
    bool filtered = false;
    // One ticked box is enough to leave the summary out.
    for (QCheckBox* box : ck_Filt) filtered = filtered || box->isChecked();
    if (!filtered) LsDistribBazeCAS(*this, grid);
}

ListPart::~ListPart() = default;

bool ListPart::Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::host::ZorvexWorkSpace*& pAxZorvexWorkSpace,
                    Value& aCCod_Unit, bool& aInArh, int16_t& aGCf_A_s, int16_t& aGCf_L_s,
                    corvalt::host::IHostVars*& pHostVar) {
    KeepInit(pWrkSpace, pAxZorvexWorkSpace, aCCod_Unit, aInArh, aGCf_A_s, aGCf_L_s, pHostVar);
    ReadHostTables();
    ReadUnitTexts();

    // When the month's rates cannot be read, Init ends with false here, before the period text and
    // the combos are filled.
    if (!ReadMonthRates()) return false;
    const ListContext& ctx = Library();
    // The period stands between two blanks, followed by "(A)" when InArh is set.
    ShowPeriod(QLatin1Char(' ') + corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral(".")) +
                   QLatin1Char(' ') + (ctx.InArh ? QStringLiteral("(A)") : QString()),
               100);
    InitFontCombos();
    InitSpacingCombo();
    return true;
}

void ListPart::SelLsPart() {
    const ListContext& ctx = Library();
    ctx.logDebug(QStringLiteral(">  SelLsPart"));
    const QString name = ChosenList();
    const QStringList names = ListNames();
    // The names are compared as whole texts, so an empty or unknown choice falls through to the
    // message at the end. The statement objects are temporaries, and nothing in them carries over
    // to the next list.
    if (name == names[0])
        LsStatFunctii2rd(-1);
    else if (name == names[1])
        LsStatFunctii3rd(-1);
    else if (name == names[2])
        LsStatFunctii4rd(-1);
    else if (name == names[3])
        LsStPlActi(-1);
    else if (name == names[4])
        InfluenceStatements(*this).LstInfluente2015();
    else if (name == names[5])
        InfluenceStatements(*this).LstInfluente_2015_2018();
    else if (name == names[6])
        InfluenceStatements(*this).LstInfluente_TBC();
    else if (name == names[7])
        InfluenceStatements(*this).LstContinuitateGarzi();
    else if (name == names[8])
        InfluenceStatements(*this).LstInfluente_DinSept2022(false);
    else if (name == names[9])
        InfluenceStatements(*this).LstInfluente_DinSept2022(true);
    else
        wfCommon::MsgBoxEx(QStringLiteral("Lista neimplementata la liste particulare ..."));
    ctx.logDebug(QStringLiteral("<  SelLsPart"));
}

void ListPart::LsStatFunctii2rd(int16_t) {
    // The second argument is the number of rows per employee; one class serves the three layouts.
    StaffStatement(*this, 2).Run();
}

void ListPart::LsStatFunctii3rd(int16_t) {
    StaffStatement(*this, 3).Run();
}

void ListPart::LsStatFunctii4rd(int16_t) {
    StaffStatement(*this, 4).Run();
}

void ListPart::LsStPlActi(int16_t) {
    ActivityStatement(*this).Run();
}

}  // namespace corvalt::plugins::quillar821
