/*
 * Sets up the options panel for two editions of the staff lists and starts the chosen one. The
 * kind given to the constructor decides the names offered, the extra filter, the layout and the
 * ListEdition that Edition() returns. Init takes over the host's services and the month and has to
 * succeed before SelLsPart is called. SelLsPart then maps the chosen name to a statement object,
 * which receives this panel and does the building.
 */
#include "plugins/lists/staff/StaffListPart.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "plugins/lists/core/ActivityStatement.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/core/frmC_Tabulor.h"
#include "plugins/lists/core/StaffStatement.h"
#include "platform/widgets/Twips.h"
#include "shell/wfActions.h"

namespace corvalt::plugins::quillarstaff {

using corvalt::Value;
using corvalt::plugins::listcore::ActivityStatement;
using corvalt::plugins::listcore::Library;
using corvalt::plugins::listcore::ListContext;
using corvalt::plugins::listcore::ListEdition;
using corvalt::plugins::listcore::StaffStatement;
using corvalt::widgets::pixels;

namespace {

// The values before the branch hold for both editions. The first returns early, so a flag set
// after that return applies to the second edition only.
ListEdition makeEdition(EditionKind kind) {
    ListEdition e;
    e.pageMargins = {75, 143, 40, 107};
    // The statement by activity sets no orientation in either edition.
    e.statementPortrait = true;
    e.staffTwoRowBlock = true;
    e.statementBasicHours = true;
    e.statementShortList = true;
    if (kind == EditionKind::First) {
        e.source = QString::fromLatin1(kSource880);
        e.name = QStringLiteral("Quillar880");
        return e;
    }
    e.source = QString::fromLatin1(kSource904s);
    e.name = QStringLiteral("Quillar904s");
    e.dropDelegated = true;
    e.nameBelowAmounts = true;
    e.typesByCode = true;
    e.wholeNumbers = true;
    e.quietOutputEnd = true;
    return e;
}

// Takes twips and converts each value on its own. Null is skipped, so a group box that findChild
// does not find is simply not placed.
void place(QWidget* w, int left, int top, int width, int height) {
    if (w) w->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
}

}  // namespace

// The order is fixed: SelLsPart picks its method by index and ListNames removes the last entry, so
// a new name means a change in both.
QStringList KnownLists() {
    return {QStringLiteral("stat de functii pe doua randuri"), QStringLiteral("stat de functii pe trei randuri"),
            QStringLiteral("stat de functii pe patru randuri"), QStringLiteral("stat de plata pe activitati")};
}

QStringList ListNames(EditionKind kind) {
    QStringList names = KnownLists();
    // The statement by activity stands last, so the second edition offers only the three staff
    // lists.
    if (kind == EditionKind::Second) names.removeLast();
    return names;
}

// Entries have the form number-[code]text and are separated by semicolons. The literals are joined
// as they stand, so each seam needs exactly one semicolon, at the end of one piece or the start of
// the next.
QString ContractTypeItems() {
    return QStringLiteral("0-[CIM]Contract ind. munca;1-[CTP]Contr. timp partial;2-[ACI]Asimilat contr. ind. munca;"
                          "3-[PPC]Pensionar cu plata contributiilor") +
           QStringLiteral(";4-[CPS]Contr. prestari servicii;5-[EPS]Contr. exclusiv prestari servicii;"
                          "6-[FPB]Functionari publici;7-[MIL]Militari contr. ind. munca;") +
           QStringLiteral("8-[SEZ]Sezonieri;9-[FCM]Fara contr. munca;10-[CIV]Contr. cf. Codului Civil;"
                          "11-[CMA]Contract de mandat;12-[MCA]Membru consilii comisii comitet;13-[GRD]Garda");
}

ListPart::ListPart(QWidget* parent, EditionKind kind) : ListPartBase(parent, ListNames(kind)), kind_(kind) {
    if (kind_ == EditionKind::Second) {
        lb_Filt[0]->setText(QStringLiteral("Comisia de plata :"));
        AddContractFilter(ContractTypeItems());
        x_Niv[2]->setText(QStringLiteral("Comisie de plata"));
    }
    // Both editions start in portrait; the first has no orientation choice.
    opt_Pag[0]->setChecked(true);
    // kind_ is already set by the initializer list, and a virtual call inside a constructor
    // resolves to this class's own Edition(), so the right edition is read here.
    corvalt::plugins::listcore::frmC_Tabulor::SetQuietEnd(Edition().quietOutputEnd);
    layoutPanel();
}

ListPart::~ListPart() = default;

void ListPart::layoutPanel() {
    const bool second = kind_ == EditionKind::Second;
    // No page breaks with signatures in either edition.
    if (auto* salt = findChild<QGroupBox*>(QStringLiteral("fr_SaltSemn"))) salt->setVisible(false);
    // Hiding the group does not change the state of its boxes, so they are cleared as well.
    for (QCheckBox* c : x_SaltSemn) c->setChecked(false);
    if (!second) {
        for (QRadioButton* o : opt_Pag) o->setVisible(false);
        // The label is found by its exact text; with another caption it would stay visible beside
        // the hidden buttons.
        for (QLabel* l : findChildren<QLabel*>())
            if (l->text() == QLatin1String("Pozitionare in pagina :")) l->setVisible(false);
    }
    // In the first edition the frames above the font frame take 1455 + 1230 + 1290 = 3975 of 4860
    // twips, which leaves it 885. In the second they take 4260 of 6015, which leaves 1755.
    const int listHeight = second ? 1335 : 1455;
    const int filtHeight = second ? 1635 : 1230;
    const int ordHeight = 1290;
    const int total = second ? 6015 : 4860;
    setFixedSize(pixels(5955), pixels(total));
    place(fr_TipLista, 0, 0, 5955, listHeight);
    // The list starts 300 below the top of its frame and leaves 120 free at the bottom, hence the
    // 420.
    place(ls_TipLista, 120, 300, 5715, listHeight - 420);
    place(findChild<QGroupBox*>(QStringLiteral("fr_Filt")), 0, listHeight, 5955, filtHeight);
    const int ordTop = listHeight + filtHeight;
    place(findChild<QGroupBox*>(QStringLiteral("fr_Ord")), 0, ordTop, 2940, ordHeight);
    place(findChild<QGroupBox*>(QStringLiteral("fr_Niv")), 3015, ordTop, 2940, ordHeight);
    place(findChild<QGroupBox*>(QStringLiteral("fr_Font")), 0, ordTop + ordHeight, 5955, total - ordTop - ordHeight);
}

// Both editions are built once, on the first call, and shared by all panels, so the returned
// reference stays valid after a panel is gone.
const ListEdition& ListPart::Edition() const {
    static const ListEdition first = makeEdition(EditionKind::First);
    static const ListEdition second = makeEdition(EditionKind::Second);
    return kind_ == EditionKind::First ? first : second;
}

bool ListPart::Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::host::ZorvexWorkSpace*& pAxZorvexWorkSpace,
                    Value& aCCod_Unit, bool& aInArh, int16_t& aGCf_A_s, int16_t& aGCf_L_s,
                    corvalt::host::IHostVars*& pHostVar) {
    // The arguments are kept first, as the steps below work on the stored context and no longer on
    // the parameters.
    KeepInit(pWrkSpace, pAxZorvexWorkSpace, aCCod_Unit, aInArh, aGCf_A_s, aGCf_L_s, pHostVar);
    ReadHostTables();
    // The unit's header lines and signatures are not read: the footer shows only
    // its fixed texts.
    if (!ReadMonthRates()) return false;
    const ListContext& ctx = Library();
    // The period is framed by spaces, and a month from the archive gets (A) after it.
    ShowPeriod(QLatin1Char(' ') + corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral(".")) +
                   QLatin1Char(' ') + (ctx.InArh ? QStringLiteral("(A)") : QString()),
               100);
    InitFontCombos();
    InitSpacingCombo();
    return true;
}

// The constructor checks the first button and the first edition hides both, so there the user
// cannot change the result from 0.
int16_t ListPart::GetPozPag() const {
    return opt_Pag[0]->isChecked() ? 0 : -1;
}

// The choice is compared by name and not by row, so the shorter list of the second edition needs
// no mapping of its own. A name that matches none ends in the message box.
void ListPart::SelLsPart() {
    const ListContext& ctx = Library();
    ctx.logDebug(QStringLiteral(">  SelLsPart"));
    const QString name = ChosenList();
    const QStringList names = KnownLists();
    if (name == names[0])
        LsStatFunctii2rd(-1);
    else if (name == names[1])
        LsStatFunctii3rd(-1);
    else if (name == names[2])
        LsStatFunctii4rd(-1);
    else if (name == names[3])
        LsStPlActi(-1);
    else
        wfCommon::MsgBoxEx(QStringLiteral("Lista neimplementata la liste particulare ..."));
    ctx.logDebug(QStringLiteral("<  SelLsPart"));
}

void ListPart::LsStatFunctii2rd(int16_t) {
    // The number is the count of rows per employee. The statement is a temporary that works on
    // this panel and is gone when Run() returns.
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

}  // namespace corvalt::plugins::quillarstaff
