#include "platform/value/CodePage.h"

#include <QList>
#include <QtEndian>

#include <iconv.h>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace corvalt {

namespace {

// iconv reads and writes the text as UTF-32 in the machine's byte order, so that
// the position of a failing character is a plain index.
constexpr const char* kUtf32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-32LE" : "UTF-32BE";
constexpr size_t kFailed = size_t(-1);

QString& currentName() {
    static QString name = QString::fromLatin1(CodePage::Default);
    return name;
}

class Converter {
public:
    Converter(const QByteArray& to, const QByteArray& from)
        : cd_(iconv_open(to.constData(), from.constData())) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// One open descriptor per thread and direction, reopened when another code page is asked for.
struct CachedConverter {
    QString codePage;
    std::unique_ptr<Converter> converter;
};

iconv_t converterFor(CachedConverter& cache, const QString& codePage, bool toCodePage) {
    if (!cache.converter || cache.codePage != codePage) {
        const QByteArray name = codePage.toUtf8();
        // iconv reads an empty name as the locale's character set; here it names no code page.
        std::unique_ptr<Converter> c;
        if (!name.isEmpty())
            c = toCodePage ? std::make_unique<Converter>(name, QByteArray(kUtf32))
                           : std::make_unique<Converter>(QByteArray(kUtf32), name);
        if (!c || !c->ok()) {
            cache = CachedConverter();
            throw CodePageError(QStringLiteral("Codul de pagina ") + codePage +
                                QStringLiteral(" nu este cunoscut"));
        }
        cache.codePage = codePage;
        cache.converter = std::move(c);
    }
    iconv_t cd = cache.converter->get();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial shift state
    return cd;
}

// Output that grows as iconv asks for room.
class Output {
public:
    explicit Output(qsizetype reserve) { bytes_.resize(reserve + 16); }

    // Converts as much of the input as it can; returns 0 when all of it was
    // converted, else the errno of the stop (EILSEQ, EINVAL). A null input flushes
    // the shift state.
    int convert(iconv_t cd, char** in, size_t* inLeft) {
        for (;;) {
            char* out = bytes_.data() + used_;
            size_t outLeft = size_t(bytes_.size() - used_);
            const size_t r = iconv(cd, in, inLeft, &out, &outLeft);
            used_ = out - bytes_.data();
            if (r != kFailed) return 0;
            if (errno != E2BIG) return errno;
            bytes_.resize(bytes_.size() * 2 + 16);
        }
    }
    void append(char byte) {
        if (used_ >= bytes_.size()) bytes_.resize(bytes_.size() * 2 + 16);
        bytes_[used_++] = byte;
    }
    QByteArray take() {
        bytes_.resize(used_);
        return std::move(bytes_);
    }

private:
    QByteArray bytes_;
    qsizetype used_ = 0;
};

// The letter Windows-1250 writes in place of a comma-below letter, or 0.
char32_t cedillaFormOf(char32_t c) {
    switch (c) {
        case U'\u0218':        // Ș
            return U'\u015E';  // Ş
        case U'\u0219':        // ș
            return U'\u015F';  // ş
        case U'\u021A':        // Ț
            return U'\u0162';  // Ţ
        case U'\u021B':        // ț
            return U'\u0163';  // ţ
        default:
            return 0;
    }
}

QString lacksCharacter(char32_t c, const QString& codePage) {
    return QStringLiteral("Caracterul \"") + QString::fromUcs4(&c, 1) + QStringLiteral("\" (U+") +
           QString::number(uint(c), 16).toUpper().rightJustified(4, u'0') +
           QStringLiteral(") nu exista in codul de pagina ") + codePage;
}

}  // namespace

QString CodePage::current() {
    return currentName();
}

bool CodePage::setCurrent(const QString& name) {
    static const QString probe =
        QStringLiteral(" .,-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz");
    try {
        if (encode(probe, name) != probe.toLatin1()) return false;
        if (decode(probe.toLatin1(), name) != probe) return false;
    } catch (const CodePageError&) {
        return false;
    }
    currentName() = name;
    return true;
}

QByteArray CodePage::encode(const QString& text) {
    return encode(text, current());
}

namespace {

// Converts the text; a character the code page lacks, after its cedilla form has
// been tried, goes to `missing`, which writes a substitute or raises.
QByteArray encodeWith(const QString& text, const QString& codePage,
                      const std::function<void(iconv_t, Output&, char32_t)>& missing) {
    thread_local CachedConverter cache;
    iconv_t cd = converterFor(cache, codePage, true);

    QList<uint> ucs = text.toUcs4();
    char* in = reinterpret_cast<char*>(ucs.data());
    size_t inLeft = size_t(ucs.size()) * sizeof(char32_t);
    Output out(ucs.size());
    while (out.convert(cd, &in, &inLeft) != 0) {
        // iconv stopped at the character the code page lacks.
        char32_t c;
        std::memcpy(&c, in, sizeof c);
        char32_t substitute = cedillaFormOf(c);
        char* sub = reinterpret_cast<char*>(&substitute);
        size_t subLeft = sizeof substitute;
        if (substitute == 0 || out.convert(cd, &sub, &subLeft) != 0) missing(cd, out, c);
        in += sizeof(char32_t);
        inLeft -= sizeof(char32_t);
    }
    out.convert(cd, nullptr, nullptr);
    return out.take();
}

}  // namespace

QByteArray CodePage::encode(const QString& text, const QString& codePage) {
    return encodeWith(text, codePage, [&codePage](iconv_t, Output&, char32_t c) {
        throw CodePageError(lacksCharacter(c, codePage), c);
    });
}

QByteArray CodePage::encodeLenient(const QString& text, qsizetype* substituted) {
    return encodeLenient(text, current(), substituted);
}

QByteArray CodePage::encodeLenient(const QString& text, const QString& codePage, qsizetype* substituted) {
    qsizetype count = 0;
    QByteArray bytes = encodeWith(text, codePage, [&count](iconv_t cd, Output& out, char32_t) {
        char32_t mark = U'?';
        char* in = reinterpret_cast<char*>(&mark);
        size_t inLeft = sizeof mark;
        if (out.convert(cd, &in, &inLeft) != 0) out.append('?');
        ++count;
    });
    if (substituted) *substituted = count;
    return bytes;
}

QString CodePage::decode(const QByteArray& bytes) {
    return decode(bytes, current());
}

QString CodePage::decode(const QByteArray& bytes, const QString& codePage) {
    thread_local CachedConverter cache;
    iconv_t cd = converterFor(cache, codePage, false);

    char* const start = const_cast<char*>(bytes.constData());
    char* in = start;
    size_t inLeft = size_t(bytes.size());
    Output out(bytes.size() * qsizetype(sizeof(char32_t)));
    if (out.convert(cd, &in, &inLeft) != 0) {
        const qsizetype offset = in - start;
        throw CodePageError(
            QStringLiteral("Octetul 0x%1 de la pozitia %2 nu poate fi citit in codul de pagina %3")
                .arg(QString::number(uchar(bytes.at(offset)), 16).toUpper().rightJustified(2, u'0'))
                .arg(offset)
                .arg(codePage));
    }
    out.convert(cd, nullptr, nullptr);
    const QByteArray bytes32 = out.take();
    QList<char32_t> ucs(bytes32.size() / qsizetype(sizeof(char32_t)));
    if (!ucs.isEmpty()) std::memcpy(ucs.data(), bytes32.constData(), size_t(ucs.size()) * sizeof(char32_t));
    return QString::fromUcs4(ucs.constData(), ucs.size());
}

}  // namespace corvalt
