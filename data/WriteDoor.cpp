/*
 * Finds which of a given set of tables an SQL text writes to, and marks running saves in files
 * beside the database so that other processes can list them. WrittenTable reads the text through
 * the Words tokenizer and looks names up in the set filled by SetTables. A save's mark is a file
 * kept locked from BeginSaveMark to EndSaveMark, and SavesInFlight counts a mark only while that
 * lock is held. The table set, the callbacks and the strict switch are shared by the whole
 * process, while the count of fixture writers belongs to one thread.
 */
#include "data/WriteDoor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/value/Error.h"

namespace stravon::door {

namespace {

QHash<QString, QString>& tables() {
    static QHash<QString, QString> names;  // lower case -> as named
    return names;
}

Question& question() {
    static Question ask;
    return ask;
}

std::function<WaitWatch()>& waitWatch() {
    static std::function<WaitWatch()> watch;
    return watch;
}

SaveMarker& saveMarker() {
    static SaveMarker marker;
    return marker;
}

// The file name alone, for matching directory entries; saveMarkPath must use the same middle part.
// Process 4711 saving stock.db has the mark stock.db-save-4711.
QString saveMarkPrefix(const QString& databaseFile) {
    return QFileInfo(databaseFile).fileName() + QStringLiteral("-save-");
}

QString saveMarkPath(const QString& databaseFile, qint64 process) {
    return databaseFile + QStringLiteral("-save-") + QString::number(process);
}

// A lock on the whole of the file `fd`: taken (F_WRLCK, not waited for), or asked
// whether another open of it holds one.
bool lockWhole(int fd) {
    // The zeroed length means up to the end of the file however far it grows, so text written
    // later is covered. An F_OFD lock belongs to this open of the file, not to the process: a
    // second open in the same program is refused too, and the lock goes when the program dies.
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_SETLK, &l) == 0;
}

bool lockedElsewhere(int fd) {
    struct flock l {};
    l.l_type = F_RDLCK;
    l.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
}

// A count and not a flag, because writers may nest; a FixtureWriter must be destroyed on the
// thread that made it, or the counts of both threads go wrong.
int& fixtureWriters() {
    thread_local int writers = 0;
    return writers;
}

int& strict() {
    static int on = -1;  // not read yet
    return on;
}

bool wordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The words of an SQL text one at a time, outside texts and comments: a name, a quoted
// name by its inside, or the mark of anything else ("." kept apart, for qualified names).
class Words {
public:
    explicit Words(QStringView sql) : s_(sql) {}

    enum class Kind { End, Word, Quoted, Dot, Other };
    struct Token {
        Kind kind = Kind::End;
        QStringView text;
    };

    // Goes on from i_ and gives End once the text is used up. Blanks and comments are passed over,
    // while a text literal gives Other, so that the caller sees that something stands there.
    Token next() {
        const qsizetype n = s_.size();
        while (i_ < n) {
            const QChar c = s_[i_];
            if (c.isSpace()) {
                ++i_;
            } else if (c == QLatin1Char('-') && i_ + 1 < n && s_[i_ + 1] == QLatin1Char('-')) {
                while (i_ < n && s_[i_] != QLatin1Char('\n')) ++i_;
            } else if (c == QLatin1Char('/') && i_ + 1 < n && s_[i_ + 1] == QLatin1Char('*')) {
                const qsizetype end = s_.indexOf(u"*/", i_ + 2);
                i_ = end < 0 ? n : end + 2;
            } else if (c == QLatin1Char('\'')) {
                skipQuoted(QLatin1Char('\''));
                return {Kind::Other, {}};
            } else if (c == QLatin1Char('"') || c == QLatin1Char('`')) {
                const qsizetype from = i_ + 1;
                skipQuoted(c);
                return {Kind::Quoted, s_.mid(from, std::max<qsizetype>(0, i_ - 1 - from))};
            } else if (c == QLatin1Char('[')) {
                const qsizetype end = s_.indexOf(QLatin1Char(']'), i_ + 1);
                const qsizetype from = i_ + 1;
                i_ = end < 0 ? n : end + 1;
                return {Kind::Quoted, s_.mid(from, (end < 0 ? n : end) - from)};
            } else if (c == QLatin1Char('$') && dollarQuote()) {
                return {Kind::Other, {}};
            } else if (wordChar(c)) {
                const qsizetype from = i_;
                while (i_ < n && wordChar(s_[i_])) ++i_;
                return {Kind::Word, s_.mid(from, i_ - from)};
            } else {
                ++i_;
                return {c == QLatin1Char('.') ? Kind::Dot : Kind::Other, {}};
            }
        }
        return {};
    }

private:
    // Moves from the opening mark to just behind the closing one. A doubled mark does not close:
    // in 'it''s' the pair in the middle is stepped over as one.
    void skipQuoted(QChar q) {
        const qsizetype n = s_.size();
        ++i_;
        while (i_ < n) {
            if (s_[i_] == q) {
                if (i_ + 1 < n && s_[i_ + 1] == q) {
                    i_ += 2;
                    continue;
                }
                ++i_;
                return;
            }
            ++i_;
        }
    }

    // PostgreSQL's $tag$ ... $tag$ at i_: skipped whole, true; else false.
    bool dollarQuote() {
        // In $1 no second $ follows, so the answer is false with i_ unmoved and next() reads a
        // word. $$ is the shortest tag. Without a closing tag the rest of the text is skipped.
        const qsizetype n = s_.size();
        qsizetype j = i_ + 1;
        while (j < n && (s_[j].isLetterOrNumber() || s_[j] == QLatin1Char('_'))) ++j;
        if (j >= n || s_[j] != QLatin1Char('$')) return false;
        const QStringView tag = s_.mid(i_, j - i_ + 1);
        const qsizetype end = s_.indexOf(tag, j + 1);
        i_ = end < 0 ? n : end + tag.size();
        return true;
    }

    // A view, as are the tokens cut from it: the caller's text must outlive them.
    QStringView s_;
    qsizetype i_ = 0;
};

bool is(const Words::Token& t, const char* keyword) {
    return t.kind == Words::Kind::Word && t.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// What follows a writing keyword before the table: the words to step over.
enum class Expect { None, Into, From, Table };

}  // namespace

void SetTables(const std::vector<QString>& names) {
    tables().clear();
    for (const QString& t : names) tables().insert(t.toLower(), t);
}

bool HasTables() {
    return !tables().isEmpty();
}

void SetQuestion(Question ask) {
    question() = std::move(ask);
}

void SetWaitWatch(std::function<WaitWatch()> watch) {
    waitWatch() = std::move(watch);
}

// Gives the first known table written to, spelled as in SetTables, or a null string. Keywords are
// looked for anywhere in the text, so a write after a WITH clause is found. In INSERT OR REPLACE
// INTO main.Items, INSERT expects INTO, OR skips REPLACE, INTO expects the table, main gives way
// to Items after the dot, and items is looked up.
QString WrittenTable(QStringView sql) {
    const QHash<QString, QString>& names = tables();
    if (names.isEmpty()) return QString();
    Words words(sql);
    Expect expect = Expect::None;
    bool skipOne = false;  // the word after OR (INSERT OR REPLACE, UPDATE OR IGNORE)
    // The header does not advance: a branch either takes the next token or sets expect to None, so
    // that the same token is tried as a keyword. A new branch must do one of the two, or the loop
    // never ends.
    for (Words::Token t = words.next(); t.kind != Words::Kind::End;) {
        if (expect == Expect::None) {
            if (is(t, "INSERT") || is(t, "REPLACE") || is(t, "MERGE"))
                expect = Expect::Into;
            else if (is(t, "DELETE"))
                expect = Expect::From;
            else if (is(t, "UPDATE") || is(t, "TRUNCATE"))
                expect = Expect::Table;
            t = words.next();
            continue;
        }
        if (skipOne) {
            skipOne = false;
            t = words.next();
            continue;
        }
        // ONLY and TABLE are stepped over, as in UPDATE ONLY t and TRUNCATE TABLE t; OR takes the
        // word after it along.
        if (t.kind == Words::Kind::Word && (is(t, "OR") || is(t, "ONLY") || (expect == Expect::Table && is(t, "TABLE")))) {
            skipOne = is(t, "OR");
            t = words.next();
            continue;
        }
        if (expect == Expect::Into || expect == Expect::From) {
            // Also weeds out the function call REPLACE(a, b, c), where a bracket follows and not
            // INTO.
            const bool wanted = is(t, expect == Expect::Into ? "INTO" : "FROM");
            expect = wanted ? Expect::Table : Expect::None;
            if (!wanted) continue;  // the word may begin a statement of its own
            t = words.next();
            continue;
        }
        // The table, by the last part of a qualified name.
        if (t.kind != Words::Kind::Word && t.kind != Words::Kind::Quoted) {
            expect = Expect::None;
            continue;
        }
        QStringView name = t.text;
        t = words.next();
        while (t.kind == Words::Kind::Dot) {
            t = words.next();
            if (t.kind != Words::Kind::Word && t.kind != Words::Kind::Quoted) break;
            name = t.text;
            t = words.next();
        }
        expect = Expect::None;
        const auto found = names.constFind(name.toString().toLower());
        if (found != names.constEnd()) return found.value();
    }
    return QString();
}

void SetSaveMarker(SaveMarker user) {
    saveMarker() = std::move(user);
}

const SaveMarker& CurrentSaveMarker() {
    return saveMarker();
}

// Returns the descriptor that carries the lock: the caller keeps it open during the save and hands
// it to EndSaveMark. On failure the result is -1.
int BeginSaveMark(const QString& databaseFile, const QString& user) {
    const qint64 me = QCoreApplication::applicationPid();
    const QByteArray path = QFile::encodeName(saveMarkPath(databaseFile, me));
    // No O_TRUNC, because the text may be emptied only under the lock; ftruncate then clears what
    // a dead process of the same number left. O_CLOEXEC keeps a started program from holding the
    // descriptor, and with it the lock.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    // Locked before it is written: a reader that finds it unlocked, or empty, passes it by.
    if (!lockWhole(fd) || ftruncate(fd, 0) != 0) {
        ::close(fd);
        return -1;
    }
    // SavesInFlight reads these keys and this time format back, so both places have to change
    // together.
    const QByteArray text = (QStringLiteral("station=") + QSysInfo::machineHostName() + QStringLiteral("\nuser=") +
                             user + QStringLiteral("\nprocess=") + QString::number(me) + QStringLiteral("\nsince=") +
                             QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
                             QStringLiteral("\n"))
                                .toUtf8();
    if (::write(fd, text.constData(), size_t(text.size())) != text.size()) {
        ::unlink(path.constData());
        ::close(fd);
        return -1;
    }
    return fd;
}

// Accepts -1, so the result of BeginSaveMark can be passed on unchecked. The path is built anew,
// so databaseFile must be the one the mark was begun with.
void EndSaveMark(const QString& databaseFile, int fd) {
    if (fd < 0) return;
    // Removed while still locked, so that no reader takes it for a mark left behind.
    ::unlink(QFile::encodeName(saveMarkPath(databaseFile, QCoreApplication::applicationPid())).constData());
    ::close(fd);
}

std::vector<SaveInFlight> SavesInFlight(const QString& databaseFile) {
    std::vector<SaveInFlight> saves;
    const QFileInfo database(databaseFile);
    const QDir folder = database.absoluteDir();
    const QString prefix = saveMarkPrefix(databaseFile);
    const qint64 me = QCoreApplication::applicationPid();
    for (const QString& name : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files)) {
        bool number = false;
        const qint64 process = name.mid(prefix.size()).toLongLong(&number);
        // Leaves out the process's own mark and endings that are no number, such as
        // stock.db-save-old.
        if (!number || process == me) continue;
        QFile f(folder.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;  // removed meanwhile
        if (!lockedElsewhere(f.handle())) continue;   // its program is gone, or its save ended
        SaveInFlight save;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq < 0) continue;
            const QByteArray key = line.left(eq);
            const QString value = QString::fromUtf8(line.mid(eq + 1));
            if (key == "station")
                save.station = value;
            else if (key == "user")
                save.user = value;
            else if (key == "process")
                save.process = value.toLongLong();
            else if (key == "since")
                save.since = value;
        }
        // Not written yet: its save has only begun.
        if (save.process != process || save.since.isEmpty()) continue;
        saves.push_back(std::move(save));
    }
    // Compared as times, because the text begins with the day and 01.02. would sort before 31.01.
    const auto when = [](const SaveInFlight& s) {
        return QDateTime::fromString(s.since, QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    };
    std::stable_sort(saves.begin(), saves.end(), [&when](const SaveInFlight& a, const SaveInFlight& b) {
        const QDateTime x = when(a), y = when(b);
        return x != y ? x < y : a.process < b.process;
    });
    return saves;
}

const Question& CurrentQuestion() {
    return question();
}

const std::function<WaitWatch()>& CurrentWaitWatch() {
    return waitWatch();
}

bool FixtureWriting() {
    return fixtureWriters() > 0;
}

FixtureWriter::FixtureWriter() {
    ++fixtureWriters();
}

FixtureWriter::~FixtureWriter() {
    --fixtureWriters();
}

bool Strict() {
    // The environment is read once, at the first call, unless SetStrict came before. Any text that
    // is not empty turns the switch on, even 0.
    if (strict() < 0) strict() = qEnvironmentVariableIsEmpty("CORVALT_DOOR_STRICT") ? 0 : 1;
    return strict() == 1;
}

void SetStrict(bool on) {
    strict() = on ? 1 : 0;
}

}  // namespace stravon::door
