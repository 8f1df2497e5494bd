#include "lists/certificates/LsAdevSanatate2019.h"

#include <QLineEdit>

#include <algorithm>
#include <utility>
#include <vector>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/certificates/TemplateCertificate.h"
#include "platform/print/TabulorGrid.h"

namespace corvalt::lists::mod_LsAdev {

namespace {

const QString kGrid = QStringLiteral("Tabulor4");
const QString kTemplate = QStringLiteral("AdeverintaSanatate2019");
const QString kHeaderPicture = QStringLiteral("antet_adevsan.jpg");

// The co-insured lines of the template, their merged name and CNP cells.
constexpr int kCoInsuredRow = 16, kCoInsuredLines = 3;
constexpr int kNameCol = 10, kNameLastCol = 21, kCnpCol = 22, kCnpLastCol = 27;
// Rows below the co-insured lines, as the template lays them out.
constexpr int kPurposeRow = 22, kSignerRow = 23, kSignerEntries = 4, kReceiptRow = 34;
constexpr int kLeftSignerCol = 2, kRightSignerCol = 16;

using People = std::vector<std::pair<QString, QString>>;

// A certificate that stops: the grid leaves its filling state and draws again (the
// stop itself has cleared the status text and the busy flag); nothing is previewed.
void stopFilling(corvalt::print::TabulorGrid* g) {
    TemplateStep([&] { g->SetBatchDraw(false); });
    TemplateStep([&] { g->SetRepaint(true); });
}

void unitHeader(corvalt::print::TabulorGrid* g, const std::shared_ptr<stravon::DBRecordset>& unit) {
    auto text = [&](const char* f) { return unit->GetFldAsString(QLatin1String(f)); };
    // Every row is written; the last one's values stand.
    for (; !unit->Eof(); unit->MoveNext()) {
        PutCell(g, 2, 2, [&] { return text("denunit"); });
        PutCell(g, 3, 2, [&] { return text("adrloc"); });
        PutCell(g, 4, 2,
                [&] { return StreetText(text("adrstr")) + QStringLiteral(", NR. ") + text("adrnr"); });
        PutCell(g, 2, 13, [&] { return QStringLiteral("R.C. ") + text("reg"); });
        PutCell(g, 3, 13, [&] { return QStringLiteral("COD FISCAL ") + text("codfiscal"); });
        PutCell(g, 2, 23, [&] { return QStringLiteral("TEL. ") + text("telefon"); });
        PutCell(g, 3, 23, [&] { return QStringLiteral("FAX. ") + text("fax"); });
    }
}

void person(corvalt::print::TabulorGrid* g, const std::shared_ptr<stravon::DBRecordset>& rs, int32_t sex) {
    PutCell(g, 9, 13, [&] { return BySex(sex, QStringLiteral("domnul"), QStringLiteral("doamna")); });
    PutCell(g, 9, 16, [&] { return rs->GetFldAsString(QStringLiteral("Nume")); });
    IdentityRows(g, rs, IdentityPlace{10, 14, 18, 21});
    PutCell(g, 13, 14, [&] { return rs->GetFldAsString(QStringLiteral("DataUnit")); });
}

// The co-insured persons of every person row, in order; the row of an employee
// without any carries two empty texts.
People coInsured(const std::shared_ptr<stravon::DBRecordset>& rs) {
    People out;
    TemplateStep([&] {
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            out.emplace_back(rs->GetFldAsString(QStringLiteral("PINume")), rs->GetFldAsString(QStringLiteral("CNP_PersIn")));
    });
    return out;
}

// The persons from row 16, rows inserted after the template's lines for those they do
// not hold, each laid out as the last line; the rows inserted.
int coInsuredRows(corvalt::print::TabulorGrid* g, const People& people) {
    const int extra = std::max(0, int(people.size()) - kCoInsuredLines);
    const int last = kCoInsuredRow + kCoInsuredLines - 1;
    int inserted = 0;
    if (extra > 0)
        TemplateStep([&] {
            if (!g->InsertRows(last + 1, extra)) return;
            inserted = extra;
            for (int r = last + 1; r <= last + extra; ++r) {
                g->CopyBlock(last, 1, last, g->GetColCount(), r, 1);
                g->SetRowHeight(r, g->sheet().row(last).height);
                g->SetCoveredCellsRowCol(r, kNameCol, r, kNameLastCol);
                g->SetCoveredCellsRowCol(r, kCnpCol, r, kCnpLastCol);
            }
        });
    const int lines = kCoInsuredLines + inserted;
    for (int i = 0; i < lines; ++i) {
        const bool has = size_t(i) < people.size();
        PutCell(g, kCoInsuredRow + i, kNameCol, [&] { return has ? people[size_t(i)].first : QString(); });
        PutCell(g, kCoInsuredRow + i, kCnpCol, [&] { return has ? people[size_t(i)].second : QString(); });
    }
    return inserted;
}

// The first four entries of each side whose capacity is not blank, one under the
// other from the first signature row: capacity, then name.
void signers(corvalt::print::TabulorGrid* g, int top) {
    LoadAdevSemnaturi();
    for (int r = top; r < top + 2 * kSignerEntries; ++r) {
        PutCell(g, r, kLeftSignerCol, [] { return QString(); });
        PutCell(g, r, kRightSignerCol, [] { return QString(); });
    }
    for (int side = 0; side < 2; ++side) {
        const int col = side == 0 ? kLeftSignerCol : kRightSignerCol;
        int k = 0;
        for (int entry = 0; entry < kSignerEntries; ++entry) {
            const QString role = AdevSemnaturi[size_t(side)][1][size_t(entry)];
            if (role.trimmed().isEmpty()) continue;
            const QString name = AdevSemnaturi[size_t(side)][0][size_t(entry)];
            PutCell(g, top + 2 * k, col, [&] { return role; });
            PutCell(g, top + 2 * k + 1, col, [&] { return name; });
            ++k;
        }
    }
}

}  // namespace

void LsAdevSanatate2019(AdevWindow& window, const BuilderCall& call) {
    // The picture is looked for before the grid is prepared.
    const bool picture = PictureUsable(AntetPath(kHeaderPicture));
    corvalt::print::TabulorGrid* g = BeginBuild(kGrid);
    if (!g) return;
    if (!ReloadTemplate(g, kTemplate)) return stopFilling(g);
    PutCell(g, 7, 4, [&] { return call.nrAdev >= 1 ? QString::number(call.nrAdev) : QString(); });
    PutCell(g, 7, 11, [&] { return WindowDate(window); });
    if (picture) {
        for (auto [r, c] : {std::pair{2, 2}, {3, 2}, {4, 2}, {2, 13}, {3, 13}, {2, 23}, {3, 23}})
            PutCell(g, r, c, [] { return QString(); });
        TemplateStep([&] { g->HideRows(1, 4, true); });
        TemplateStep([&] { g->SetMargins(0, 120, 0, 0); });
    } else {
        const auto unit = UnitRows(8);
        if (!unit) return stopFilling(g);
        unitHeader(g, unit);
    }
    const auto rs = GetRcsLsAdevSan();
    if (StopsOn(rs)) return stopFilling(g);
    const int32_t sex = rs->GetFldAsLong(QStringLiteral("Sex"));
    const QString name = rs->GetFldAsString(QStringLiteral("Nume"));
    person(g, rs, sex);

    const int shift = coInsuredRows(g, coInsured(rs));
    auto* serv = window.control<QLineEdit>(QStringLiteral("Tx_Serv"));
    const QString purpose = serv ? serv->text() : QString();
    if (!purpose.trimmed().isEmpty())
        PutCell(g, kPurposeRow + shift, 2, [&] {
            return QStringLiteral("Prezenta serveste sus-numit") + BySex(sex, QStringLiteral("ului"), QStringLiteral("ei")) +
                   QStringLiteral(" la: ") + purpose;
        });
    signers(g, kSignerRow + shift);
    PutCell(g, kReceiptRow + shift, 3, [&] { return BySex(sex, QStringLiteral("Domnul"), QStringLiteral("Doamna")); });
    PutCell(g, kReceiptRow + shift, 6, [&] { return name; });
    TemplateStep([&] { g->SetBatchDraw(false); });
    if (picture) SetHeaderPictureIfUsable(g, kHeaderPicture);
    EndBuild(g);
}

void RegisterLsAdevSanatate2019() { RegisterBuilder(QStringLiteral("LsAdevSanatate2019"), LsAdevSanatate2019); }

namespace {
const bool registered = (RegisterLsAdevSanatate2019(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
