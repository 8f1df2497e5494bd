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
#include "shell/ControlRows.h"

namespace corvalt::lists::AdevControls {

using Kind = shell::ControlKind;

// The controls by section (the row's group: the top row, the three period shapes, the
// options frame, the decision row, the purpose row), row and column.
// clang-format off
const shell::GridRow kControls[] = {
    {{.name = "DBcb_AdevTip", .kind = Kind::Combo, .group = "top"}, 0, 0},
    {{.name = "lb_DinData", .caption = "din data :", .kind = Kind::Label, .group = "top"}, 0, 1},
    {{.name = "TxDt_DataAdev", .kind = Kind::Date, .group = "top"}, 0, 2},
    {{.name = "DBtx_NrAdev", .caption = "Nr.", .kind = Kind::Text, .group = "top"}, 0, 3},
    {{.name = "DBtx_Marca", .caption = "Marca", .kind = Kind::Text, .group = "top"}, 0, 4},
    {{.name = "DBtx_MarcaKillFocus", .kind = Kind::Text, .group = "top"}, 0, 5},
    {{.name = "lb_LunAn", .kind = Kind::Label, .group = "top"}, 0, 6},
    {{.name = "OptBut_Venituri(0)", .caption = "Venituri pt mai multe luni", .kind = Kind::Option, .group = "Shape0"}, 0, 0},
    {{.name = "DBtx_NrL", .caption = "Venituri in ultimele", .kind = Kind::Text, .group = "Shape0"}, 1, 0},
    {{.name = "Label1", .caption = "luni", .kind = Kind::Label, .group = "Shape0"}, 1, 1},
    {{.name = "lb_IncLC", .caption = "Inclusiv luna curenta:", .kind = Kind::Label, .group = "Shape0"}, 2, 0},
    {{.name = "ck_IncLC", .kind = Kind::Check, .group = "Shape0"}, 2, 1},
    {{.name = "OptBut_Venituri(1)", .caption = "Venituri pt o luna", .kind = Kind::Option, .group = "Shape1"}, 0, 0},
    {{.name = "Label2", .caption = "Luna.Anul", .kind = Kind::Label, .group = "Shape1"}, 1, 0},
    {{.name = "dbTxLuna", .kind = Kind::Text, .group = "Shape1"}, 1, 1},
    {{.name = "dbTxAnul", .kind = Kind::Text, .group = "Shape1"}, 1, 2},
    {{.name = "OptBut_Venituri(2)", .caption = "Venituri din perioada", .kind = Kind::Option, .group = "Shape2"}, 0, 0},
    {{.name = "lb_DeLa", .caption = "De la Luna.Anul", .kind = Kind::Label, .group = "Shape2"}, 1, 0},
    {{.name = "dbTxLuna_dela", .kind = Kind::Text, .group = "Shape2"}, 1, 1},
    {{.name = "dbTxAnul_dela", .kind = Kind::Text, .group = "Shape2"}, 1, 2},
    {{.name = "lb_PanaLa", .caption = "Pana la Luna.Anul", .kind = Kind::Label, .group = "Shape2"}, 2, 0},
    {{.name = "dbTxLuna_panala", .kind = Kind::Text, .group = "Shape2"}, 2, 1},
    {{.name = "dbTxAnul_panala", .kind = Kind::Text, .group = "Shape2"}, 2, 2},
    {{.name = "chk_TabelZileCM", .caption = "Tabel cu zilele de CM", .kind = Kind::Check, .group = "opt"}, 0, 0},
    {{.name = "chk_ValTichete", .caption = "Cu tichete de masa", .kind = Kind::Check, .group = "opt"}, 0, 1},
    {{.name = "chk_CuCoasig", .caption = "Cu coasigurati", .kind = Kind::Check, .group = "opt"}, 0, 2},
    {{.name = "chk_LocMunca", .caption = "Loc munca", .kind = Kind::Check, .group = "opt"}, 1, 0},
    {{.name = "chk_Functia", .caption = "Functia", .kind = Kind::Check, .group = "opt"}, 1, 1},
    {{.name = "chk_ToateMarcile", .caption = "Veniturile insumate pt toate marcile", .kind = Kind::Check, .group = "opt"}, 1, 2},
    {{.name = "chk_ToateMarcileBz", .caption = "Sal. baza insumat pt toate marcile", .kind = Kind::Check, .group = "opt"}, 2, 0},
    {{.name = "chk_CuContBanca", .caption = "Cu cont banca", .kind = Kind::Check, .group = "opt"}, 2, 1},
    {{.name = "chk_CuZile", .caption = "Cu zile lucrate / stagiu", .kind = Kind::Check, .group = "opt"}, 2, 2},
    {{.name = "chk_CuZileBOL", .caption = "Cu zile CM / CO / Lipsa", .kind = Kind::Check, .group = "opt"}, 3, 0},
    {{.name = "chk_CuRetineri", .caption = "Cu Retineri", .kind = Kind::Check, .group = "opt"}, 3, 1},
    {{.name = "chk_CuTichetCadou", .caption = "Cu tich. cadou/vacanta", .kind = Kind::Check, .group = "opt"}, 3, 2},
    {{.name = "chk_CuUltCM", .caption = "Cu info despre ultimul CM", .kind = Kind::Check, .group = "opt"}, 4, 0},
    {{.name = "chk_CuDataAng", .caption = "Cu data angajarii", .kind = Kind::Check, .group = "opt"}, 4, 1},
    {{.name = "chk_Fara567", .caption = "Fara 05, 06, 07, 09, 17, 51, 91, 92", .kind = Kind::Check, .group = "opt"}, 4, 2},
    {{.name = "chk_CuBazaSomCam", .caption = "Cu baza Som si CAM", .kind = Kind::Check, .group = "opt"}, 5, 0},
    {{.name = "chk_FaraSalar", .caption = "Fara salar", .kind = Kind::Check, .group = "opt"}, 5, 1},
    {{.name = "chk_CuZileSeparat", .caption = "Cu zile lucrate / stagiu separat", .kind = Kind::Check, .group = "opt"}, 5, 2},
    {{.name = "chk_CuContributii", .caption = "Cu contributii", .kind = Kind::Check, .group = "opt"}, 6, 0},
    {{.name = "chk_FaraPremSpec", .caption = "Fara premii neimpoz", .kind = Kind::Check, .group = "opt"}, 6, 1},
    {{.name = "chk_CuBeneficii", .caption = "Cu beneficii", .kind = Kind::Check, .group = "opt"}, 6, 2},
    {{.name = "DBtx_NrDecizie", .caption = "Decizia nr.", .kind = Kind::Text, .group = "dec"}, 0, 0},
    {{.name = "lb_DinDataDecizie", .caption = "din data :", .kind = Kind::Label, .group = "dec"}, 0, 1},
    {{.name = "TxDt_DataDecizie", .kind = Kind::Date, .group = "dec"}, 0, 2},
    {{.name = "lb_PerDecizie", .caption = "perioada :", .kind = Kind::Label, .group = "dec"}, 1, 0},
    {{.name = "TxDt_DeLaDecizie", .kind = Kind::Date, .group = "dec"}, 1, 1},
    {{.name = "TxDt_PanaLaDecizie", .kind = Kind::Date, .group = "dec"}, 1, 2},
    {{.name = "lb_Serv", .caption = "Serveste la :", .kind = Kind::Label, .group = "serv"}, 0, 0},
    {{.name = "Tx_Serv", .kind = Kind::Line, .group = "serv"}, 0, 1},
    {{.name = "ck_ForFocus", .caption = "ForFocus", .kind = Kind::Check, .group = "serv"}, 0, 2},
};
// clang-format on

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
    shell::ControlRowBuilder builder(window);
    builder.build(
        kControls,
        [&](const shell::GridRow& c) {
            QGridLayout* g = grids.value(QLatin1String(c.group));
            return g->parentWidget() ? g->parentWidget() : window;
        },
        [&](const shell::GridRow& c, QWidget* wd) {
            const QString caption = QLatin1String(c.caption);
            switch (c.kind) {
                case Kind::Check:
                    static_cast<fernholt::DBCheckBox*>(wd)->setCaption(caption);
                    wd->setMinimumSize(caption.isEmpty() ? 22 : fm.horizontalAdvance(caption) + 30, line);
                    break;
                case Kind::Text: {
                    auto* box = static_cast<fernholt::DBTextBox*>(wd);
                    if (!caption.isEmpty()) box->setCaption(caption);
                    box->setMinimumSize(fm.horizontalAdvance(QLatin1Char('0')) * 8, line);
                    break;
                }
                case Kind::Date:
                    wd->setMinimumSize(fm.horizontalAdvance(QLatin1Char('0')) * 12, line);
                    break;
                case Kind::Combo:
                    wd->setMinimumSize(fm.horizontalAdvance(QLatin1Char('0')) * 30, line);
                    break;
                default:
                    break;
            }
            shell::PlaceOnGrid(grids.value(QLatin1String(c.group)), c, wd);
        });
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
