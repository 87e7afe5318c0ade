// Writes the decimal separator Qt gives each locale name of the usual form, so that
// orbilune-report can find the separator of the user's locale without loading Qt:
//
//   decimal_separators OUTPUT
//
// The names covered are "C", "POSIX", "C.<codeset>" and <language>[_<TERRITORY>] for every
// language code Qt knows (two or three small letters) and every pair of capital letters. Each is
// asked of QLocale itself, so the table says what the window's QLocale says for the same name.
// A name outside these forms is left to Qt at run time.

#include <QLocale>
#include <QString>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Separator(const QString& name) { return QLocale(name).decimalPoint().toStdString(); }

// A C++ string literal of the UTF-8 bytes, every byte outside printable ASCII escaped.
std::string Literal(const std::string& bytes)
{
    std::string out = "\"";
    bool escaped = false;
    for (unsigned char c : bytes) {
        const bool plain = c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
        if (plain) {
            if (escaped && std::isxdigit(c))
                out += "\"\"";  // a hex digit would run on into the escape before it
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        }
        escaped = !plain;
    }
    return out + "\"";
}

// Every string of `length` small letters.
std::vector<QString> Codes(int length)
{
    std::vector<QString> codes;
    int total = 1;
    for (int i = 0; i < length; ++i)
        total *= 26;
    for (int n = 0; n < total; ++n) {
        QString code(length, QLatin1Char('a'));
        for (int i = length - 1, rest = n; i >= 0; --i, rest /= 26)
            code[i] = QLatin1Char(static_cast<char>('a' + rest % 26));
        codes.push_back(code);
    }
    return codes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: decimal_separators OUTPUT\n");
        return 2;
    }
    std::string out = "// Generated at build time by tools/locales/decimal_separators from Qt's locale data.\n"
                      "#pragma once\n\n"
                      "namespace orbilune::generated {\n\n"
                      "struct LanguageSeparator {\n    const char* language;\n    const char* separator;\n};\n\n"
                      "struct TerritorySeparator {\n    const char* language;\n    const char* territory;\n"
                      "    const char* separator;\n};\n\n";
    out += "inline constexpr const char* kCSeparator = " + Literal(Separator(QStringLiteral("C"))) + ";\n";
    out += "inline constexpr const char* kPosixSeparator = " + Literal(Separator(QStringLiteral("POSIX"))) + ";\n";
    out += "inline constexpr const char* kCWithCodesetSeparator = " + Literal(Separator(QStringLiteral("C.UTF-8"))) +
           ";\n\n";

    // Every language code Qt knows, in order, and the territories that change its separator.
    std::string languages = "inline constexpr LanguageSeparator kLanguageSeparators[] = {\n";
    std::string territories = "inline constexpr TerritorySeparator kTerritorySeparators[] = {\n";
    for (int length : {2, 3}) {
        for (const QString& code : Codes(length)) {
            if (QLocale::codeToLanguage(code) == QLocale::AnyLanguage)
                continue;
            const std::string own = Separator(code);
            languages += "    {\"" + code.toStdString() + "\", " + Literal(own) + "},\n";
            for (char first = 'A'; first <= 'Z'; ++first) {
                for (char second = 'A'; second <= 'Z'; ++second) {
                    const std::string territory{first, second};
                    const std::string separator =
                        Separator(code + QLatin1Char('_') + QLatin1String(territory.data(), 2));
                    if (separator != own)
                        territories += "    {\"" + code.toStdString() + "\", \"" + territory + "\", " +
                                       Literal(separator) + "},\n";
                }
            }
        }
    }
    out += languages + "};\n\n" + territories + "};\n\n}  // namespace orbilune::generated\n";

    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "decimal_separators: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
