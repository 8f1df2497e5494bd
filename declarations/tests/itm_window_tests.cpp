// The labour-inspectorate window driven by keys: the checks of each tab (each
// condition its text and advice, the first failure stopping the rest), the saves and
// the record they leave, the prefix and bankruptcy switches, the typing filters, Esc,
// the right, and pictures of both tabs.
#include "itm_support.h"
#include "platform/value/testing/TestFolders.h"

#include <QDir>
#include <QTabBar>

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using itmtest::Answers;
using itmtest::ItmTest;
using itmtest::Row;

// A row that passes every check of the main tab, so a test that changes one field meets only the
// check of that field. Its CF 1234567 has a wrong control digit (123456 under 217532 gives 72, 720
// leaves 5 on division by 11, not 7) and passes only while it is left as it is. NrAng 3 is the
// value that the check tests look for when nothing may have been written.
const Row kValid = {{"CF", "1234567"},         {"Pref", "1"},          {"Den", "'EXEMPLU'"},  {"Suf", "1"},
                    {"CodJud", "12"},          {"Loc", "'CLUJ'"},      {"Sect", "0"},         {"Str", "'FABRICII'"},
                    {"Nr", "'1'"},             {"Banca", "'BT'"},      {"IBAN", "'RO49AAAA1B31007593840000'"},    {"CodProc", "0"},
                    {"NRep", "'POPESCU'"},     {"PRep", "'ION'"},      {"FRep", "'ADMIN'"},   {"NrAng", "3"},
                    {"FS", "12345"},           {"ComDat", "93"},       {"ComAch", "93"}};

// The liquidator's columns, valid as they stand. The date is the last day of May, the edge of what
// is accepted: the liquidator checks refuse 2024-06-01, one day later. NrL '10' is what a refused
// save must leave behind.
const Row kBankrupt = {{"Falim", "1"},        {"DataIncL", "'2024-05-31'"}, {"CFL", "2345678"},
                       {"DenL", "'LICHID'"},  {"CodJudL", "5"},             {"LocL", "'ORADEA'"},
                       {"SectL", "0"},        {"StrL", "'REPUBLICII'"},     {"NrL", "'10'"}};

// The valid row of an employer in bankruptcy.
Row bankruptRow() {
    Row row = kValid;
    // The two lists share no column name; a name present in both would stand twice in the INSERT
    // that insertRow builds.
    row.insert(row.end(), kBankrupt.begin(), kBankrupt.end());
    return row;
}

class ItmWindowTest : public ItmTest {
protected:
    // The row is written before the window opens, since opening a month without a row creates one
    // from the employer's data. It only adds, so a test that opens several times in one month
    // deletes the old row first. The result is null when the window does not open.
    declarations::frmC_DecITM* open(Row row = kValid) {
        insertRow(row);
        return openWindow();
    }
    // This and the next two give null when the named control is of another class, so the class has
    // to fit the name before the result is used.
    static fernholt::DBTextBox* box(declarations::frmC_DecITM* w, const char* name) {
        return qobject_cast<fernholt::DBTextBox*>(w->control(QLatin1String(name)));
    }
    static fernholt::DBComboBox* combo(declarations::frmC_DecITM* w, const char* name) {
        return qobject_cast<fernholt::DBComboBox*>(w->control(QLatin1String(name)));
    }
    static fernholt::DBCheckBox* tick(declarations::frmC_DecITM* w, const char* name) {
        return qobject_cast<fernholt::DBCheckBox*>(w->control(QLatin1String(name)));
    }
    // Sets a field of the window: a box's text, a list's code, a tick, a date.
    static void set(declarations::frmC_DecITM* w, const char* name, const QString& v) {
        // The control's class decides how the text is read: as it stands for a box, as a code for
        // a list, as a number for a tick, as year-month-day for a date. A control of another class
        // is left unchanged without a failure. The value is set directly and not typed, so the key
        // filters do not see it: an apostrophe arrives here that typing would drop.
        QWidget* c = w->control(QLatin1String(name));
        if (auto* b = qobject_cast<fernholt::DBTextBox*>(c))
            b->setText(v);
        else if (auto* l = qobject_cast<fernholt::DBComboBox*>(c))
            l->setID(Value(v));
        else if (auto* t = qobject_cast<fernholt::DBCheckBox*>(c))
            t->setValue(int16_t(v.toInt()));
        else if (auto* d = qobject_cast<zenthor::TextDate*>(c))
            d->setCDateYMD(v);
    }
    // Tab 0 is the main tab, 1 the liquidator. Call it before F6: that key edits the tab that is
    // shown, and the tabs are locked during the edit.
    static void showTab(declarations::frmC_DecITM* w, int tab) {
        w->tabs()->setCurrentIndex(tab);
        corvalt::widgets::testing::settle();
    }
};

// One save: the fields changed from a valid row, in this order, and the single message it must
// give.
struct CheckCase {
    const char* name;
    std::vector<std::pair<const char*, QString>> fields;
    QString message;  // empty: the save passes
};

// The closing advice of the messages: this one for a field left empty, the next for a wrong value.
// The texts are compared whole, blank line included.
const QString kCompletati = QStringLiteral("\n\nVa rugam sa completati ...");
const QString kCorectati = QStringLiteral("\n\nVa rugam sa corectati ...");

TEST_F(ItmWindowTest, ChecksOfTheMainTab) {
    // Each case starts from kValid, so the fields not named stay valid. County 41 alone therefore
    // clashes with the locality CLUJ, and the sector cases have to set BUCURESTI themselves. The
    // blanks around " BUCURESTI " show that the locality is trimmed before it is compared, and
    // those in the name that blanks alone count as empty.
    const CheckCase cases[] = {
        // The code checked as the unit's window checks it, its fault named; 10000 under
        // 17532 gives 1, 10 = 11 x 0 + 10: control 0, so 100000 is right, with or without
        // the "RO" of a VAT payer.
        {"fiscal code missing", {{"DBtx_CF", ""}}, QStringLiteral("Completati codul fiscal al unitatii !")},
        {"fiscal code 0", {{"DBtx_CF", "0"}},
         QStringLiteral("Codul fiscal \"0\" are numai zerouri: nicio unitate nu are acest cod.")},
        {"fiscal code of a letter", {{"DBtx_CF", "RO1OOOOO"}},
         QStringLiteral("Codul fiscal \"RO1OOOOO\" nu este format din cifre (cu \"RO\" in fata pentru un platitor de "
                        "TVA).")},
        {"fiscal code 100000", {{"DBtx_CF", "100000"}}, QString()},
        {"fiscal code of a VAT payer", {{"DBtx_CF", "RO100000"}}, QString()},
        {"first failure stops", {{"DBtx_CF", "0"}, {"DBtx_DenUnit", ""}},
         QStringLiteral("Codul fiscal \"0\" are numai zerouri: nicio unitate nu are acest cod.")},
        {"name", {{"DBtx_DenUnit", "   "}},
         QStringLiteral("Denumirea unitatii este obligatoriu de completat ...") + kCompletati},
        {"county", {{"DBcb_JudUnit", "00"}}, QStringLiteral("Cod Judet necompletat, e obligatoriu ...") + kCompletati},
        {"Bucharest county, other place", {{"DBcb_JudUnit", "41"}},
         QStringLiteral("Daca Cod Judet=41 obligatoriu localitatea e BUCURESTI ...") + kCorectati},
        {"locality", {{"DBtx_LocUnit", ""}}, QStringLiteral("Localitatea e obligatoriu de completat ...") + kCompletati},
        {"sector 0", {{"DBcb_JudUnit", "41"}, {"DBtx_LocUnit", " BUCURESTI "}, {"DBtx_SectUnit", "0"}},
         QStringLiteral("Daca localitatea e BUCURESTI sectorul poate fi 1 - 6 ...") + kCorectati},
        {"sector 7, any county", {{"DBtx_LocUnit", "BUCURESTI"}, {"DBtx_SectUnit", "7"}},
         QStringLiteral("Daca localitatea e BUCURESTI sectorul poate fi 1 - 6 ...") + kCorectati},
        {"sector pasted as text", {{"DBtx_LocUnit", "BUCURESTI"}, {"DBtx_SectUnit", "3a"}},
         QStringLiteral("Daca localitatea e BUCURESTI sectorul poate fi 1 - 6 ...") + kCorectati},
        {"sector 6", {{"DBcb_JudUnit", "41"}, {"DBtx_LocUnit", " BUCURESTI "}, {"DBtx_SectUnit", "6"}}, QString()},
        {"street", {{"DBtx_StrUnit", ""}}, QStringLiteral("Strada este obligatoriu de completat ...") + kCompletati},
        {"number", {{"DBtx_NrUnit", ""}},
         QStringLiteral("Numarul este obligatoriu. Daca nu exista scrieti 'F.N.' ...") + kCompletati},
        {"bank", {{"DBtx_BancaUnit", ""}},
         QStringLiteral("Banca este obligatorie. Daca nu exista scrieti 'FARA BANCA' ...") + kCompletati},
        {"account", {{"DBtx_IBANUnit", ""}},
         QStringLiteral("Contul este obligatoriu. Daca nu exista scrieti 'FARA CONT' ...") + kCompletati},
        {"representative", {{"DBtx_FRep", ""}},
         QStringLiteral("Datele reprezentantului legal sunt obligatorii ...\n\nVa rugam sa le completati ...")},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM pXITM"));
        // A new collector for each case, so the exact comparison below sees the messages of this
        // save only.
        Answers answers;
        auto* w = open();
        ASSERT_NE(w, nullptr);
        key(w, Qt::Key_F6);
        ASSERT_EQ(w->mode(), 2);
        // The head count set after these fields is the marker of the save: 4 in the table means
        // that it was written, 3 that the row of kValid was left alone.
        for (const auto& [f, v] : c.fields) set(w, f, v);
        set(w, "DBtx_NrAng", QStringLiteral("4"));
        key(w, Qt::Key_F9);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(w->mode(), 0);
            EXPECT_EQ(cell("NrAng").toInt32(), 4);
        } else {
            // The whole list is compared, not just its first text: a second message would mean
            // that the checks went on after the first failure.
            EXPECT_EQ(answers.texts, QStringList{c.message});
            // A refused save stays in edit mode, so the clerk's typing is not lost.
            EXPECT_EQ(w->mode(), 2);
            EXPECT_EQ(cell("NrAng").toInt32(), 3);
        }
        closeWindow();
    }
}

TEST_F(ItmWindowTest, SavedMainTabAndTheRecordAfterIt) {
    Answers answers;
    auto* w = open();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F6);
    set(w, "DBtx_DenUnit", QStringLiteral("O'NEILL & CO"));  // an apostrophe pasted in
    set(w, "DBtx_LocUnit", QStringLiteral("CLUJ-NAPOCA"));
    set(w, "DBtx_SectUnit", QStringLiteral("4"));             // outside Bucharest: 0
    set(w, "DBcb_PrITM", QStringLiteral("1"));
    set(w, "DBck_Rectif", QStringLiteral("1"));
    set(w, "DBtx_ComAch", QStringLiteral("100"));
    key(w, Qt::Key_F9);
    // An assertion, since everything below reads what this save has written.
    ASSERT_EQ(w->mode(), 0) << answers.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cell("Den").toText(), QStringLiteral("O'NEILL & CO"));
    // The sector typed as 4 is replaced and not refused: outside Bucharest the save writes 0.
    EXPECT_EQ(cell("Sect").toInt32(), 0);
    EXPECT_EQ(cell("CodProc").toInt32(), 1);
    EXPECT_EQ(cell("Rectif").toInt32(), 1);
    EXPECT_EQ(cell("ComAch").toInvariantString(), QStringLiteral("100"));
    // kValid gives no Bl, so this is the empty optional text: empty in the table, one blank in the
    // record that the window keeps.
    EXPECT_EQ(cell("Bl").toText(), QString());
    // The record holds one blank for an empty optional text, which the box then shows.
    EXPECT_EQ(w->record()->Fields()->Item(Value(QStringLiteral("Bl")))->Value().toText(), QStringLiteral(" "));
    EXPECT_EQ(box(w, "DBtx_SectUnit")->Text(), QStringLiteral("0"));
    // A number that reaches the save as text is refused before any statement.
    key(w, Qt::Key_F6);
    set(w, "DBtx_NrAng", QStringLiteral("12a"));
    set(w, "DBtx_DenUnit", QStringLiteral("NU SE SALVEAZA"));
    key(w, Qt::Key_F9);
    EXPECT_EQ(w->mode(), 2);
    // back() must not be called on an empty list, hence the assertion before it.
    ASSERT_FALSE(answers.texts.isEmpty());
    EXPECT_TRUE(answers.texts.back().startsWith(QStringLiteral("Eroare la validarea declaratiei ITM ...")));
    // The name was changed in the same save as the bad number, so the old name shows that no part
    // of the edit was written.
    EXPECT_EQ(cell("Den").toText(), QStringLiteral("O'NEILL & CO"));
}

// The CNP of an employer who is a person passes the check an employee's CNP passes: a
// wrong one is refused, nothing written, the window left in its edit; a right one is
// saved. 180010140001 under 279146358279: 2 + 56 + 4 + 3 + 20 + 9 = 94 = 11 x 8 + 6:
// the control digit is 6, so 1800101400012 is wrong and 1800101400016 right.
TEST_F(ItmWindowTest, NaturalPersonsCodeHasTheEmployeesCheck) {
    // Set before the window opens: the same box DBtx_CF then shows the column CNPA in place of CF.
    GCf_PersFiz = Value(int32_t(1));
    Row row = kValid;
    row.push_back({"CNPA", "1800101400012"});
    Answers answers;
    auto* w = open(row);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(box(w, "DBtx_CF")->Text(), QStringLiteral("1800101400012"));
    // Nothing is typed between F6 and F9: a wrong CNP is refused even when the row already held
    // it, unlike a fiscal code, which is let through while unchanged.
    key(w, Qt::Key_F6);
    key(w, Qt::Key_F9);
    EXPECT_EQ(answers.texts, QStringList{QStringLiteral("CNP-ul angajatorului \"1800101400012\" nu trece proba cifrei "
                                                        "de control (a 13-a cifra): verificati fiecare cifra !")})
        << answers.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w->mode(), 2);
    EXPECT_EQ(cell("CNPA").toInvariantString(), QStringLiteral("1800101400012"));
    // Emptied so that the check after the second save does not meet the first refusal again.
    answers.texts.clear();
    set(w, "DBtx_CF", QStringLiteral("1800101400016"));
    key(w, Qt::Key_F9);
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w->mode(), 0);
    EXPECT_EQ(cell("CNPA").toInvariantString(), QStringLiteral("1800101400016"));
    // The row began with CF 1234567; saving a natural person writes 0 there, so only the CNPA
    // column holds a code.
    EXPECT_EQ(cell("CF").toInt32(), 0);
}

// An employer's CNP that begins with 0 (0800101123459, right: 163 under 279146358279
// leaves 9) comes from the number column as 800101123459: the box shows its 13 digits
// and the tab is saved without a refusal, the column keeping its number.
TEST_F(ItmWindowTest, AnEmployersCnpThatBeginsWithZeroIsShownAndSavedWhole) {
    GCf_PersFiz = Value(int32_t(1));
    Row row = kValid;
    // Twelve digits: a number column cannot keep the leading 0, so the window has to add it again
    // for display and for the check, which needs all 13.
    row.push_back({"CNPA", "800101123459"});
    Answers answers;
    auto* w = open(row);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(box(w, "DBtx_CF")->Text(), QStringLiteral("0800101123459"));
    key(w, Qt::Key_F6);
    key(w, Qt::Key_F9);
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.all().toStdString();
    EXPECT_EQ(w->mode(), 0);
    EXPECT_EQ(cell("CNPA").toInvariantString(), QStringLiteral("800101123459"));
    GCf_PersFiz = Value(int32_t(0));
}

// The fiscal code typed over in the declaration is checked as in the unit's window
// (18547290 right, 18547291 wrong, worked by hand in platform/value/tests/
// fiscalcode_tests.cpp): a wrong control digit is asked about, No keeps the window in
// its edit with nothing written, Yes saves it as typed; a code pasted with blanks and
// dashes is saved without them; the code the declaration held (1234567, of a wrong
// control digit, saved before the check) is not asked about at each save of the tab.
TEST_F(ItmWindowTest, TheFiscalCodeTypedOverIsCheckedAsInTheUnitsWindow) {
    // The question repeats the code as it was typed, with its RO, which is why the two texts
    // differ although both codes end up as the same number.
    const QString asked = QStringLiteral(
        "Codul fiscal \"18547291\" nu trece proba cifrei de control: verificati fiecare cifra. Doriti sa salvati asa "
        "cum ati introdus?");
    const QString askedRo = QStringLiteral(
        "Codul fiscal \"RO18547291\" nu trece proba cifrei de control: verificati fiecare cifra. Doriti sa salvati "
        "asa cum ati introdus?");
    // 18547290 is right: 1854729 under 3217532 gives 111, and 1110 leaves 10 on division by 11,
    // which counts as 0. The answer in yes matters only where a question is expected; the other
    // cases must pass without one.
    const struct {
        const char* what;
        const char* typed;  // nullptr: left as shown
        bool yes;
        QStringList told;
        const char* stored;  // nullptr: nothing written
    } cases[] = {
        {"a wrong control digit, No", "18547291", false, {asked}, nullptr},
        {"a wrong control digit, Yes", "18547291", true, {asked}, "18547291"},
        {"pasted with blanks and a dash", "18 547-290", true, {}, "18547290"},
        // A VAT payer's code: kept as the number of its digits, as the unit's window and
        // the other declarations keep it.
        {"with the RO of a VAT payer", "RO18547290", true, {}, "18547290"},
        {"ro, a blank and a dash", "ro 1854-7290", true, {}, "18547290"},
        {"RO and a wrong control digit, No", "RO18547291", false, {askedRo}, nullptr},
        {"RO and a wrong control digit, Yes", "RO18547291", true, {askedRo}, "18547291"},
        {"left as the declaration held it", nullptr, true, {}, "1234567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM pXITM"));
        Answers answers;
        // Decides how the question about the control digit is answered, so it is set before the
        // save.
        answers.yes = c.yes;
        auto* w = open();
        ASSERT_NE(w, nullptr);
        key(w, Qt::Key_F6);
        ASSERT_EQ(w->mode(), 2);
        if (c.typed) set(w, "DBtx_CF", QLatin1String(c.typed));
        set(w, "DBtx_NrAng", QStringLiteral("4"));
        key(w, Qt::Key_F9);
        EXPECT_EQ(answers.texts, c.told) << answers.texts.join(QLatin1Char('|')).toStdString();
        // The head count is the marker again. After No both columns still hold the values of
        // kValid, so the refusal applies to the whole tab and not to the code alone.
        if (c.stored) {
            EXPECT_EQ(w->mode(), 0);
            EXPECT_EQ(cell("CF").toInvariantString(), QLatin1String(c.stored));
            EXPECT_EQ(cell("NrAng").toInt32(), 4);
        } else {
            EXPECT_EQ(w->mode(), 2);
            EXPECT_EQ(cell("CF").toInvariantString(), QStringLiteral("1234567"));
            EXPECT_EQ(cell("NrAng").toInt32(), 3);
        }
        closeWindow();
    }
}

// The same scheme as for the main tab, on a row that is valid for a bankrupt employer. The length
// picks the check of the code: 13 characters are tested as a CNP, where control digit 2 is wrong
// and 6 right, while the shorter 99999 is refused as a fiscal code.
TEST_F(ItmWindowTest, ChecksOfTheLiquidatorTab) {
    const CheckCase cases[] = {
        {"valid", {}, QString()},
        {"incomplete date", {{"TxFm_DataInLich", "2024-02-30"}},
         QStringLiteral("Data inceperii procedurii de lichidare incorecta ...") + kCorectati},
        {"date in the next month", {{"TxFm_DataInLich", "2024-06-01"}},
         QStringLiteral("Data inceperii procedurii de lichidare ulterioara declaratiei ...") + kCorectati},
        {"code missing", {{"DBtx_CFLich", "0"}},
         QStringLiteral("Cod fiscal/C.U.I./CNP lichidator obligatoriu de completat ...") + kCompletati},
        {"13 characters, not a personal code", {{"DBtx_CFLich", "1800101400012"}},
         QStringLiteral("CNP lichidator incorect ...") + kCorectati},
        {"13 characters, a personal code", {{"DBtx_CFLich", "1800101400016"}}, QString()},
        {"short code", {{"DBtx_CFLich", "99999"}},
         QStringLiteral("Cod fiscal/C.U.I. lichidator incorect ...") + kCorectati},
        {"name", {{"DBtx_DenLich", ""}},
         QStringLiteral("Denumirea lichidatorului este obligatoriu de completat ...") + kCompletati},
        {"county", {{"DBcb_JudLich", "00"}},
         QStringLiteral("Cod Judet lichidator necompletat, e obligatoriu ...") + kCompletati},
        {"Bucharest county", {{"DBcb_JudLich", "41"}},
         QStringLiteral("Daca Cod Judet lichidator=41 => localitatea e BUCURESTI ...") + kCorectati},
        {"locality", {{"DBtx_LocLich", ""}},
         QStringLiteral("Localitatea lichidatorului e obligatoriu de completat ...") + kCompletati},
        {"sector", {{"DBtx_LocLich", "BUCURESTI"}, {"DBtx_SectLich", "7"}},
         QStringLiteral("Daca localitate lichidator e BUCURESTI sectorul = 1 - 6 ...") + kCorectati},
        {"street", {{"DBtx_StrLich", ""}},
         QStringLiteral("Strada lichidator este obligatoriu de completat ...") + kCompletati},
        {"number", {{"DBtx_NrLich", ""}},
         QStringLiteral("Numar lichidator este obligatoriu. Daca nu exista scrieti 'F.N.' ...") + kCompletati},
    };
    const Row row = bankruptRow();
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("DELETE FROM pXITM"));
        Answers answers;
        auto* w = open(row);
        ASSERT_NE(w, nullptr);
        // The tab is shown before F6 because the edit covers only the tab in view.
        showTab(w, 1);
        key(w, Qt::Key_F6);
        ASSERT_EQ(w->mode(), 2);
        // The street number serves as marker: 11 when saved, 10 when refused. The case about the
        // number itself must keep it empty, and it is recognised by its first field, so such a
        // case has to name DBtx_NrLich first. The test for an empty list comes before that look
        // because the valid case has no fields.
        for (const auto& [f, v] : c.fields) set(w, f, v);
        set(w, "DBtx_NrLich", c.fields.empty() || QLatin1String(c.fields[0].first) != QLatin1String("DBtx_NrLich")
                                  ? QStringLiteral("11")
                                  : QString());
        key(w, Qt::Key_F9);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(cell("NrL").toText(), QStringLiteral("11"));
        } else {
            EXPECT_EQ(answers.texts, QStringList{c.message});
            EXPECT_EQ(cell("NrL").toText(), QStringLiteral("10"));
        }
        closeWindow();
    }
}

TEST_F(ItmWindowTest, UntickingBankruptcyClearsLocksAndSavesEmpty) {
    Answers answers;
    auto* w = open(bankruptRow());
    ASSERT_NE(w, nullptr);
    showTab(w, 1);
    EXPECT_EQ(box(w, "DBtx_DenLich")->Text(), QStringLiteral("LICHID"));
    key(w, Qt::Key_F6);
    EXPECT_TRUE(box(w, "DBtx_DenLich")->isEnabled());
    // The main tab's fields stay locked while the liquidator is edited.
    EXPECT_FALSE(box(w, "DBtx_DenUnit")->isEnabled());
    EXPECT_FALSE(w->tabs()->isEnabled());
    // Unticking acts at once, still within the edit: the fields are emptied and locked before
    // anything is saved.
    tick(w, "DBck_Falim")->setValue(0);
    corvalt::widgets::testing::settle();
    for (const char* f : {"DBtx_DenLich", "DBtx_LocLich", "DBtx_CFLich", "DBcb_JudLich", "TxFm_DataInLich"})
        EXPECT_FALSE(w->control(QLatin1String(f))->isEnabled()) << f;
    EXPECT_EQ(box(w, "DBtx_DenLich")->Text(), QString());
    // Empty differs by kind of field: no text for the name, "0" for the code, "00" for the county
    // list.
    EXPECT_EQ(box(w, "DBtx_CFLich")->Text(), QStringLiteral("0"));
    EXPECT_EQ(combo(w, "DBcb_JudLich")->ID().toText(), QStringLiteral("00"));
    // These empty values would each be refused for a bankrupt employer; without the tick the save
    // passes, so the liquidator's checks depend on it.
    key(w, Qt::Key_F9);
    EXPECT_EQ(w->mode(), 0) << answers.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(cell("Falim").toInt32(), 0);
    EXPECT_EQ(cell("CFL").toInt32(), 0);
    // The list's "00" is stored as the number 0.
    EXPECT_EQ(cell("CodJudL").toInt32(), 0);
    EXPECT_EQ(cell("DenL").toText(), QString());
    // The date is written as NULL and not as some placeholder day.
    EXPECT_TRUE(cell("DataIncL").isNull());
    // The first tab's columns are not touched.
    EXPECT_EQ(cell("Den").toText(), QStringLiteral("EXEMPLU"));
}

TEST_F(ItmWindowTest, PrefixUnlocksTheSuffixOnlyForACompany) {
    Answers answers;
    auto* w = open();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F6);
    // kValid has Pref 1 and Suf 1, so the suffix starts unlocked with code 1.
    EXPECT_TRUE(combo(w, "DBcb_SufUnit")->isEnabled());
    set(w, "DBcb_TipUnit", QStringLiteral("4"));
    corvalt::widgets::testing::settle();
    EXPECT_FALSE(combo(w, "DBcb_SufUnit")->isEnabled());
    // Locking also resets the suffix to 0, so an employer of another kind keeps no company suffix;
    // going back to prefix 1 gives code 1 again.
    EXPECT_EQ(combo(w, "DBcb_SufUnit")->ID().toText(), QStringLiteral("0"));
    set(w, "DBcb_TipUnit", QStringLiteral("1"));
    corvalt::widgets::testing::settle();
    EXPECT_TRUE(combo(w, "DBcb_SufUnit")->isEnabled());
    EXPECT_EQ(combo(w, "DBcb_SufUnit")->ID().toText(), QStringLiteral("1"));
}

TEST_F(ItmWindowTest, TypingFilters) {
    Answers answers;
    auto* w = open();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F6);
    // Each field has its own filter: the name loses the comma, the representative keeps it, the
    // e-mail keeps its small letters, and the fund keeps the minus but loses the point, so -12.5
    // becomes -125.
    const struct {
        const char* field;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"DBtx_DenUnit", "ab,'\"c", "ABC"},  // capitals; no quote, apostrophe or comma
        {"DBtx_eMailUnit", "Ab@x.ro", "Ab@x.ro"},
        {"DBtx_NRep", "a,b'\"", "A,B"},
        {"DBtx_CF", "ro 1854-7290", "RO 1854-7290"},  // as the unit's window takes it
        {"DBtx_FLS", "-12.5", "-125"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto* b = box(w, c.field);
        b->setText(QString());
        // The keys go to the inner editor, where typing arrives; setText on the box would pass the
        // filters by, as the pasted texts of the other tests do.
        QWidget* editor = b->getTextBox();
        editor->setFocus();
        QTest::keyClicks(editor, QLatin1String(c.typed));
        EXPECT_EQ(b->Text(), QLatin1String(c.kept));
    }
}

TEST_F(ItmWindowTest, EscInEditModeClosesAndLosesTheEdits) {
    Answers answers;
    auto* w = open();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F6);
    set(w, "DBtx_DenUnit", QStringLiteral("PIERDUT"));
    key(w, Qt::Key_Escape);
    // Runs the pending deletion of the closed window. From here on w may no longer be used, so the
    // checks read only the module's pointer and the table.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(modDecITM::frm_DecITM, nullptr);
    EXPECT_EQ(cell("Den").toText(), QStringLiteral("EXEMPLU"));
    // Esc asks nothing, although there was an unsaved change.
    EXPECT_TRUE(answers.texts.isEmpty());
}

TEST_F(ItmWindowTest, RenuntShowsTheRecordAgain) {
    Answers answers;
    auto* w = open();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F6);
    set(w, "DBtx_DenUnit", QStringLiteral("PIERDUT"));
    // F10 gives up the edit but keeps the window, unlike Esc: the fields go back to the record,
    // lock again and the tabs are released.
    key(w, Qt::Key_F10);
    EXPECT_EQ(w->mode(), 0);
    EXPECT_EQ(box(w, "DBtx_DenUnit")->Text(), QStringLiteral("EXEMPLU"));
    EXPECT_FALSE(box(w, "DBtx_DenUnit")->isEnabled());
    EXPECT_TRUE(w->tabs()->isEnabled());
}

TEST_F(ItmWindowTest, WithoutTheRightNoWindow) {
    Answers answers;
    // The row exists, so its absence cannot be the reason why no window opens.
    insertRow(kValid);
    // Called with the arguments that openWindow gives to OpenDeclITM, but through RunDeclITM, the
    // way in that looks at the right. The refusal shows no message.
    modDecITM::RunDeclITM(Value(int32_t(7)), QStringLiteral("idDeclITM"), QString(), 6, 6);
    EXPECT_EQ(modDecITM::frm_DecITM, nullptr);
    EXPECT_TRUE(answers.texts.isEmpty());
}

TEST_F(ItmWindowTest, DecemberOf2005FieldsByMonthAndNoRate) {
    // Each row holds 40 in ComDatIni. January 2006 shows it, December 2005 shows the field with 0,
    // and February 2006 hides it with 0.
    const struct {
        int year, month;
        bool visible;
        const char* shown;
    } cases[] = {{2006, 1, true, "40"}, {2005, 12, true, "0"}, {2006, 2, false, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        // The table and the two globals must agree: a row is not created when the stored working
        // month differs, and insertRow and cell find the month by the globals. Each case has its
        // own month, so no row needs deleting in between.
        exec(QStringLiteral("UPDATE CFGCorvalt SET AnDeLucru=%1, LunaDeLucru=%2").arg(c.year).arg(c.month));
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        Row row = kValid;
        row.push_back({"ComDatIni", "40"});
        // The code is replaced in place, since a second CodProc appended to the row would name the
        // column twice in the INSERT.
        for (auto& [col, v] : row)
            if (QLatin1String(col) == QLatin1String("CodProc")) v = QStringLiteral("-1");
        Answers answers;
        auto* w = open(row);
        ASSERT_NE(w, nullptr);
        // isVisibleTo asks whether the field would show with its window, so the answer does not
        // depend on the window itself being on screen.
        EXPECT_EQ(w->control(QStringLiteral("DBtx_ComDatIni"))->isVisibleTo(w), c.visible);
        EXPECT_EQ(box(w, "DBtx_ComDatIni")->Text(), QLatin1String(c.shown));
        // Code -1 has no entry in the list of rates, so the list shows no choice.
        EXPECT_TRUE(combo(w, "DBcb_PrITM")->ID().isNull());
        key(w, Qt::Key_F6);
        // The field stays locked in edit mode in all three months, also where it is visible.
        EXPECT_FALSE(box(w, "DBtx_ComDatIni")->isEnabled());
        closeWindow();
    }
}

TEST_F(ItmWindowTest, PicturesOfBothTabs) {
    Answers answers;
    auto* w = open(bankruptRow());
    ASSERT_NE(w, nullptr);
    // The folder is made first, because save returns false when it does not exist. The pictures
    // are for looking at: the test checks that they were written, not what they show.
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
    EXPECT_TRUE(w->grab().save(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/itm_date_principale.png")));
    showTab(w, 1);
    key(w, Qt::Key_F6);
    EXPECT_TRUE(w->grab().save(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS", "/itm_lichidator_edit.png")));
}

}  // namespace

namespace {

// Leaving the liquidator's sector writes the number it holds, without leading zeros.
TEST_F(ItmWindowTest, LiquidatorSectorIsRewrittenAsItsNumber) {
    Answers answers;
    auto* w = open(bankruptRow());
    ASSERT_NE(w, nullptr);
    showTab(w, 1);
    key(w, Qt::Key_F6);
    // "05" is rewritten as "5", and a field left empty becomes "0".
    for (const auto& [typed, kept] : {std::pair{"05", "5"}, std::pair{"", "0"}}) {
        SCOPED_TRACE(typed);
        auto* sect = box(w, "DBtx_SectLich");
        sect->setText(QString());
        QWidget* editor = sect->getTextBox();
        editor->setFocus();
        QTest::keyClicks(editor, QLatin1String(typed));
        // Moving the focus to the street is what makes the sector field rewrite itself; until then
        // it still holds the text as typed.
        box(w, "DBtx_StrLich")->getTextBox()->setFocus();
        corvalt::widgets::testing::settle();
        EXPECT_EQ(sect->Text(), QLatin1String(kept));
    }
}

}  // namespace

namespace {

// The edit colour on the panels being edited; the identification keeps the browse
// colour while the liquidator is edited, and all is the browse colour again after.
TEST_F(ItmWindowTest, ColoursByModeAndTab) {
    const QColor browse(235, 235, 235), edit(255, 225, 205);
    // Reads the colour from the panel's palette and not from drawn pixels, so the result does not
    // depend on what the screen shows.
    const auto colour = [](declarations::frmC_DecITM* w, const char* panel) {
        return w->control(QLatin1String(panel))->palette().color(QPalette::Window);
    };
    Answers answers;
    auto* w = open(bankruptRow());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(colour(w, "pct_Unit"), browse);
    key(w, Qt::Key_F6);
    EXPECT_EQ(colour(w, "pct_Unit"), edit);
    EXPECT_EQ(colour(w, "pct_Decl"), edit);
    // The edit is left first, so that the next F6 begins a new one on the liquidator's tab.
    key(w, Qt::Key_F10);
    showTab(w, 1);
    key(w, Qt::Key_F6);
    EXPECT_EQ(colour(w, "pct_Unit"), browse);
    EXPECT_EQ(colour(w, "pct_Lich"), edit);
    // The window's own background takes the edit colour too, though the identification panel on it
    // does not.
    EXPECT_EQ(w->palette().color(QPalette::Window), edit);
    key(w, Qt::Key_F10);
    EXPECT_EQ(colour(w, "pct_Lich"), browse);
}

}  // namespace

}  // namespace corvalt::declarations
