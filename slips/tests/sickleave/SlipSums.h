// The lines of a slip model as its procedure fills them, and the sums a slip must
// make: its earnings lines add up to "Castig brut", and "Castig brut" less what the
// slip takes off and plus what it pays besides is "*** REST DE PLATA ***". Every line
// of three texts is known by its label (the text before " (" where a label carries
// its days), so that a line nobody placed in a sum fails the slip.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "payrun/tests/NewUnitSupport.h"
#include "schema/OtherSums.h"
#include "schema/SlipFilter.h"
#include "shell/Globals.h"
#include "shell/tests/ShellTestSupport.h"
#include "slips/frmPPFlut.h"
#include "slips/tests/slips_support.h"

namespace corvalt::slips::slipsums {

// The procedures of the slip models, each with the table it fills and its arguments
// after the instance.
struct Model {
    const char* name;
    const char* procedure;
    const char* table;
    std::vector<corvalt::Value> more;
};
inline const std::vector<Model>& Models() {
    static const std::vector<Model> m{
        {"standard", "sp_GetFlutLines", "TGetFlutLines", {corvalt::Value(int32_t(0))}},
        {"detailed", "sp_GetFlutLines", "TGetFlutLines", {corvalt::Value(int32_t(1))}},
        {"extended", "sp_GetFlutLinesX", "TGetFlutLinesX", {}},
        {"client's", "sp_GetFlutLinesM", "TGetFlutLinesM", schema::SlipFilter().ToArgs()},
    };
    return m;
}

struct Line {
    int type = 0;
    QStringList texts;  // C1 to C5
    QString joined() const { return texts.join(QLatin1Char('|')); }
};

inline double AmountOf(const QString& t) {
    bool ok = false;
    const double v = QString(t).remove(QLatin1Char('%')).toDouble(&ok);
    return ok ? v : std::nan("");
}

// The model's lines of the employees of the unit's month, by employee, in their order.
inline std::map<int, std::vector<Line>> LinesOf(const Model& m, int unit, int year, int month, int instance) {
    stravon::RoutineArgs args{corvalt::Value(int32_t(unit)), corvalt::Value(int32_t(year)),
                              corvalt::Value(int32_t(month)), corvalt::Value(int32_t(instance))};
    for (const corvalt::Value& v : m.more) args.push_back(v);
    stravon::CallProcedure(DBConn, QLatin1String(m.procedure), args);
    auto rs = DBConn->Execute(QStringLiteral("SELECT Marca, TipLinie, C1, C2, C3, C4, C5 FROM %1%2 ORDER BY nrOrdine")
                                  .arg(QLatin1String(m.table))
                                  .arg(instance));
    std::map<int, std::vector<Line>> out;
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        Line l;
        l.type = rs->Fields()->Item(1)->Value().toInt32();
        for (int i = 2; i <= 6; ++i) {
            const corvalt::Value v = rs->Fields()->Item(i)->Value();
            l.texts << (v.isNull() ? QString() : v.toText().trimmed());
        }
        out[rs->Fields()->Item(0)->Value().toInt32()].push_back(l);
    }
    return out;
}

// The rows of an e-mail slip as lines: the texts of each row's cells, the type by
// their number (one to five texts).
inline std::vector<Line> LinesOfFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString html = QString::fromUtf8(f.readAll());
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
    std::vector<Line> out;
    for (auto r = row.globalMatch(html); r.hasNext();) {
        Line l;
        const QString cells = r.next().captured(1);
        for (auto c = cell.globalMatch(cells); c.hasNext();) l.texts << c.next().captured(1).trimmed();
        if (l.texts.isEmpty()) continue;
        l.type = int(l.texts.size()) * 10 + 1;
        while (l.texts.size() < 5) l.texts << QString();
        out.push_back(l);
    }
    return out;
}

// The standard slip as the preview window writes it: employee `marca`'s e-mail file
// and a PDF file of its pages, each read back.
inline void WriteSlip(int unit, int year, int month, int marca, std::vector<Line>& mail, QString& pdf) {
    QTemporaryDir root;
    DBConn->Execute(QStringLiteral("DELETE FROM CFGHalmereMail"));
    DBConn->Execute(QStringLiteral("INSERT INTO CFGHalmereMail (CodNod, CaleGenCorvalt) VALUES (%1, '%2')")
                        .arg(unit)
                        .arg(root.path()));
    // Two slips across the page at 8 points: at 10 points two slips of this width
    // (59 cells) are wider than the page's 98, and the first would start left of
    // its edge.
    slipstest::StandInList list;
    list.setModel(0);
    list.setFontSize(8);
    auto w = std::make_unique<slips::frmPPFlut>();
    ASSERT_TRUE(w->Init());
    w->show();
    QApplication::processEvents();
    slipstest::clickButton(w.get(), "cmdExportEmail");
    mail = LinesOfFile(root.path() + QStringLiteral("/%1/Fluturasi/%2%3/@STX_MARCA=%4@.xhtml")
                                         .arg(unit)
                                         .arg(year)
                                         .arg(month)
                                         .arg(marca));
    const QString file = root.filePath(QStringLiteral("slip.pdf"));
    {
        const auto answer = slipstest::answerFileDialog(file);
        slipstest::clickButton(w.get(), "cmdExportPdf");
        ASSERT_EQ(answer->acted(), 1);
    }
    pdf = slipstest::readPdf(file).text.join(QLatin1Char('\n'));
}

// The e-mail file holds the standard slip's lines, and so does the PDF file, each
// line's texts on one row of its page in their order.
inline void ExpectWrittenAsListed(const std::vector<Line>& lines, const std::vector<Line>& mail, const QString& pdf) {
    QStringList written, drawn;
    for (const Line& l : lines) {
        written << l.joined();
        QStringList texts = l.texts;
        texts.removeAll(QString());
        QStringList pattern;
        for (const QString& t : texts) pattern << QRegularExpression::escape(t);
        // Two texts may touch: a column exactly as wide as its widest text gets no
        // gap (128.003295.00 of hours and a salary).
        const QRegularExpression onOneRow(QStringLiteral("(^|\\s)") + pattern.join(QStringLiteral("\\s*")) +
                                          QStringLiteral("(\\s|$)"),
                                          QRegularExpression::MultilineOption);
        EXPECT_TRUE(onOneRow.match(pdf).hasMatch()) << l.joined().toStdString() << "\n" << pdf.toStdString();
    }
    for (const Line& l : mail) drawn << l.joined();
    EXPECT_EQ(drawn, written);
}

// What a line of three texts does to the slip's sums.
enum class Role { Earning, Gross, Less, More, Shown, Rest, Unknown };

inline Role RoleOf(const QString& label) {
    static const QStringList earnings{
        "Ore lucrate", "Ore suplimentare", "Spor de noapte", "Ore in zile libere", "Ore platite cu ora",
        "Ore de garda", "Ore reduse", "Intreruperi", "Adaos", "Diminuare", "Penalizare", "Zile de studii",
        "Delegatie", "Zile Legea 19/2020", "Telemunca", "Zile IB", "Evenimente familiale", "Zile de obligatii",
        "Somaj tehnic", "Concediu de odihna", "Compensare concediu", "Concediu medical angajator",
        "Concediu medical din buget", "Ingrijire copil", "Diferente CM angajator", "Diferente CM din buget",
        "Premiu brut", "Premiu procentual", "Premiu net", "Diferenta premiu net", "Stimulente",
        "Prima de concediu", "Prima de vacanta", "Premiu anual", "Comisii de examinare", "Premii cadou",
        "Diferente de salariu", "Alte fonduri", "Avantaje in natura", "Avantaje in bani", "Tichete cadou in brut",
        "Reducere brut"};
    static const QStringList less{"Diferenta CAS", "Diferenta CASS", "Diferenta somaj", "Impozit", "Avans",
                                  "Avans concediu", "Alte sume in avans", "Premii in avans",
                                  "Avantaje acordate in avans", "Stimulente in avans", "Prime in avans",
                                  "Avantaje platite in avans", "Tichete cadou primite", "Avantaje in natura neplatite",
                                  "Retineri"};
    static const QStringList more{"CAS suportat de angajator", "CASS suportat de angajator",
                                  "Impozit suportat de angajator", "Premii speciale", "Regularizare impozit",
                                  "Diferenta la rest plata", "Sume neimpozabile", "Dobanzi", "Alte sume impozabile",
                                  "Tichete de masa platite", "Tichete cadou platite"};
    static const QStringList shown{"Salar de baza", "Ore norma", "Tarif orar", "Suma neimpozabila",
                                   "Diferenta baza CAS", "Diferenta baza CASS", "Diferenta baza somaj",
                                   "Diferenta baza impozit", "Deducere personala", "Deducere personala suplimentara",
                                   "Cotizatii deductibile", "Alte deduceri", "Avantaje", "Avantaje deductibile",
                                   "Tichete de masa", "Tichete cadou", "Venituri scutite", "Venit impozabil",
                                   "Venit net"};
    // The label without what follows it in brackets: its days, its number, its kind.
    const QString l = label.section(QStringLiteral(" ("), 0, 0);
    // The elements of "Alte sume" by their row: one in the gross is earned, one paid
    // with the net or with the rest is paid besides.
    for (const corvalt::schema::OtherSum& e : corvalt::schema::kOtherSums)
        if (l == QLatin1String(e.slipLabel)) return corvalt::schema::InGross(e) ? Role::Earning : Role::More;
    if (earnings.contains(l)) return Role::Earning;
    if (l == QLatin1String("Castig brut")) return Role::Gross;
    if (less.contains(l)) return Role::Less;
    if (more.contains(l)) return Role::More;
    if (shown.contains(l)) return Role::Shown;
    if (l == QLatin1String("*** REST DE PLATA ***")) return Role::Rest;
    return Role::Unknown;
}

// A slip's lines read as its sums: every amount with what it does.
struct Read {
    double earned = 0, gross = std::nan(""), off = 0, added = 0, rest = std::nan("");
    struct Amount {
        Role role;
        double value;
        QString line;
    };
    std::vector<Amount> amounts;
};

// The slip of one employee read, each line of three texts known by its label; a
// contribution ("label|rate|base|=|amount" or the client's "code|label|base|rate|
// amount") is taken off, a bonus (four texts) earned.
inline Read ReadSlip(const std::vector<Line>& lines) {
    Read r;
    for (const Line& l : lines) {
        const QStringList& t = l.texts;
        if (l.type == 51 || l.type == 52) {
            r.off += AmountOf(t[4]);
            r.amounts.push_back({Role::Less, AmountOf(t[4]), l.joined()});
        } else if (l.type == 41 || (l.type == 42 && t[0] != QLatin1String("ON"))) {
            r.earned += AmountOf(t[3]);
            r.amounts.push_back({Role::Earning, AmountOf(t[3]), l.joined()});
        } else if (l.type == 31) {
            const Role role = RoleOf(t[0]);
            const double v = AmountOf(t[2]);
            r.amounts.push_back({role, v, l.joined()});
            switch (role) {
                case Role::Earning: r.earned += v; break;
                case Role::Gross: r.gross = v; break;
                case Role::Less: r.off += v; break;
                case Role::More: r.added += v; break;
                case Role::Rest: r.rest = v; break;
                case Role::Shown: break;
                case Role::Unknown: ADD_FAILURE() << "a slip line in no sum: " << l.joined().toStdString(); break;
            }
        }
    }
    return r;
}

// The slip adds up: its earnings to its gross, its gross less what it takes off and
// plus what it pays besides to its rest to pay.
inline void ExpectAddsUp(const Read& r) {
    EXPECT_NEAR(r.earned, r.gross, 0.001) << "the earnings do not add up to the gross";
    EXPECT_NEAR(r.gross - r.off + r.added, r.rest, 0.001) << "the gross less what is taken off is not the rest to pay";
}

// A unit created for a month as the clerk creates it, with its employee at the minimum
// wage (payruntest::MakeNewUnitWithMinimumWage), every work place and employee open to
// the user, the slips' temporary tables of their own instance number.
class NewUnitSlips : public HostTest {
protected:
    NewUnitSlips(int unit, int year, int month, int marca, int instance)
        : unit_(unit), year_(year), month_(month), marca_(marca), instance_(instance) {}
    void SetUp() override {
        HostTest::SetUp();
        GCf_AccLimLM = 0;
        AccesLM = true;
        GCf_AccLimVIP = 0;
        AccesVIP = true;
        slips::InstanceNumberSource = [n = instance_] { return int32_t(n); };
        payrun::payruntest::MakeNewUnitWithMinimumWage(unit_, year_, month_, marca_);
    }
    void TearDown() override {
        slips::RstFlutLines.reset();
        slips::DBConnFlut.reset();
        slips::InstanceNumberSource = nullptr;
        DBConn.reset();
        HostTest::TearDown();
    }

private:
    int unit_, year_, month_, marca_, instance_;
};

}  // namespace corvalt::slips::slipsums
