/*
 * Keeps two views of the same co-workers in step: five number boxes with their names, and a comma
 * list held in both DBtx_AlteMarci and DBtx_AlteMarci2. MarcaLeft rebuilds the list from the
 * number boxes, while AlteMarciLeft and Fill cut a list with Split and write the boxes. Names come
 * from the database through Name, and lookup turns its errors into a log entry, a message and
 * false.
 */
#include "output/RealCoworkers.h"

#include <QLineEdit>
#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "output/RealPanel.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"

namespace corvalt::output {


// The result has five parts whatever the input, so callers index 0 to 4 without a check. "12,15"
// gives 12, 15 and three empty texts; "1,2,3,4,5,6" leaves "5,6" in the fifth, which Name then
// refuses as no whole number.
std::vector<QString> RealCoworkers::Split(const QString& list) {
    std::vector<QString> out(5);
    QString rest = list;
    for (int i = 0; i < 4; ++i) {
        const int comma = rest.indexOf(QLatin1Char(','));
        if (comma < 0) {
            out[size_t(i)] = rest;
            return out;
        }
        out[size_t(i)] = rest.left(comma);
        rest = rest.mid(comma + 1);
    }
    out[4] = rest;
    return out;
}

QString RealCoworkers::Name(const QString& number) {
    bool ok = false;
    // The query is built from this number and not from the typed text, so letters or quotes end
    // here with an empty name.
    const int marca = number.trimmed().toInt(&ok);
    if (!ok) return QString();
    auto rs = DBConn->Execute(
        QStringLiteral("SELECT c.Nume_Pren FROM pCorvalt c INNER JOIN pExtensii e ON c.Cod_Unit=e.Cod_Unit AND "
                       "c.Anul=e.Anul AND c.Luna=e.Luna AND c.Marca=e.Marca WHERE e.CuReal=1 AND c.Marca=") +
        QString::number(marca) + QStringLiteral(" AND c.Cod_Unit=") + QString::number(CCod_Unit) +
        QStringLiteral(" AND c.Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND c.Luna=") +
        QString::number(GCf_L_s));
    if (!rs || rs->Eof()) return QString();
    return rs->Fields()->Item(QLatin1String("Nume_Pren"))->Value().toInvariantString();
}

namespace {

// A failed name lookup is shown; the boxes stay as they were.
bool lookup(const QString& number, QString& name) {
    try {
        name = RealCoworkers::Name(number);
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_Real::AlteMarci"));
        Host().messageBox(e.numberAndDescription(), kTitle, 16);
        return false;
    }
}

}  // namespace

void RealCoworkers::MarcaLeft(int k) {
    RealPanel& p = p_;
    QLineEdit* box = p.DBtx_Marca[k - 1];
    if (box->text().isEmpty()) return;
    QString name;
    if (!lookup(box->text(), name) || name.isEmpty()) return;
    p.DBtx_Pers[k - 1]->setText(name);
    QStringList list;
    for (QLineEdit* m : p.DBtx_Marca)
        if (!m->text().isEmpty()) list << m->text();
    p.DBtx_AlteMarci->setText(list.join(QLatin1Char(',')));
    p.DBtx_AlteMarci2->setText(list.join(QLatin1Char(',')));
}

void RealCoworkers::AlteMarciLeft() {
    RealPanel& p = p_;
    const std::vector<QString> parts = Split(p.DBtx_AlteMarci2->text());
    std::vector<QString> names(5);
    // The names are looked up before a box is touched, so one failed query leaves the panel
    // unchanged.
    for (int i = 0; i < 5; ++i)
        if (!parts[size_t(i)].isEmpty() && !lookup(parts[size_t(i)], names[size_t(i)])) return;
    QStringList list;
    for (int i = 0; i < 5; ++i) {
        const QString& n = parts[size_t(i)];
        // A number without a name is dropped from the list, but the others keep their boxes:
        // "12,99,15" with 99 unknown empties the second box and leaves "12,15".
        if (!n.isEmpty() && !names[size_t(i)].isEmpty()) {
            p.DBtx_Marca[i]->setText(n);
            p.DBtx_Pers[i]->setText(names[size_t(i)]);
            list << n;
        } else {
            p.DBtx_Marca[i]->clear();
            p.DBtx_Pers[i]->clear();
        }
    }
    p.DBtx_AlteMarci2->setText(list.join(QLatin1Char(',')));
    p.DBtx_AlteMarci->setText(list.join(QLatin1Char(',')));
}

void RealCoworkers::Fill(const QString& list) {
    RealPanel& p = p_;
    p.DBtx_AlteMarci->setText(list);
    p.DBtx_AlteMarci2->setText(list);
    const std::vector<QString> parts = Split(list);
    for (int i = 0; i < 5; ++i) {
        p.DBtx_Marca[i]->setText(parts[size_t(i)]);
        QString name;
        // Unlike in AlteMarciLeft, a stored number stays in its box when no name is found, so
        // opening a record does not shorten its list.
        if (!parts[size_t(i)].isEmpty()) lookup(parts[size_t(i)], name);
        p.DBtx_Pers[i]->setText(name);
    }
}

void RealCoworkers::Clear() {
    RealPanel& p = p_;
    p.DBtx_AlteMarci->clear();
    p.DBtx_AlteMarci2->clear();
    for (int i = 0; i < 5; ++i) {
        p.DBtx_Marca[i]->clear();
        p.DBtx_Pers[i]->clear();
    }
}

}  // namespace corvalt::output
