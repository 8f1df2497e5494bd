#include "declarations/modDecCASPrint.h"

#include <QDate>
#include <QListWidget>
#include <QTime>
#include <QWidget>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/modDecCAS.h"
#include "declarations/modDecITM.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

using corvalt::Value;
using corvalt::print::TabulorGrid;

namespace modDecCAS {

QWidget* DecCASListForm = nullptr;

namespace {

const QString kTitle = QStringLiteral("Corvalt");
constexpr int32_t k2007L01 = 24085;
constexpr int32_t k2007L09 = 24093;
constexpr int32_t k2007L12 = 24096;
constexpr int kColumns = 16;
constexpr int kThin = 1;
constexpr int kThick = 2;
enum Side { Left = 1, Top = 2, Right = 3, Bottom = 4 };
enum Align { AlignLeft = 0, AlignCentre = 1, AlignRight = 2 };

CasPreview& previewHook() {
    static CasPreview h;
    return h;
}

TabulorGrid* listGrid() {
    auto* g = DecCASListForm ? DecCASListForm->findChild<TabulorGrid*>(QStringLiteral("xSgr_Lst1")) : nullptr;
    if (!g) throw corvalt::Error(730, QStringLiteral("modDecCAS"), QStringLiteral("xSgr_Lst1 lipseste"));
    return g;
}

bool nothing(const Value& v) {
    return v.isNull() || v.isEmpty() || (v.isString() && v.toText().trimmed().isEmpty());
}

double num(const Value& v) {
    if (nothing(v)) return 0.0;
    bool ok = false;
    const double d = v.toText().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

// A value as stored: a whole number without decimals, a text as it is.
QString stored(const Value& v) {
    if (nothing(v)) return QString();
    if (v.isString()) return v.toText();
    const double d = v.toDouble();
    return d == double(qint64(d)) ? QString::number(qint64(d)) : v.toText();
}

QString insuredTable(int16_t kind) {
    return QStringLiteral("p") + (InArh ? QStringLiteral("Arh") : QString()) +
           (kind == 1 ? QStringLiteral("XA11ST") : QStringLiteral("XA11"));
}
QString employerTable(int16_t kind) {
    return QStringLiteral("p") + (InArh ? QStringLiteral("Arh") : QString()) +
           (kind == 1 ? QStringLiteral("XA12ST") : QStringLiteral("XA12"));
}
QString contracts(int16_t kind) {
    return kind == 2 ? QStringLiteral(" AND CM in (6, 7)") : QStringLiteral(" AND CM not in (6, 7)");
}

// The sheet's column widths, in widths of "X" (SetColWidth adds one).
const double kWidths[kColumns + 1] = {0,   7.5, 3.5, 1.5, 2.5,  1.5,  6.5,  6.5, 5.5,
                                      6.5, 6.5, 1.5, 5.5, 14.5, 14.5, 14.5, 14.5};

struct Sheet {
    TabulorGrid* g;
    int h;
    void cell(int r, int c1, int c2, const QString& text, int align = AlignLeft, int r2 = 0) const {
        if (!r2) r2 = r;
        if (c2 > c1 || r2 > r) g->SetCoveredCellsRowCol(r, c1, r2, c2);
        g->SetCellValue(r, c1, text);
        g->SetCellAlignment(0, 0, r, c1, align);
    }
    void line(int r1, int c1, int r2, int c2, std::initializer_list<int> sides, int width = kThin) const {
        for (int side : sides) g->SetBordersWidth(r1, c1, r2, c2, side, width);
    }
    int append(int count) const {
        const int first = g->GetRowCount() + 1;
        g->InsertRows(first, count);
        for (int r = first; r < first + count; ++r) g->SetRowHeight(r, h);
        return first;
    }
};

int rowHeight() {
    double spacing =
        WindowControls(DecCASListForm).Value(QStringLiteral("DBcb_Spat")).toText().trimmed().toDouble();
    if (spacing <= 0) spacing = 1;
    return modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(DecCASListForm, 0, 0, QStringLiteral("X")),
                                     spacing);
}

void notImplemented(const char* routine) {
    wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in modDecCAS::") + QLatin1String(routine), QString(), 0,
                       QString(), 0);
}

}  // namespace

void SetCasPreview(CasPreview preview) {
    previewHook() = std::move(preview);
}

void ClearFooterLines(TabulorGrid* grid, const QFont& font) {
    modDecITM::ClearFooterLines(grid, font);
}

void SelLsDecCAS(QWidget* form, int16_t kind) {
    DecCASListForm = form;
    auto* lst = form ? form->findChild<QListWidget*>(QStringLiteral("Lst")) : nullptr;
    const QString chosen = lst && lst->currentItem() ? lst->currentItem()->text() : QString();
    const int32_t period = int32_t(GCf_A_s) * 12 + GCf_L_s;
    if (chosen == QLatin1String("Anexa A11 - asigurati") || chosen == QLatin1String(kA11Professional))
        LsDecCAS_1(period, kind);
    else if (chosen == QLatin1String("Anexa A12 - angajator") || chosen == QLatin1String(kA12Professional))
        LsDecCAS_2(period, kind);
}

void LsDecCAS_1(int32_t period, int16_t kind) {
    if (period >= k2007L01)
        LsDecCAS_1_2007L01(period, kind);
    else
        notImplemented("LsDecCAS_1");
}

void CapLsDecCAS_1(int32_t period, int16_t kind) {
    if (period >= k2007L01)
        CapLsDecCAS_1_2007L01(kind);
    else
        notImplemented("CapLsDecCAS_1");
}

void LsDecCAS_2(int32_t period, int16_t) {
    // The employer annex's printed form comes with its own routine.
    if (period < k2007L01) notImplemented("LsDecCAS_2");
}

void CapLsDecCAS_1_2007L01(int16_t kind) {
    try {
        TabulorGrid* g = listGrid();
        const Sheet s{g, rowHeight()};
        auto employer =
            DBConn->Execute(QStringLiteral("SELECT Den,CF,Rj,Rn,Ra,CNPA FROM ") + employerTable(kind) +
                            QStringLiteral(" WHERE cod_unit=%1 AND AN=%2 AND LN=%3")
                                .arg(CCod_Unit)
                                .arg(GCf_A_s)
                                .arg(GCf_L_s));
        if (!employer || employer->IsEmpty())
            throw corvalt::Error(
                3021, QStringLiteral("CapLsDecCAS_1"),
                QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        employer->MoveFirst();
        auto f = [&employer](const char* n) {
            return employer->Fields()->Item(Value(QLatin1String(n)))->Value();
        };
        const QString name = nothing(f("Den")) ? QStringLiteral(" ") : f("Den").toText().trimmed();
        const QString code = num(f("CF")) == 0 ? stored(f("CNPA")) : stored(f("CF"));
        const QString registration =
            kind == 2 ? QStringLiteral("$")
                      : (nothing(f("Rj")) ? QStringLiteral(" ") : f("Rj").toText().trimmed()) +
                            QLatin1Char('/') + QString::number(qint64(num(f("Rn")))) + QLatin1Char('/') +
                            QString::number(qint64(num(f("Ra"))));

        const double w = modLsUtils::GetTextWidth(DecCASListForm, 0, 0, QStringLiteral("X"));
        g->InsertCols(g->GetColCount() + 1, kColumns);
        for (int c = 1; c <= kColumns; ++c) modXSgrFunc::SetColWidth(g, Value(int32_t(c)), w, kWidths[c]);
        s.append(9);
        g->SetFrozenRows(9, 9);

        s.line(1, 1, 1, kColumns, {Top}, kThick);
        s.cell(1, 1, 12, QStringLiteral("DENUMIRE ANGAJATOR"));
        s.line(1, 1, 2, 1, {Left});
        s.cell(1, 13, 14, QStringLiteral("CUI (COD FISCAL)"), AlignCentre);
        s.cell(1, 15, 16, QStringLiteral("NR. INREG. REG. COMERTULUI"), AlignRight);
        s.line(1, 16, 2, 16, {Right});
        s.cell(2, 1, 12, name);
        s.cell(2, 13, 14, code, AlignCentre);
        s.cell(2, 15, 16, registration, AlignRight);
        s.line(2, 1, 2, kColumns, {Bottom}, kThick);

        s.line(4, 1, 4, kColumns, {Top}, kThick);
        s.cell(4, 1, 1, QStringLiteral("Nr. crt."), AlignRight);
        s.cell(4, 2, 5, QStringLiteral("Norma zilnica"), AlignCentre);
        s.cell(4, 8, 15, QStringLiteral("NUME SI PRENUME ASIGURAT"));
        s.cell(4, 16, 16, QStringLiteral("COD ASIGURAT"), AlignRight);
        s.cell(5, 1, 5, QStringLiteral("Tip rectificare"));
        s.cell(5, 6, 6, QStringLiteral("ZCFP"), AlignRight);
        s.cell(5, 8, 12, QStringLiteral("NUME SI PRENUME ASIGURAT"));
        s.cell(5, 13, 15, QStringLiteral("<-- inainte de rectificare -->"), AlignCentre);
        s.cell(5, 16, 16, QStringLiteral("COD ASIGURAT"), AlignRight);
        s.cell(6, 1, 5, QStringLiteral("Contract de munca"));
        s.cell(6, 6, 6, QStringLiteral("TOTAL"), AlignRight);
        s.cell(6, 7, 9, QStringLiteral("<-- in conditii -->"), AlignCentre);
        s.cell(6, 10, 11, QStringLiteral("Indic."), AlignRight);
        s.cell(6, 13, 13, QStringLiteral("TOTAL VENIT"), AlignRight);
        s.cell(6, 14, 16, QStringLiteral("<-- in conditii -->"), AlignCentre);
        s.cell(7, 1, 5, QStringLiteral("C. M. timp partial"));
        const int32_t period = int32_t(GCf_A_s) * 12 + GCf_L_s;
        const std::pair<int, const char*> row7[] = {{6, "ZILE"},       {7, "Norm."},    {8, "Deos."},
                                                    {9, "Spec."},      {10, "C. Sp."},  {14, "Normale"},
                                                    {15, "Deosebite"}, {16, "Speciale"}};
        for (const auto& [c, t] : row7) s.cell(7, c, c == 10 ? 11 : c, QLatin1String(t), AlignRight);
        s.cell(7, 13, 13, period > k2007L12 ? QStringLiteral("BRUT, din care") : QStringLiteral("DIN CARE"),
               AlignRight);
        s.cell(8, 1, 5, QStringLiteral("Pensionar"));
        s.cell(8, 6, 11, QStringLiteral("Z. prest. In cond. / din care"), AlignCentre);
        s.cell(8, 13, 13, QStringLiteral("CAS datorat"), AlignRight);
        s.cell(8, 14, 14, QStringLiteral("Total venit"), AlignRight);
        s.cell(8, 15, 16, QStringLiteral("din care"), AlignCentre);
        s.cell(9, 1, 5, QStringLiteral("Somer"));
        const std::pair<int, const char*> row9[] = {
            {6, "Norm."},        {7, "Deos."},          {8, "Spec."},   {9, "BCCAS"},  {10, "FAAMBP"},
            {13, "de asigurat"}, {14, "Asig. din I&P"}, {15, "BC CAS"}, {16, "FAAMBP"}};
        for (const auto& [c, t] : row9) s.cell(9, c, c == 10 ? 11 : c, QLatin1String(t), AlignRight);
        for (int r = 4; r <= 9; ++r) {
            s.line(r, 1, r, 1, {Left});
            for (int c : {1, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16}) s.line(r, c, r, c, {Right});
            if (r < 9) s.line(r, 1, r, kColumns, {Bottom});
        }
        s.line(9, 1, 9, kColumns, {Bottom}, kThick);
    } catch (const corvalt::Error& e) {
        const QString context = QStringLiteral("modDecCAS::CapLsDecCAS_1_2007L01");
        Host().logError(
            QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
            context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + context,
                           e.numberAndDescription(), 16, kTitle, 0);
    }
}

void LsDecCAS_1_2007L01(int32_t period, int16_t kind) {
    const QString table = insuredTable(kind);
    const QString where =
        QStringLiteral(" WHERE cod_unit=%1 AND AN=%2 AND LN=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
    TabulorGrid* g = nullptr;
    try {
        auto test = DBConn->Execute(QStringLiteral("SELECT count(*) AS TipD FROM ") + table + where +
                                    QStringLiteral(" AND TipD = '1'") + contracts(kind));
        const bool rectifying = test && !test->IsEmpty() && test->GetFldAsLong(QStringLiteral("TipD")) != 0;
        auto rs =
            DBConn->Execute(QStringLiteral("SELECT * FROM ") + table + where + contracts(kind) +
                            (rectifying ? QStringLiteral(" AND TipD = '1'")
                                        : QStringLiteral(" AND COALESCE(TipD, '0') IN ('0', ' ', '')")) +
                            QStringLiteral(" ORDER BY Nume"));
        if (!rs) return;
        if (rs->IsEmpty()) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
            return;
        }
        g = listGrid();
        wfZorvexInterface::SetBusy(true);
        const QFont font = modLsUtils::GetListFont(DecCASListForm);
        g->SetLandscape(modLsUtils::IsLandscape(DecCASListForm));
        const int perPage = modLsUtils::GetRowsPerPage(DecCASListForm, g, 2);
        const Sheet s{g, rowHeight()};
        modLsUtils::SetPageMargins(g);
        ClearFooterLines(g, font);
        ::LsPageRows = std::vector<int32_t>{10};
        CapLsDecCAS_1(period, kind);

        const int size = int(modGenerals::RoundHalfUp(Value(font.pointSizeF()), 0));
        const QDateTime now = QDateTime::currentDateTime();
        g->SetHeaderText(1, 1, QStringLiteral("Nr. _____________ din ziua ____, luna ____, anul ________"),
                         size, false);
        g->SetHeaderText(1, 3, QStringLiteral("Anexa 1.1"), size, false);
        g->SetHeaderText(2, 3, QStringLiteral("la normele metodologice"), size, false);
        g->SetHeaderText(3, 3,
                         QStringLiteral("Data : ") + now.date().toString(QStringLiteral("dd/MM/yyyy")) +
                             QStringLiteral(" Ora : ") + now.time().toString(QStringLiteral("hh:mm:ss")),
                         size, false);
        g->SetHeaderText(4, 3, QStringLiteral("Nr. pagini : $N"), size, false);
        g->SetHeaderText(5, 2,
                         QStringLiteral("D E C L A R A T I E    initiala: [") +
                             (rectifying ? QStringLiteral(" ") : QStringLiteral("X")) +
                             QStringLiteral("]    rectificativa: [") +
                             (rectifying ? QStringLiteral("X") : QStringLiteral(" ")) + QStringLiteral("]"),
                         size, true);
        g->SetHeaderText(
            6, 2, QStringLiteral("privind evidenta nominala a asiguratilor si a obligatiilor de plata"), size,
            true);
        g->SetHeaderText(7, 2, QStringLiteral("catre bugetul asigurarilor sociale de stat"), size, true);
        g->SetHeaderText(
            8, 2, QStringLiteral("pentru luna %1 anul %2").arg(GCf_L_s, 2, 10, QLatin1Char('0')).arg(GCf_A_s),
            size, true);
        g->SetFooterText(1, 1, QStringLiteral("Pagina: $P/$N"), size, false);
        g->HideRows(0, 0, true);
        g->HideCols(0, 0, true);

        int number = 0;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            auto f = [&rs](const char* n) { return rs->Fields()->Item(Value(QLatin1String(n)))->Value(); };
            auto positive = [&f](const char* n) { return num(f(n)) > 0 ? stored(f(n)) : QString(); };
            const int r = s.append(6);
            s.cell(r, 1, 1, QString::number(++number), AlignRight);
            s.cell(r, 2, 5, stored(f("Norma")), AlignRight);
            s.cell(r, 8, 15, nothing(f("Nume")) ? QString() : f("Nume").toText());
            s.cell(r, 16, 16, stored(f("CNP")), AlignRight, r + 1);
            s.cell(r + 1, 1, 2, QStringLiteral("Tip rectificare"));
            s.cell(r + 1, 6, 6, stored(f("NrZ_CFP")), AlignRight);
            s.cell(r + 1, 8, 15, nothing(f("NumeAnt")) ? QString() : f("NumeAnt").toText());
            s.cell(r + 2, 1, 2, QStringLiteral("Contr. de munca"));
            s.cell(r + 3, 1, 2, QStringLiteral("C. M. timp partial"));
            s.cell(r + 4, 1, 2, QStringLiteral("Pensionar"));
            s.cell(r + 5, 1, 2, QStringLiteral("Somer"));
            const QString contract =
                num(f("CM")) > 0 ? (period < k2007L09 ? QStringLiteral("X") : stored(f("CM"))) : QString();
            const QString marks[] = {nothing(f("TipR")) ? QString() : f("TipR").toText(), contract,
                                     positive("CV"), positive("PE"),
                                     num(f("SOM")) > 0 ? QStringLiteral("X") : QString()};
            const int markRows[] = {r + 1, r + 2, r + 3, r + 4, r + 5};
            for (int i = 0; i < 5; ++i) {
                s.cell(markRows[i], 3, 3, QStringLiteral("["), AlignRight);
                s.cell(markRows[i], 4, 4, marks[i], AlignCentre);
                s.cell(markRows[i], 5, 5, QStringLiteral("]"), AlignLeft);
            }
            s.cell(r + 1, 16, 16, num(f("CNPAnt")) != 0 ? stored(f("CNPAnt")) : QString(), AlignRight, r + 2);
            const std::pair<int, const char*> days[] = {{6, "TT"},   {7, "NN"},      {8, "DD"},
                                                        {9, "SS"},   {10, "Ind_CS"}, {13, "TV"},
                                                        {14, "TVN"}, {15, "TVD"},    {16, "TVS"}};
            for (const auto& [c, n] : days) s.cell(r + 3, c, c == 10 ? 11 : c, stored(f(n)), AlignRight);
            const std::pair<int, const char*> benefits[] = {{6, "PP"},      {7, "PPD"},       {8, "PPS"},
                                                            {9, "PPCAS"},   {10, "PPFAAMBP"}, {13, "CASAT"},
                                                            {14, "CASTOT"}, {15, "BASS"},     {16, "FAAMBP"}};
            for (const auto& [c, n] : benefits) s.cell(r + 5, c, c == 10 ? 11 : c, stored(f(n)), AlignRight);
            s.line(r + 5, 1, r + 5, kColumns, {Bottom});
        }
        const int closing = s.append(1);
        s.cell(closing, 1, kColumns, QString());
        s.line(closing, 1, closing, kColumns, {Bottom}, kThick);
        QString nume = QStringLiteral("nume"), prenume = QStringLiteral("prenume");
        const QString representative = GetRepLegCAS(nume) + QLatin1Char(' ') + GetRepLegCAS(prenume);
        const int signature = s.append(1);
        if (perPage <= 11) g->SetPageBreak(2, signature, true);
        s.cell(signature, 1, kColumns,
               QStringLiteral("Reprezentant legal : ") + representative + QString(25, QLatin1Char(' ')) +
                   QStringLiteral("Semnatura si stampila .................."),
               AlignRight);

        wfZorvexInterface::SetBusy(false);
        g->SetCellAlignment(3, 1, 0, 0, 4);
        g->RecalcLayout();
        g->SetPCenter(false, true);
        if (previewHook())
            previewHook()(g);
        else
            g->PrintPreview(1);
        modLsUtils::ClearListGrid(g);
        ::LsPageRows.reset();
    } catch (const corvalt::Error& e) {
        wfZorvexInterface::SetBusy(false);
        const QString context = QStringLiteral("modDecCAS::LsDecCAS_1_2007L01");
        const QString detail =
            QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
        Host().logError(detail, context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context,
                           e.numberAndDescription(), 0, QString(), 0);
        if (g) modLsUtils::ClearListGrid(g);
        ::LsPageRows.reset();
    }
}

}  // namespace modDecCAS
