// The filter tail and the ORDER BY text of the panel's options. The pay statement
// by activity groups by activity (Ex.Cod_Acti), every other list by payment
// commission (Ex.CoSF). Code boxes reach the SQL only as whole numbers.
#include <QCheckBox>
#include <QRadioButton>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/core/ListPartBase.h"

namespace corvalt::plugins::listcore {

namespace {

// Compared letter for letter with the text chosen in ls_TipLista, so the chooser's entry must be
// spelled exactly like this.
const QString kByActivity = QStringLiteral("stat de plata pe activitati");

}  // namespace

// Each condition starts with " AND ", so the result has to follow an existing WHERE condition. The
// call also changes the panel: a filter whose box holds no usable value gets its check box
// cleared.
QString ListPartBase::GetExtraWhere() {
    const bool byActivity = activityClauses_ || ChosenList() == kByActivity;
    QString where;
    // A box text such as "12 - Name" gives 12; an empty text or one that starts with a letter
    // gives 0, which means no filter.
    const qint64 group = LeadingNumber(DBtx_CoSF->Text());
    if (group > 0)
        where += (byActivity ? QStringLiteral(" AND Ex.Cod_Acti=") : QStringLiteral(" AND Ex.CoSF=")) +
                 QString::number(group);
    else
        ck_Filt[0]->setChecked(false);
    const qint64 place = LeadingNumber(DBtx_LocM->Text());
    if (place > 0)
        where += QStringLiteral(" AND Ps.Cod_LocM=") + QString::number(place);
    else
        ck_Filt[1]->setChecked(false);
    const corvalt::Value type = DBcb_TipAnga->ID();
    if (!type.isNull() && !type.isEmpty())
        where += QStringLiteral(" AND Ps.TipAnga=") + QString::number(type.toText().trimmed().toInt());
    else
        ck_Filt[2]->setChecked(false);
    // The contract box may be absent from a panel; its filter and ck_Filt3 are then left alone.
    if (DBcb_TipContract) {
        const corvalt::Value contract = DBcb_TipContract->ID();
        if (!contract.isNull() && !contract.isEmpty())
            where += QStringLiteral(" AND Ps.TipContr=") + QString::number(contract.toText().trimmed().toInt());
        else
            ck_Filt3->setChecked(false);
    }
    return where;
}

QString ListPartBase::GetOrderBy() const {
    const QString g = activityClauses_ || ChosenList() == kByActivity ? QStringLiteral("Ex.Cod_Acti") : QStringLiteral("Ex.CoSF");
    // The order matches the x_Ord buttons by index; with none checked the first key holds.
    static const char* const keys[4] = {"Ps.Cod_Func,Ps.Nume_Pren", "Ps.Nume_Pren", "Ps.Marca", "Pn.CNP"};
    QString k = QLatin1String(keys[0]);
    for (int i = 0; i < 4; ++i)
        if (x_Ord[size_t(i)]->isChecked()) k = QLatin1String(keys[i]);
    QStringList parts;
    // The outermost group comes first: with x_Niv[2], x_Niv[0] and x_Ord[1] checked the result is
    // " ORDER BY Ex.CoSF,Ps.Nume_Pren" for a list by payment commission.
    if (x_Niv[2]->isChecked()) parts << g;
    if (x_Niv[1]->isChecked()) parts << QStringLiteral("Ps.Cod_LocM");
    if (x_Niv[0]->isChecked()) parts << k;
    return parts.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + parts.join(QLatin1Char(','));
}

}  // namespace corvalt::plugins::listcore
