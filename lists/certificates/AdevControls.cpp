#include "lists/certificates/AdevControls.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "platform/print/TabulorGrid.h"
#include "setup/CfgControls.h"

namespace corvalt::lists::AdevControls {

namespace cc = setup::controls;

enum class Kind { Label, Check, Text, Date, Combo, Option, PlainText };

// The controls by section, row and column.
struct AdevControl {
    const char* section;
    int row;
    int col;
    Kind kind;
    const char* name;
    const char* caption;
};
const AdevControl kControls[] = {
    {"top", 0, 0, Kind::Combo, "DBcb_AdevTip", ""},
    {"top", 0, 1, Kind::Label, "lb_DinData", "din data :"},
    {"top", 0, 2, Kind::Date, "TxDt_DataAdev", ""},
    {"top", 0, 3, Kind::Text, "DBtx_NrAdev", "Nr."},
    {"top", 0, 4, Kind::Text, "DBtx_Marca", "Marca"},
    {"top", 0, 5, Kind::Text, "DBtx_MarcaKillFocus", ""},
    {"top", 0, 6, Kind::Label, "lb_LunAn", ""},
    {"Shape0", 0, 0, Kind::Option, "OptBut_Venituri(0)", "Venituri pt mai multe luni"},
    {"Shape0", 1, 0, Kind::Text, "DBtx_NrL", "Venituri in ultimele"},
    {"Shape0", 1, 1, Kind::Label, "Label1", "luni"},
    {"Shape0", 2, 0, Kind::Label, "lb_IncLC", "Inclusiv luna curenta:"},
    {"Shape0", 2, 1, Kind::Check, "ck_IncLC", ""},
    {"Shape1", 0, 0, Kind::Option, "OptBut_Venituri(1)", "Venituri pt o luna"},
    {"Shape1", 1, 0, Kind::Label, "Label2", "Luna.Anul"},
    {"Shape1", 1, 1, Kind::Text, "dbTxLuna", ""},
    {"Shape1", 1, 2, Kind::Text, "dbTxAnul", ""},
    {"Shape2", 0, 0, Kind::Option, "OptBut_Venituri(2)", "Venituri din perioada"},
    {"Shape2", 1, 0, Kind::Label, "lb_DeLa", "De la Luna.Anul"},
    {"Shape2", 1, 1, Kind::Text, "dbTxLuna_dela", ""},
    {"Shape2", 1, 2, Kind::Text, "dbTxAnul_dela", ""},
    {"Shape2", 2, 0, Kind::Label, "lb_PanaLa", "Pana la Luna.Anul"},
    {"Shape2", 2, 1, Kind::Text, "dbTxLuna_panala", ""},
    {"Shape2", 2, 2, Kind::Text, "dbTxAnul_panala", ""},
    {"opt", 0, 0, Kind::Check, "chk_TabelZileCM", "Tabel cu zilele de CM"},
    {"opt", 0, 1, Kind::Check, "chk_ValTichete", "Cu tichete de masa"},
    {"opt", 0, 2, Kind::Check, "chk_CuCoasig", "Cu coasigurati"},
    {"opt", 1, 0, Kind::Check, "chk_LocMunca", "Loc munca"},
    {"opt", 1, 1, Kind::Check, "chk_Functia", "Functia"},
    {"opt", 1, 2, Kind::Check, "chk_ToateMarcile", "Veniturile insumate pt toate marcile"},
    {"opt", 2, 0, Kind::Check, "chk_ToateMarcileBz", "Sal. baza insumat pt toate marcile"},
    {"opt", 2, 1, Kind::Check, "chk_CuContBanca", "Cu cont banca"},
    {"opt", 2, 2, Kind::Check, "chk_CuZile", "Cu zile lucrate / stagiu"},
    {"opt", 3, 0, Kind::Check, "chk_CuZileBOL", "Cu zile CM / CO / Lipsa"},
    {"opt", 3, 1, Kind::Check, "chk_CuRetineri", "Cu Retineri"},
    {"opt", 3, 2, Kind::Check, "chk_CuTichetCadou", "Cu tich. cadou/vacanta"},
    {"opt", 4, 0, Kind::Check, "chk_CuUltCM", "Cu info despre ultimul CM"},
    {"opt", 4, 1, Kind::Check, "chk_CuDataAng", "Cu data angajarii"},
    {"opt", 4, 2, Kind::Check, "chk_Fara567", "Fara 05, 06, 07, 09, 17, 51, 91, 92"},
    {"opt", 5, 0, Kind::Check, "chk_CuBazaSomCam", "Cu baza Som si CAM"},
    {"opt", 5, 1, Kind::Check, "chk_FaraSalar", "Fara salar"},
    {"opt", 5, 2, Kind::Check, "chk_CuZileSeparat", "Cu zile lucrate / stagiu separat"},
    {"opt", 6, 0, Kind::Check, "chk_CuContributii", "Cu contributii"},
    {"opt", 6, 1, Kind::Check, "chk_FaraPremSpec", "Fara premii neimpoz"},
    {"opt", 6, 2, Kind::Check, "chk_CuBeneficii", "Cu beneficii"},
    {"dec", 0, 0, Kind::Text, "DBtx_NrDecizie", "Decizia nr."},
    {"dec", 0, 1, Kind::Label, "lb_DinDataDecizie", "din data :"},
    {"dec", 0, 2, Kind::Date, "TxDt_DataDecizie", ""},
    {"dec", 1, 0, Kind::Label, "lb_PerDecizie", "perioada :"},
    {"dec", 1, 1, Kind::Date, "TxDt_DeLaDecizie", ""},
    {"dec", 1, 2, Kind::Date, "TxDt_PanaLaDecizie", ""},
    {"serv", 0, 0, Kind::Label, "lb_Serv", "Serveste la :"},
    {"serv", 0, 1, Kind::PlainText, "Tx_Serv", ""},
    {"serv", 0, 2, Kind::Check, "ck_ForFocus", "ForFocus"},
};

void BuildLayout(QWidget* window, LayoutParts& parts) {
    auto* body = new QVBoxLayout(window);
    QHash<QString, QGridLayout*> grids;
    auto* top = new QGridLayout;
    grids.insert(QStringLiteral("top"), top);
    body->addLayout(top);

    parts.pers = new lattora::DBGrid(window);
    parts.pers->setObjectName(QStringLiteral("DBgr_Pers"));
    parts.pers->setMinimumHeight(180);
    body->addWidget(parts.pers, 1);

    auto* middle = new QHBoxLayout;
    auto* periods = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* shape = new QFrame(window);
        shape->setObjectName(QStringLiteral("Shape%1").arg(i));
        shape->setFrameShape(QFrame::Box);
        auto* g = new QGridLayout(shape);
        grids.insert(shape->objectName(), g);
        periods->addWidget(shape);
    }
    periods->addStretch(1);
    middle->addLayout(periods);
    auto* options = new QGroupBox(window);
    options->setObjectName(QStringLiteral("fr_Optiuni"));
    grids.insert(QStringLiteral("opt"), new QGridLayout(options));
    middle->addWidget(options, 1);
    body->addLayout(middle);
    auto* decision = new QGridLayout;
    grids.insert(QStringLiteral("dec"), decision);
    body->addLayout(decision);
    auto* serv = new QGridLayout;
    grids.insert(QStringLiteral("serv"), serv);
    body->addLayout(serv);

    const QFontMetrics fm(window->font());
    const int line = std::max(22, fm.height() + 8);
    for (const AdevControl& c : kControls) {
        QGridLayout* g = grids.value(QLatin1String(c.section));
        QWidget* parent = g->parentWidget() ? g->parentWidget() : window;
        const QString name = QLatin1String(c.name);
        const QString caption = QLatin1String(c.caption);
        QWidget* wd = nullptr;
        switch (c.kind) {
            case Kind::Label:
                wd = new QLabel(caption, parent);
                wd->setObjectName(name);
                break;
            case Kind::Check:
                wd = cc::NewCheck(parent, name, caption);
                wd->setMinimumSize(caption.isEmpty() ? 22 : fm.horizontalAdvance(caption) + 30, line);
                break;
            case Kind::Text: {
                auto* box = cc::NewText(parent, name, false);
                if (!caption.isEmpty()) box->setCaption(caption);
                box->setMinimumSize(fm.horizontalAdvance(QLatin1Char('0')) * 8, line);
                wd = box;
                break;
            }
            case Kind::Date:
                wd = new zenthor::TextDate(parent);
                wd->setObjectName(name);
                wd->setMinimumSize(fm.horizontalAdvance(QLatin1Char('0')) * 12, line);
                break;
            case Kind::Combo:
                wd = cc::NewCombo(parent, name);
                wd->setMinimumSize(fm.horizontalAdvance(QLatin1Char('0')) * 30, line);
                break;
            case Kind::Option:
                wd = new QRadioButton(caption, parent);
                wd->setObjectName(name);
                break;
            case Kind::PlainText:
                wd = new QLineEdit(parent);
                wd->setObjectName(name);
                break;
        }
        g->addWidget(wd, c.row, c.col);
    }
    serv->setColumnStretch(1, 1);
    top->setColumnStretch(6, 1);

    auto* lbSemn = new QLabel(QStringLiteral("Semnaturi:"), window);
    lbSemn->setObjectName(QStringLiteral("lbSemnaturi"));
    body->addWidget(lbSemn);
    parts.signatures = new corvalt::print::TabulorGrid(window);
    parts.signatures->setObjectName(QStringLiteral("xGridSemnaturi"));
    parts.signatures->setMinimumHeight(120);
    body->addWidget(parts.signatures);
    // The print grids hold one certificate at a time and are not part of the layout.
    for (int i = 1; i <= 10; ++i) {
        parts.print[i] = new corvalt::print::TabulorGrid(window);
        parts.print[i]->setObjectName(QStringLiteral("Tabulor%1").arg(i));
        parts.print[i]->setVisible(false);
    }
}

}  // namespace corvalt::lists::AdevControls
