#include "lists/certificates/LsAdevSanatate2020.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/certificates/AdevDrawn.h"
#include "lists/certificates/LsAdevSanatate2016.h"
#include "lists/certificates/TemplateCertificate.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::mod_LsAdev {

namespace {

constexpr int kDayFirst = 19, kDayLines = 5;
constexpr int kHireRow = 25, kCoTitle = 26, kPurposeRow = 30;
constexpr int kSignFirst = 31, kSignPrepared = 8;

// The picture file's bytes, its path written to the trace first and the missing file
// after it; empty when it cannot be read.
QByteArray tracedPicture(const QString& path) {
    modApp::WriteExecLog(path);
    const QByteArray bytes = drawn::BytesOf(path);
    if (bytes.isEmpty()) drawn::TraceMissingPicture();
    return bytes;
}

void merge(corvalt::print::TabulorGrid* g, int r1, int c1, int r2, int c2) {
    TemplateStep([&] { g->SetCoveredCellsRowCol(r1, c1, r2, c2); });
}

// The unit's text header, rows 1 to 4, and its logo. With the logo the text stops
// before the logo's first column, so that neither covers the other.
void unitHeader(corvalt::print::TabulorGrid* g, const std::shared_ptr<stravon::DBRecordset>& unit) {
    const int k = g->GetColCount();
    const int half = HalfOfColumns(k / 2.0);
    const int logoFrom = HalfOfColumns(k / 2.0 + 1);
    const QString logoPath = AntetPath(QStringLiteral("sigla_adevsan.bmp"));
    auto text = [&](const char* f) { return unit->GetFldAsString(QLatin1String(f)); };
    for (; !unit->Eof(); unit->MoveNext()) {
        const bool logo = PictureUsable(logoPath);
        const int wide = logo ? logoFrom - 1 : k;
        const int narrow = logo ? std::min(half, logoFrom - 1) : half;
        merge(g, 1, 2, 1, wide);
        merge(g, 2, 2, 2, narrow);
        merge(g, 3, 2, 3, narrow);
        merge(g, 4, 2, 4, wide);
        PutCell(g, 1, 2, [&] { return text("denunit"); });
        PutCell(g, 2, 2, [&] {
            return text("adrloc") + QStringLiteral(" ") + StreetText(text("adrstr")) +
                   QStringLiteral(", NR. ") + text("adrnr");
        });
        PutCell(g, 3, 2, [&] {
            return QStringLiteral("COD FISCAL ") + text("codfiscal") +
                   (HasRegister(unit) ? QStringLiteral(" R.C. ") + text("reg") : QString());
        });
        PutCell(g, 4, 2, [&] {
            return QStringLiteral("TEL. ") + text("telefon") + QStringLiteral(" FAX. ") + text("fax") +
                   QStringLiteral("    Email: ") + text("email");
        });
        const QByteArray bytes = tracedPicture(logoPath);
        if (!bytes.isEmpty()) {
            merge(g, 1, logoFrom, 4, k);
            drawn::PictureCell(g, 1, logoFrom, bytes);
        }
    }
}

}  // namespace

int HalfOfColumns(double value) { return int(std::nearbyint(value)); }

void LsAdevSanatate2020(AdevWindow& window, const BuilderCall& call) {
    auto flag = [&](size_t i) { return i < call.flags.size() && call.flags[i]; };
    const bool cuCoasig = flag(0), cuUltCM = flag(1), cuDataAng = flag(2), fara567 = flag(3);
    corvalt::print::TabulorGrid* g = BeginHealthForm(QStringLiteral("Tabulor6"), QStringLiteral("AdeverintaSanatate2020"));
    if (!g) return;
    const HealthChoices choices = ReadHealthChoices(window);
    const QString headerFile = QStringLiteral("antet_adevsan.jpg");
    const bool header = PictureUsable(AntetPath(headerFile));

    PutCell(g, 5, 7, [&] { return call.nrAdev >= 1 ? QString::number(call.nrAdev) : QString(); });
    PutCell(g, 5, 12, [&] { return DottedDate(choices.date); });
    if (header) {
        for (int r = 1; r <= 4; ++r) PutCell(g, r, 2, [] { return QString(); });
        TemplateStep([&] { g->HideRows(1, 4, true); });
        TemplateStep([&] { g->SetMargins(0, 120, 0, 0); });
    } else {
        const auto unit = UnitRows(10);
        if (!unit) return EndFillingOnStop(g);
        unitHeader(g, unit);
    }

    const auto rs = GetRcsLsAdevSan();
    if (StopsOn(rs)) return EndFillingOnStop(g);
    const int coShift =
        WritePersonBlocks(g, {7, kHireRow, g->GetColCount(), kPurposeRow, kCoTitle}, rs, choices, cuDataAng, cuCoasig);
    TemplateStep([&] { g->SetRowHeight(kHireRow, cuDataAng ? 30 : 10); });

    PutCell(g, 15, 6, [&] {
        return DottedDate(SickLeavePeriodEnd(GCf_A_s, GCf_L_s, choices.includingCurrent, choices.date, true));
    });

    const DayTableRows table{kDayFirst, kDayLines, 26, false};
    std::vector<std::pair<QString, QString>> days;
    double total = 0;
    if (!DayTable(fara567, days, total)) return StopAfterFailure(g);
    const int dayShift = WriteDayTable(g, table, days);
    const int dayLast = kDayFirst + kDayLines - 1 + dayShift;
    PutCell(g, 14, 27, [&] { return DaysText(std::nearbyint(total)); });
    if (cuUltCM &&
        !WriteLastCertificates(g, table, dayShift, 18, dayLast,
                               QStringLiteral("Seria si numarul certificatului de concediu medical anterior ****), "
                                              "pentru codul de diagnostic ........, valabil pana la ........")))
        return StopAfterFailure(g);

    // The signers: a capacity row and a name row each, the picture of the signer beside
    // his name; rows no signer uses stay at the default height.
    const int top = kSignFirst + dayShift + coShift;
    LoadAdevSemnaturi();
    for (int i = 0; i < kSignPrepared; ++i) {
        const int r = top + i;
        const std::vector<std::pair<int, int>> blocks =
            i % 2 == 0 ? std::vector<std::pair<int, int>>{{3, 14}, {16, 27}}
                       : std::vector<std::pair<int, int>>{{3, 10}, {11, 14}, {16, 24}, {25, 27}};
        for (auto [c1, c2] : blocks) {
            merge(g, r, c1, r, c2);
            PutCell(g, r, c1, [] { return QString(); });
        }
        TemplateStep([&] { g->SetRowHeight(r, 0); });
    }
    int printed = 0;
    for (int side = 0; side < 2; ++side) {
        const int col = side == 0 ? 3 : 16;
        const int pictureCol = side == 0 ? 11 : 25;
        int n = 0;
        for (size_t k = 0; k < 5; ++k) {
            const QString role = AdevSemnaturi[size_t(side)][1][k];
            if (role.trimmed().isEmpty()) continue;
            const int r = top + 2 * n;
            TemplateStep([&] {
                if (g->sheet().row(r).height == 0) g->SetRowHeight(r, 40);
                if (g->sheet().row(r + 1).height == 0) g->SetRowHeight(r + 1, 20);
            });
            PutCell(g, r, col, [&] { return role; });
            PutCell(g, r + 1, col, [&] { return AdevSemnaturi[size_t(side)][0][k]; });
            TemplateStep([&] { g->SetCellAlignment(0, 1, r, col, 4); });
            TemplateStep([&] { g->SetCellAlignment(0, 1, r + 1, col, 4); });
            QString file = role.trimmed();
            file.replace(QLatin1Char(' '), QLatin1Char('_'));
            const QByteArray bytes = tracedPicture(AntetPath(QStringLiteral("semnatura_") + file + QStringLiteral(".bmp")));
            if (!bytes.isEmpty()) {
                TemplateStep([&] { g->SetRowHeight(r + 1, 60); });
                drawn::PictureCell(g, r + 1, pictureCol, bytes);
            }
            ++n;
            ++printed;
        }
    }
    if (printed == 0) {
        QString account;
        TemplateStep([&] { account = wfZorvexInterface::GetUserName().Account; });
        const QByteArray bytes = drawn::BytesOf(AntetPath(QStringLiteral("SemnaturaAS2016_") + account + QStringLiteral(".bmp")));
        if (!bytes.isEmpty()) {
            merge(g, top, 3, top + 5, 14);
            PictureInCell(g, top, 3, bytes);
            for (int r = top; r < top + 6; ++r) TemplateStep([&] { g->SetRowHeight(r, 20); });
        }
    }
    if (header) SetHeaderPictureIfUsable(g, headerFile, 1);
    TemplateStep([&] { g->SetHeaderText(1, 2, QString(), 8, false); });
    EndBuild(g);
}

void RegisterLsAdevSanatate2020() { RegisterBuilder(QStringLiteral("LsAdevSanatate2020"), LsAdevSanatate2020); }

namespace {
const bool registered = (RegisterLsAdevSanatate2020(), true);
}

}  // namespace corvalt::lists::mod_LsAdev
