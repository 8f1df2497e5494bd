/*
 * Builds one SQL statement for the open month's pay slips, runs it and hands the rows to a slip
 * layout that fills a grid, which is then printed. Init drives it all: it stores the model and the
 * parent window, fetches the rows through GetRcsFlut, and runs the layout that goes with the
 * model. The window itself is set up late, by the first grid call that goes through T or by the
 * layout's callback, both of which end in ensureLoaded. The unit, year, month and archive switch
 * are read from the program's globals, while the filters and the sort order are read from the
 * parent window's controls, so those must be set before Init is called.
 */
#include "slips/frmC_Flut.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "codes/EmployeeAccess.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "schema/OtherSums.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "slips/GridSlipLayouts.h"

namespace corvalt::slips {

namespace {

// The whole number at the start of a text, 0 when there is none ("12,15" gives 12).
int64_t leadingWhole(const QString& text) {
    // A sign is accepted, so "-3" gives -3. A number too long for 64 bits fails in toLongLong and
    // gives 0, the same as no number.
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?\\d+)"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

QString num(int64_t v) {
    return QString::number(v);
}

// A number rendered as the slips print it: rounded to `decimals`, trimmed.
QString txt(const QString& expr, int decimals = 0) {
    // The result is SQL text, not a value. The two arg calls run one after the other, so `expr`
    // must not hold a place marker such as %2, or the decimals would land inside it.
    return QStringLiteral("F_FlutStr(CAST(%1 AS NUMERIC), %2)").arg(expr).arg(decimals);
}
// A number as its shortest plain decimal text ("8", "8.5").
QString plain(const QString& expr) {
    // The inner trim drops the trailing zeros and the outer one the point they leave: "8.5000"
    // becomes "8.5", and "8.0000" becomes "8." and then "8". It relies on the text having a
    // decimal point, as a bare "10" would lose its zero.
    return QStringLiteral("RTRIM(RTRIM(%1, '0'), '.')").arg(txt(expr, 4));
}

// The amount left to pay: RestPlCard unless it is 0, then RestPlata. With RestPlata 2281, a
// RestPlCard of 0 gives 2281 and one of 1500 gives 1500. A null RestPlCard falls to the ELSE and
// gives null, which no "<> 0" test lets through. The same text serves the result column and the
// conditions, so the two agree.
const char* const kRestPl = "CASE WHEN RestPlCard = 0 then RestPlata ELSE RestPlCard end";

// Turns a stem into the table of the current or the archived data: "Corvalt" gives pCorvalt, or
// pArhCorvalt when InArh is set.
QString tableName(const char* stem) {
    return (InArh ? QStringLiteral("pArh") : QStringLiteral("p")) + QLatin1String(stem);
}

// Ties a joined table to the employee row's unit, year and month. The main table must therefore
// have the alias CORV.
QString monthJoin(const QString& alias) {
    return QStringLiteral(" %1.Cod_Unit = CORV.Cod_Unit AND %1.Anul = CORV.Anul AND %1.Luna = CORV.Luna").arg(alias);
}

// The occupation is looked up through pn, so the person join has to come first. An employee
// without a person row, or with a null occupation, is matched to occupation 0.
QString personJoins() {
    QString s = QStringLiteral(" LEFT JOIN ") + tableName("person") +
                QStringLiteral(" AS pn on pn.cod_unit=CORV.cod_unit and pn.marca=CORV.marca");
    // The archived person table is matched by year and month too. Without this an employee
    // archived in several months would come back once for each of them.
    if (InArh) s += QStringLiteral(" and pn.anul=CORV.anul and pn.luna=CORV.luna");
    s += QStringLiteral(" LEFT JOIN ") + tableName("Meserii") + QStringLiteral(" AS mese ON") + monthJoin(QStringLiteral("mese")) +
         QStringLiteral(" AND mese.cod_mese=coalesce(pn.Cod_Mese,0)");
    return s;
}

// Opens the statement's WHERE, so it must stand after the last join, and whatever follows has to
// start with AND.
QString monthCondition() {
    return QStringLiteral(" WHERE CORV.Cod_Unit=%1 AND CORV.Anul=%2 AND CORV.Luna=%3 AND CORV.InAct=0")
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s);
}

// The result has no brackets around it, so a caller that subtracts it must add them. In SQL one
// null column makes the whole sum null.
QString sum(std::initializer_list<const char*> names) {
    QStringList parts;
    for (const char* n : names) parts << QLatin1String(n);
    return parts.join(QStringLiteral(" + "));
}

// The result columns of model 11, in their order.
QString model11Columns() {
    const QString benefits = sum({"leimobilitate", "leihrana", "LeiChirie", "LeiTurism", "LeiPensieLC", "LeiSanatateLC",
                                  "LeiTeleMunca", "LeiSportLC", "DiurnaRO_total", "DiurnaStrain_total",
                                  "LeiSportAngajatLC", "LeiEduUNitateLC"});
    // Kept beside the benefits because the two sums are subtracted below: a new kind of benefit
    // needs its amount in the first list and its deductible part in this one.
    const QString deductible = sum({"LeiMobilitateDedLC", "LeiHranaDedLC", "LeiChirieDedLC", "LeiTurismDedLC",
                                    "LeiPensieDedLC", "LeiSanatateDedLC", "LeiTeleMuncaDedLC", "LeiSportDedLC",
                                    "DiurnaTotal_ded", "LeiSportAngajatDedLC", "LeiEduUNitateDed"});
    QStringList c;
    auto add = [&](const QString& expr, const char* alias) { c << expr + QStringLiteral(" AS ") + QLatin1String(alias); };
    c << QStringLiteral("CORV.marca") << QStringLiteral("CORV.Nume_Pren");
    // Joining text to a null gives null in SQL, so the COALESCE keeps the caption when the work
    // place is not found.
    add(QStringLiteral("'Loc munca:' || COALESCE(lm.Den_LocM,' ')"), "Den_LocM");
    add(QStringLiteral("COALESCE(pf.Den_func,' ')"), "Den_Func");
    add(QStringLiteral("COALESCE(mese.Den_mese,' ')"), "Den_Mese");
    add(QStringLiteral("COALESCE(CAST(pn.cod_mese AS VARCHAR(10)),' ')"), "cod_Mese");
    add(QStringLiteral("'Angajat:' || cast(CORV.marca as varchar(10)) || ' - ' || CORV.nume_pren"), "Angajat");
    // TipContr 1 with Retea 0 gives "Contract: CTP - Retea: TESA - SalarNeg". An unknown or null
    // code falls to ELSE and leaves its place empty instead of making the whole text null.
    add(QStringLiteral("'Contract: ' || CASE CORV.TipContr WHEN 0 THEN 'CIM' WHEN 1 THEN 'CTP' WHEN 2 THEN 'ACI' "
                       "WHEN 3 THEN 'PPC' WHEN 4 THEN 'CPS' WHEN 5 THEN 'EPS' WHEN 6 THEN 'FPB' WHEN 7 THEN 'MIL' "
                       "ELSE '' END || ' - Retea: ' || CASE CORV.Retea WHEN 0 THEN 'TESA' WHEN 1 THEN 'M.DIR' "
                       "WHEN 2 THEN 'M.IND' ELSE '' END || ' - SalarNeg'"),
        "Contract");
    add(QStringLiteral("CORV.SalBaza"), "SalBaza");
    add(QStringLiteral("'Tarif orar (TO),  program zilnic :' || ") + plain(QStringLiteral("Ore_Zi")) +
            QStringLiteral(" || ' ore'"),
        "Text_Tarif");
    // The rate is cut to four decimals before it is formatted, so the formatting cannot round it
    // up: 20.83337 gives 20.8333, where rounding alone would give 20.8334.
    add(txt(QStringLiteral("trunc(TarifOrar * 10000) / 10000"), 4), "Tarif");
    // Thirty groups of three columns, numbered 0 to 29: the name from the month's configuration,
    // the percentage from the extension row and the amount. They keep their own column names,
    // without an alias.
    for (int i = 0; i < 30; ++i) {
        const QString n = QString::number(i);
        c << QStringLiteral("sp.DenScr_Sp") + n << QStringLiteral("ex.PR_Sp") + n << QStringLiteral("Lei_Sp") + n;
    }
    add(QStringLiteral("ValTichCadou"), "ValTichCadou");
    // The second total is the first plus Lei_Sp29. The two columns after them take other numbers,
    // so moving a number from one list to another moves its amount between the slip's subtotals.
    add(QStringLiteral("Lei_Sp0+Lei_Sp3+Lei_Sp6+Lei_Sp8"), "Sp_total1");
    add(QStringLiteral("Lei_Sp0+Lei_Sp3+Lei_Sp6+Lei_Sp8+Lei_Sp29"), "Sp_total2");
    add(QStringLiteral("lei_sp1+lei_sp2+lei_sp4+lei_Sp7+lei_sp12+lei_Sp13"), "lei_altesporuri");
    add(QStringLiteral("lei_Sp11"), "lei_bonusrecomand");
    // The overtime hours are taken out here because they have their own column below: OreRegie 176
    // with OreSup0 8 gives "168 H" here and "8 H" in Ore_Supli. The amount in the next column is
    // reduced by LeiSupli in the same way.
    add(txt(QStringLiteral("OreRegie-OreSup0")) + QStringLiteral(" || ' H'"), "Ore_Regie");
    add(txt(QStringLiteral("RealReg-leisupli")), "Lei_Regie");
    add(QStringLiteral("'Spor Noapte ' || ") + plain(QStringLiteral("PrSpNoapte")) + QStringLiteral(" || '%'"),
        "Text_noapte");
    add(txt(QStringLiteral("OreNoapte")) + QStringLiteral(" || ' H'"), "Ore_noapte");
    add(txt(QStringLiteral("LeiNoapte")), "Lei_Noapte");
    add(QStringLiteral("'Ore suplimentare (spor ' || ") + txt(QStringLiteral("PrOreSup0")) +
            QStringLiteral(" || '%): ore * ' || ") + txt(QStringLiteral("PrOreSup0")) + QStringLiteral(" || '%'"),
        "text_Supli");
    add(txt(QStringLiteral("OreSup0")) + QStringLiteral(" || ' H'"), "Ore_Supli");
    add(txt(QStringLiteral("LeiSupli")), "Lei_Supli");
    // Twice the overtime amount: LeiSupli 100 gives 100 in Lei_Supli and 200 here.
    add(txt(QStringLiteral("LeiSupli+LeiSupli")), "Lei_Supli2");
    add(txt(QStringLiteral("ZCompConc")) + QStringLiteral(" || ' Z'"), "ZCompConc");
    add(txt(QStringLiteral("LeiCompConc")), "LeiCompConc");
    add(txt(QStringLiteral("Zile75")) + QStringLiteral(" || ' Z'"), "Zile75");
    add(txt(QStringLiteral("Lei_75")), "Lei_75");
    add(txt(QStringLiteral("ZSoTeh")) + QStringLiteral(" || ' Z'"), "ZSoTeh");
    add(txt(QStringLiteral("LeiSoTeh")), "LeiSoTeh");
    add(QStringLiteral("'Concediu: ' || ") + txt(QStringLiteral("ZConc")) + QStringLiteral(" || ' Z x ' || ") +
            txt(QStringLiteral("MedZCo1"), 2) + QStringLiteral(" || ' (Z * media/3luni)'"),
        "Text_Conc");
    add(txt(QStringLiteral("LeiConc")), "Lei_Conc");
    add(QStringLiteral("'Zile evenimente familiale / Libera aniversare zi de nastere: ' || ") + txt(QStringLiteral("ZEvFam")),
        "Text_EvFam");
    add(txt(QStringLiteral("LeiEvFam")), "Lei_EvFam");
    // Sick leave in calendar days, unpaid days and paid days, the paid ones being ZB_Uni and
    // ZB_CAS together. The amount in the next column adds its two parts the same way.
    add(QStringLiteral("'Boala-Z clnd:' || ") + txt(QStringLiteral("ZB_CAL")) + QStringLiteral(" || ', nepl.:' || ") +
            txt(QStringLiteral("ZB_LNp")) + QStringLiteral(" || ', platit:' || ") + txt(QStringLiteral("ZB_Uni + ZB_CAS")) +
            QStringLiteral(" || ' (% * media/6luni)'"),
        "Text_Boala");
    add(txt(QStringLiteral("LB_Uni + LB_CAS")), "Lei_Boala");
    add(txt(QStringLiteral("ex.Penal")), "Lei_Penalizari");
    add(txt(QStringLiteral("Diferente")), "Lei_DifSalar");
    // The other rights: the elements of "Alte sume" in the gross (schema/OtherSums.h).
    QStringList otherRights;
    // The sum follows the shared list, so an element added there to the gross shows up here by
    // itself. At least one element must count in the gross, or the CAST gets an empty expression
    // and the statement fails.
    for (const schema::OtherSum& e : schema::kOtherSums)
        if (schema::InGross(e)) otherRights << QLatin1String(e.column);
    add(txt(otherRights.join(QStringLiteral(" + "))), "lei_AlteDrepturi");
    add(txt(QStringLiteral("CastigBrut")), "Lei_CB");
    add(txt(benefits), "beneficii");
    add(txt(deductible), "beneficii_deductibile");
    // The brackets make the whole deductible sum count as negative, not just its first column.
    // Benefits of 500 with 300 deductible and LeiEduAngajatDed 50 give 150, which is 50 less than
    // the difference of the two columns before it.
    add(txt(QStringLiteral("(%1) - (%2 + LeiEduAngajatDed)").arg(benefits, deductible)), "beneficii_nedeductibile");
    add(txt(QStringLiteral("CISom")), "Lei_Somaj");
    add(txt(QStringLiteral("CICAS")), "Lei_Sociale");
    add(txt(QStringLiteral("CIASS")), "Lei_Sanatate");
    // Worked out in the statement from the gross and the three contributions: 3900 - 0 - 975 - 390
    // gives 2535.
    add(txt(QStringLiteral("CastigBrut - CISom - CICAS - CIASS")), "Lei_VenitNet");
    add(txt(QStringLiteral("DedPersBz")), "lei_dedpersbz");
    add(txt(QStringLiteral("DedPersBzEf")), "lei_dedpersbzef");
    add(txt(QStringLiteral("DedPersSupliEf")), "lei_dedperssuplief");
    add(txt(QStringLiteral("DedSupli + AlteDedSP")), "lei_dedsindicat");
    add(txt(QStringLiteral("DedSupliEf")), "lei_dedsindicatef");
    add(txt(sum({"AlteDedEf", "PrimaSanDedLCEf", "LeiMobilitateDedLC", "LeiHranaDedLC", "LeiChirieDedLC",
                 "LeiTurismDedLC", "LeiPensieDedLC", "LeiSanatateDedLC", "LeiTeleMuncaDedLC", "LeiSportDedLC",
                 "SumaDedIMP", "LeiSportAngajatDedLC", "DiurnaTotal_ded", "LeiEduUnitateDed", "LeiEduAngajatDed"})),
        "lei_dedaltele");
    add(txt(QStringLiteral("SumeScutImp")), "SumeScutImp");
    add(txt(QStringLiteral("ValTichMasa")), "Lei_Tichete");
    // The exempt amount comes off only when TipAnga is 0 and MotivScutImpA is 2: VenitBC 2535 with
    // SumeScutImp 1000 then shows 1535. In the other cases VenitBC is shown as it is.
    add(txt(QStringLiteral("case when TipAnga=0 and MotivScutImpA=2 then  VenitBC - SumeScutImp else VenitBC end")),
        "Lei_venitBC");
    add(txt(QStringLiteral("Impozit")), "Lei_impozit");
    add(txt(QStringLiteral("Avans")), "Lei_avans");
    add(txt(QStringLiteral("alteavans + premava1 + premava2 + premava3 + premava4 + premava5 + premava6")), "alteavans");
    add(txt(QStringLiteral("Retineri")), "lei_retineri");
    add(txt(QStringLiteral("DifRestPl")), "lei_difrestpl");
    add(txt(QStringLiteral("cheltuieliprof")), "lei_cheltuieliprof");
    add(txt(QStringLiteral("stimulent")), "lei_stimulent");
    // Given as the raw number, without the text formatting of its neighbours.
    add(QLatin1String(kRestPl), "lei_RestPl");
    add(txt(QStringLiteral("PremBrut1 + premcadou")), "lei_premii");
    add(txt(QStringLiteral("premspec")), "lei_premii2");
    add(txt(QStringLiteral("benef")), "lei_beneficii");
    add(txt(QStringLiteral("oreefluc")), "oreefluc");
    add(txt(QStringLiteral("salefluc")), "salefluc");
    return c.join(QStringLiteral(", "));
}

}  // namespace

// Creates the child widgets, which the window owns as their parent, and reads no data. The size,
// actions, colour and captions wait for ensureLoaded, and the rows for Init.
frmC_Flut::frmC_Flut(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_Flut"));
    setWindowTitle(QStringLiteral(" Fluturasi"));
    auto* main = new QVBoxLayout(this);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("lb_LunAn"));
    main->addWidget(label_, 0, Qt::AlignRight);
    grid_ = new corvalt::print::TabulorGrid(this);
    grid_->setObjectName(QStringLiteral("Tabulor1"));
    main->addWidget(grid_, 1);
    // Only takes the focus, outside the layout, and shows nothing.
    ckForFocus_ = new QCheckBox(this);
    ckForFocus_->setObjectName(QStringLiteral("ck_ForFocus"));
    CommonObjPropHnd::KeepOutOfSight(ckForFocus_);
}

frmC_Flut::~frmC_Flut() {
    Host().logDebug(QStringLiteral("frm_Flut::Form_Terminate"), QString());
}

// The way to the grid for calls that may come before the window is loaded: it loads first, then
// passes the call on. The arguments are taken by value, so the caller's list stays as it was.
QVariant frmC_Flut::T(int dispId, QVariantList args) {
    ensureLoaded();
    return grid_->invoke(dispId, args);
}

void frmC_Flut::ensureLoaded() {
    if (loaded_) return;
    // Set before the work starts, so that a call coming back here during the load returns at once
    // instead of starting it again.
    loaded_ = true;
    // The width is kept in twips: 10600 at 15 twips a pixel is 706 pixels. The size must be set
    // before CenterForm further down, or the window would be centred by its old width.
    resize(int(10600 / API::TwipsPerPixelX()), height());
    InitActions();
    InitForm();
    CommonObjPropHnd::CenterForm(this);
    FinishLoad();
    Actions()->show();
}

void frmC_Flut::InitActions() {
    wfActions* a = Actions();
    // Cleared first, so that running this again does not add the three actions twice.
    a->Clear();
    a->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    // OnAction compares this name, so it has to be changed in both places.
    a->Append(QStringLiteral("actTipar"), 124, QStringLiteral("&Tipareste"), false, true, true);
    a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
    // The build runs before the window is shown: it comes to the front when shown.
    if (isVisible()) {
        raise();
        activateWindow();
    }
    TellHostActive();
}

void frmC_Flut::SetFormColor() {
    const QRgb bgr = QRgb(modGenerals::RowColor(0));
    QPalette p = palette();
    // The colour number has red in its low byte, while QRgb has blue there, so the two are
    // swapped: 0xC0E0FF becomes red 255, green 224, blue 192.
    p.setColor(QPalette::Window, QColor(qBlue(bgr), qGreen(bgr), qRed(bgr)));
    setPalette(p);
    setAutoFillBackground(true);
}

void frmC_Flut::InitForm() {
    ArrangeGrid();
    SetFormColor();
    label_->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QLatin1Char(' ') +
                    (InArh ? QStringLiteral("(A) ") : QString()));
    // The text should end 200 twips from the window's edge, and the layout's own margin already
    // fills part of that. At 15 twips a pixel this is 13, less a margin of, say, 9, which leaves
    // 4.
    label_->setContentsMargins(0, 0, int(200 / API::TwipsPerPixelX()) - layout()->contentsMargins().right(), 0);
    setWindowTitle(QStringLiteral(" Fluturasi - ") + GCf_DenUnit.toText());
}

void frmC_Flut::ArrangeGrid() {
    QVariantList noWorkspace;
    grid_->invoke(83, noWorkspace);
    grid_->show();
}

void frmC_Flut::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    // Resizes before the load go to the base class alone. The one made by ensureLoaded is not held
    // back, as loaded_ is already set by then.
    if (!loaded_) return;
    QVariantList on{true};
    grid_->invoke(82, on);
}

void frmC_Flut::OnAfterLoad() {
    // The load runs inside Init, before the window is shown, and a refused build
    // never shows it: the window is brought forward only once it is on screen.
    if (isVisible()) wfForm::OnAfterLoad();
}

void frmC_Flut::OnAction(wfAction* action) {
    if (action->Name() == QLatin1String("actTipar")) Tipareste();
}

bool frmC_Flut::QueryUnload() {
    wfZorvexInterface::HideHotKeys();
    return true;
}

void frmC_Flut::Tipareste() {
    // Goes through T rather than straight to grid_, so the window is loaded even if nothing has
    // loaded it yet. The arguments are read by position.
    T(44, {0, 1, QString(), QString(), QString()});
}

// Made anew for each run and used up within one statement. It dereferences rcsFlut, so Init must
// have found a recordset first, and its callback holds this window, so it must not outlive it.
GridSlipLayouts frmC_Flut::layouts() {
    return GridSlipLayouts(*grid_, [this] { ensureLoaded(); }, *rcsFlut, frmParent, iLastRow);
}

// The layout fills the grid before the print call, so the order matters. The two methods below
// work the same way for their own models.
void frmC_Flut::LstFlut_Tervald2016() {
    layouts().Tervald2016();
    Tipareste();
}

void frmC_Flut::LstFlutLichidare() {
    layouts().Lichidare();
    Tipareste();
}

void frmC_Flut::LstFlutBonusFidelitate() {
    layouts().BonusFidelitate();
    Tipareste();
}

// Returns true when there are rows and no Error was raised, and false when there is no recordset,
// no row or an Error. An empty result gives only a status text, while the other two failures open
// a message box.
bool frmC_Flut::Init(QWidget* aFrmParent, int16_t tip, int16_t cuRest, int16_t iCeiCuEmail, int16_t iCeiFaraEmail) {
    // At least 6000 by 6000 twips.
    setMinimumSize(int(6000 / API::TwipsPerPixelX()), int(6000 / API::TwipsPerPixelY()));
    // The model, the parent and the rest-to-pay flag must be stored before GetRcsFlut runs,
    // because the statement, its filters and its order are built from these members.
    iTip = tip;
    frmParent = aFrmParent;
    iCuRestDePlata = cuRest;
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati, se aduc datele ..."));
    try {
        rcsFlut = GetRcsFlut(iCeiCuEmail, iCeiFaraEmail);
        if (!rcsFlut) {
            wfCommon::MsgBoxEx(QStringLiteral("Nu s-a obtinut nici un recordset pt. fluturasi ..."), QString(), 0,
                               QString());
            return false;
        }
        // At the end right after opening means that no employee met the conditions. Stopping here
        // keeps the layouts from running on an empty recordset.
        if (rcsFlut->Eof()) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru aceste conditii ..."));
            return false;
        }
        switch (iTip) {
            case 11:
                LstFlut_Tervald2016();
                break;
            case 252:
                LstFlutLichidare();
                break;
            case 253:
                LstFlutBonusFidelitate();
                break;
            // Another model fills and prints nothing, yet Init still returns true if the query
            // found rows.
            default:
                break;
        }
        return true;
    } catch (const corvalt::Error& e) {
        // A failed query has already been logged by GetRcsFlut when it arrives here. An Error from
        // a layout or from the printing is logged here for the first time.
        const QString context = e.numberAndDescription();
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_Flut::Init"), context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la initializarea Ofrm_Flut"), context, 16, QStringLiteral("Corvalt"));
        return false;
    }
}

QString frmC_Flut::FlutSql(int16_t iCeiCuEmail, int16_t iCeiFaraEmail) {
    QString sql;
    // With both flags at 1 the two conditions exclude each other and no row is left. A null
    // address passes neither of them, in line with SQL's comparison rules.
    const QString mail = QString(iCeiCuEmail == 1 ? QStringLiteral(" and pn.adr_email<>'' ") : QString()) +
                         (iCeiFaraEmail == 1 ? QStringLiteral(" and pn.adr_email='' ") : QString());
    // The first marker takes the alias as it is declared, with or without AS, and the second the
    // alias as the conditions use it. Being an inner join, it drops an employee who has no
    // extension row, while the left join for the work place below keeps one whose work place is
    // not found.
    const QString joinEx = QStringLiteral(" INNER JOIN ") + tableName("Extensii") + QStringLiteral(" %1 ON") +
                           QStringLiteral(" %2.Cod_Unit = CORV.Cod_Unit AND %2.Anul = CORV.Anul AND %2.Luna = CORV.Luna"
                                          " AND %2.Marca = CORV.Marca");
    const QString joinLm = QStringLiteral(" LEFT JOIN ") + tableName("LocMunca") + QStringLiteral(" %1 ON") +
                           QStringLiteral(" %2.Cod_Unit = CORV.Cod_Unit AND %2.Anul = CORV.Anul AND %2.Luna = CORV.Luna"
                                          " AND %2.Cod_LocM = CORV.Cod_LocM");
    if (iTip == 11) {
        // The two configuration tables are joined by unit and month alone, so each must have one
        // row a month. A second one would double every slip.
        sql = QStringLiteral("SELECT ") + model11Columns() + QStringLiteral(" FROM ") + tableName("Corvalt") +
              QStringLiteral(" AS CORV") + joinEx.arg(QStringLiteral("ex"), QStringLiteral("ex")) +
              joinLm.arg(QStringLiteral("lm"), QStringLiteral("lm")) + QStringLiteral(" LEFT JOIN ") + tableName("functii") +
              QStringLiteral(" pf ON") + monthJoin(QStringLiteral("pf")) +
              QStringLiteral(" AND pf.Cod_Func = CORV.Cod_Func LEFT JOIN ") + tableName("CfgSbzSp") +
              QStringLiteral(" sp ON") + monthJoin(QStringLiteral("sp")) + QStringLiteral(" LEFT JOIN ") +
              tableName("CfgExt") + QStringLiteral(" CE ON") + monthJoin(QStringLiteral("CE")) + personJoins() +
              monthCondition();
        // Model 11 leaves out those with nothing to pay only on request; the other models do so by
        // themselves, in the branch below.
        if (iCuRestDePlata == 1) sql += QStringLiteral(" and ") + QLatin1String(kRestPl) + QStringLiteral(" <> 0 ");
        sql += mail;
    } else {
        // The month's last day: the cut-off of the dependants' age and of the leave left.
        const QDate last = QDate(GCf_A_s, GCf_L_s, 1).addMonths(1).addDays(-1);
        // Written as a quoted SQL date: February 2024 gives '2024-02-29', as the first of the next
        // month less a day takes care of leap years.
        const QString lastDay = QLatin1Char('\'') + last.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
        const QString unit = num(CCod_Unit), year = num(GCf_A_s), month = num(GCf_L_s);
        // The leave days left at the end of the month, per employee: the year's days
        // by kind less those taken and those paid out.
        const QString leaveLeft =
            QStringLiteral(" LEFT JOIN (SELECT C.Marca AS Marca_RO, C.ZCon_Ntot + C.ZCon_Stot + C.ZCon_S2tot + "
                           "C.ZCon_Rtot + C.ZCon_Ctot - C.ZCon_Etot - E.ZCompCoAnt - E.ZCompConc AS CO_Ramas_sf_de_luna"
                           " FROM ") +
            tableName("Corvalt") + QStringLiteral(" C INNER JOIN ") + tableName("Extensii") +
            QStringLiteral(" E ON E.Cod_Unit = C.Cod_Unit AND E.Anul = C.Anul AND E.Luna = C.Luna AND E.Marca = C.Marca"
                           " WHERE C.Cod_Unit=") +
            unit + QStringLiteral(" AND C.Anul=") + year + QStringLiteral(" AND C.Luna=") + month +
            QStringLiteral(") aaa on aaa.Marca_RO=CORV.marca");
        // Counts, for each employee, the dependants of at most 216 months, that is 18 years, at
        // the month's end. An employee with none has no row here, so nrcopiiminori is null,
        // whereas coramas is turned into 0.
        const QString dependants =
            QStringLiteral(" LEFT JOIN (select marca, count(*) nrcopiiminori from ") + tableName("PersIn") +
            QStringLiteral(" where cod_unit=") + unit + QStringLiteral(" AND Anul=") + year + QStringLiteral(" AND Luna=") +
            month + QStringLiteral(" and ") +
            stravon::Dialect::MonthsBetween(*DBConn, QStringLiteral("datanastere_persin"), lastDay) +
            QStringLiteral("<=216 group by marca) pi on pi.marca=CORV.marca");
        // The salary level is the Q band whose lower limit equals SalNeg exactly, and null when
        // there is none. Filtering the bands inside the subquery keeps employees without one in
        // the result. The brackets around the rest-to-pay test matter: AND binds tighter than OR,
        // so without them employee 99999 would come in from other units and months.
        sql = QStringLiteral("SELECT CORV.*,Ex.*,COALESCE(LM.Den_LocM,' ') AS Den_LocM, pTranse.Tip NivelSalQ, "
                             "nrcopiiminori, ") +
              QLatin1String(kRestPl) + QStringLiteral(" RestPl, coalesce(CO_Ramas_sf_de_luna, 0) coramas FROM ") +
              tableName("Corvalt") + QStringLiteral(" AS CORV") + joinEx.arg(QStringLiteral("AS Ex"), QStringLiteral("Ex")) +
              joinLm.arg(QStringLiteral("AS LM"), QStringLiteral("LM")) + personJoins() +
              QStringLiteral(" LEFT OUTER JOIN (SELECT * FROM pTranse WHERE SUBSTR(TRIM(Tip), 1, 1) = 'Q') pTranse ON "
                             "pTranse.Cod_Unit = CORV.Cod_Unit AND pTranse.Anul = CORV.Anul and pTranse.Luna = CORV.Luna "
                             "and LimInf = CORV.SalNeg") +
              leaveLeft + dependants + monthCondition() + QStringLiteral(" and (") + QLatin1String(kRestPl) +
              QStringLiteral(" <> 0 or CORV.marca = 99999)") + mail;
    }
    // The filters continue the WHERE and the order closes the statement, so this sequence is
    // fixed. Building the text also has an effect on screen, as GetExtraWhere clears ticks in the
    // parent window.
    return sql + QLatin1Char(' ') + GetExtraWhere() + QLatin1Char(' ') + GetOrderBy();
}

std::shared_ptr<stravon::DBRecordset> frmC_Flut::GetRcsFlut(int16_t iCeiCuEmail, int16_t iCeiFaraEmail) {
    try {
        const QString sql = FlutSql(iCeiCuEmail, iCeiFaraEmail);
        // Written before the statement runs, so that a failing one is in the log as well.
        modApp::WriteExecLog(sql);
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului - Ofrm_Flut::GetRcsFlut"),
                        e.numberAndDescription());
        // Keeps the number and description and changes only the source, so Init can report the
        // database's own message.
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_Flut::GetRcsFlut"), e.description());
    }
}

// Turns the parent window's filter fields into conditions that each start with AND. Where a field
// gives no condition, its tick is cleared, so that the window shows what was really applied; the
// first filter, Cod_Acti, has no tick to clear.
QString frmC_Flut::GetExtraWhere() {
    const WindowControls w(frmParent);
    QString s;
    auto untick = [&](const QString& tick) { w.SetValue(tick, corvalt::Value(int32_t(0))); };
    auto filt = [](int i) { return WindowControls::ElementName(QStringLiteral("ck_Filt"), i); };
    const QString acti = w.Text(QStringLiteral("DBtx_Acti"));
    // This compares text, not numbers: "0" and "12" pass, "-1" does not. Code 0 is thus a filter
    // of its own here, unlike the work place below, where 0 means no filter.
    if (!acti.isEmpty() && acti >= QLatin1String("0")) s += QStringLiteral(" AND Ex.Cod_Acti=") + num(leadingWhole(acti));
    const QString cosf = w.Text(QStringLiteral("DBtx_CoSF"));
    if (!cosf.isEmpty() && cosf >= QLatin1String("0")) s += QStringLiteral(" AND Ex.CoSF=") + num(leadingWhole(cosf));
    else untick(filt(0));
    const int64_t locm = leadingWhole(w.Text(QStringLiteral("DBtx_LocM")));
    if (locm > 0) s += QStringLiteral(" AND CORV.Cod_LocM=") + num(locm);
    else untick(filt(1));
    auto code = [&](const char* combo, const char* prefix, int tick) {
        const corvalt::Value id = w.ID(QLatin1String(combo));
        // Only a null or empty ID means that nothing was chosen. An ID of 0 is a real code and is
        // filtered on.
        if (!id.isNull() && !id.isEmpty()) s += QLatin1String(prefix) + num(std::llround(id.toDouble()));
        else untick(filt(tick));
    };
    code("DBcb_TipAnga", " AND CORV.TipAnga=", 2);
    code("DBcb_TipContr", " AND CORV.TipContr=", 3);
    const QString marca = w.Text(QStringLiteral("DBtx_Marca"));
    // The first item decides whether the filter applies: "12,15" gives "in (12,15)", while ",12"
    // gives no filter and clears the tick. Each item is reduced to its leading number, so "12,"
    // gives "in (12,0)".
    if (leadingWhole(marca) > 0) {
        QStringList items;
        for (const QString& item : marca.split(QLatin1Char(','))) items << num(leadingWhole(item));
        s += QStringLiteral(" AND CORV.Marca in (") + items.join(QLatin1Char(',')) + QLatin1Char(')');
    } else {
        untick(QStringLiteral("ck_FiltMarca"));
    }
    const QString maistru = w.Text(QStringLiteral("DBtx_Maistru"));
    if (!maistru.isEmpty())
        s += QStringLiteral(" AND IDMaistru = '") + DBUtils::QuoteSql(maistru.trimmed()) + QLatin1Char('\'');
    else
        untick(QStringLiteral("ck_FiltMaistru"));
    // Applies when work-place limits are on and the user has no general right to them. The list is
    // the one stored for the user's account in this unit and month, so an account without entries
    // gets no slips.
    if (GCf_AccLimLM > 0 && !AccesLM)
        s += QStringLiteral(" AND CORV.Cod_LocM IN (SELECT Cod_LocM FROM ") + tableName("LMAcces") +
             QStringLiteral(" WHERE Cod_Unit=") + num(CCod_Unit) + QStringLiteral(" AND Anul=") + num(GCf_A_s) +
             QStringLiteral(" AND Luna=") + num(GCf_L_s) + QStringLiteral(" AND CUser='") +
             DBUtils::QuoteSql(wfZorvexInterface::GetUserName().Account) + QStringLiteral("')");
    // The VIP employees stay hidden from a user without the right; the work places
    // and the vacant posts are as above.
    codes::EmployeeAccess::Options vipOnly;
    vipOnly.vacant = false;
    vipOnly.workPlaces = false;
    s += codes::EmployeeAccess::Restriction(QStringLiteral("CORV"), vipOnly);
    return s;
}

// The position in the array is the number of the x_Ord control, so the two must be changed
// together. The texts use the aliases CORV and lm, which both statements in FlutSql declare.
QString frmC_Flut::GetOrderBy() {
    static const char* const orders[] = {
        " ORDER BY CORV.Cod_LocM, CORV.Cod_Func, Nume_Pren, CORV.Marca ",
        " ORDER BY lm.Den_LocM, Nume_Pren, CORV.Cod_Func, CORV.Marca ",
        " ORDER BY CORV.Cod_LocM, CORV.Marca, CORV.Cod_Func, Nume_Pren ",
        " ORDER BY CORV.Cod_LocM, CNP, CORV.Cod_Func, Nume_Pren ",
        " ORDER BY lm.Den_LocM, Nume_Pren, CORV.Marca, CORV.Cod_Func ",
        " ORDER BY CORV.Cod_LocM, CORV.Cod_Func, CORV.Marca ",
        " ORDER BY IDMaistru, CORV.Marca, CORV.Cod_Func, Nume_Pren ",
    };
    const WindowControls w(frmParent);
    int chosen = 0;
    // If several controls are on, the last one wins, and if none is, order 0 stays. The loop's
    // upper bound must match the seven texts above.
    for (int i = 0; i <= 6; ++i)
        if (w.Value(WindowControls::ElementName(QStringLiteral("x_Ord"), i)).toBool()) chosen = i;
    return QLatin1String(orders[chosen]);
}

}  // namespace corvalt::slips
