// Build-time tool: turns the text files of the repository into C++ constants, so that the
// program reads no file at run time. Every file is checked first; anything malformed stops the
// build with a message that names the file and the line.
//
//   embed_texts texts  OUT.cpp NAMESPACE SYMBOL COUNT DIR       DIR/01.txt .. DIR/COUNT.txt
//   embed_texts names  OUT.cpp NAMESPACE SHARD1 SHARD2 SHARD3   the name dictionary
//   embed_texts files  OUT.cpp NAMESPACE SYMBOL FILE...         files as bytes, with their names
//   embed_texts verdicts OUT.cpp NAMESPACE SYMBOL COUNT DIR MIN MAX   texts with a verdict line
//   embed_texts articles OUT.cpp NAMESPACE SYMBOL COUNT DIR MIN MAX   a heading, then the text
//
// Texts: UTF-8 without byte order mark, LF only, no tab; a single newline at the very end of a
// file is not part of the text; the text is not empty and does not end with a line break. Only
// Cyrillic letters, printable ASCII and the marks – “ ” … are allowed, so that every text has a
// Windows-1251 form.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what)
{
    std::cerr << "embed_texts: " << where << ": " << what << '\n';
    std::exit(1);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail(path, "cannot be read (missing?)");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Decodes UTF-8 strictly; returns false at the first invalid sequence.
bool Decode(const std::string& s, std::u32string& out, std::size_t& badOffset)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            badOffset = i;
            return false;
        }
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (std::size_t k = 1; k < len; ++k) {
            const auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) {
                badOffset = i;
                return false;
            }
            c = (c << 6) | (n & 0x3F);
        }
        const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < minimum[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            badOffset = i;
            return false;
        }
        out.push_back(c);
        i += len;
    }
    return true;
}

bool Allowed(char32_t c)
{
    return c == U'\n' || (c >= 0x20 && c < 0x7F) || (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё' || c == U'–' ||
           c == U'“' || c == U'”' || c == U'…';
}

// Checks one text file and returns its text without the final newline.
std::string CheckedText(const std::string& path, std::string data)
{
    if (data.rfind("\xEF\xBB\xBF", 0) == 0)
        Fail(path, "begins with a byte order mark");
    std::u32string chars;
    std::size_t bad = 0;
    if (!Decode(data, chars, bad))
        Fail(path, "is not valid UTF-8 at byte " + std::to_string(bad));
    int line = 1;
    for (char32_t c : chars) {
        if (c == U'\r')
            Fail(path + ":" + std::to_string(line), "holds a CR; lines end with LF alone");
        if (c == U'\t')
            Fail(path + ":" + std::to_string(line), "holds a tab");
        if (!Allowed(c)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            Fail(path + ":" + std::to_string(line),
                 std::string("holds the character ") + code + ", which the texts may not use");
        }
        if (c == U'\n')
            ++line;
    }
    if (!data.empty() && data.back() == '\n')
        data.pop_back();
    if (data.empty())
        Fail(path, "is empty");
    if (data.back() == '\n')
        Fail(path, "ends with an empty line");
    return data;
}

// A C++ string literal of the text, one piece per line. The text never ends with a line break,
// so the last piece is never empty.
std::string Literal(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n\"\n        \"";
            continue;
        }
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

void WriteIfChanged(const std::string& path, const std::string& content)
{
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            if (old.str() == content)
                return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        Fail(path, "cannot be written");
}

std::string Header(const std::string& ns)
{
    return "// Generated by embed_texts from the text files of the repository. Do not edit.\n"
           "#include <string_view>\n\nnamespace " +
           ns + " {\n\n";
}

int Texts(const std::string& out, const std::string& ns, const std::string& symbol, int count, const std::string& dir)
{
    std::string code = Header(ns) + "extern const std::string_view " + symbol + "[" + std::to_string(count) + "];\n" +
                       "const std::string_view " + symbol + "[" + std::to_string(count) + "] = {\n";
    for (int i = 1; i <= count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "/%02d.txt", i);
        const std::string path = dir + name;
        code += "    // " + path.substr(path.rfind('/', path.size() - 8) + 1) + "\n    std::string_view(" +
                Literal(CheckedText(path, ReadFile(path))) + "),\n";
    }
    code += "};\n\n}  // namespace " + ns + "\n";
    WriteIfChanged(out, code);
    return 0;
}

// Texts with a verdict: the heading, a line beginning "Вердикт: ", an empty line, then the body;
// `minimum` to `maximum` characters in all. Checked here, so that a clone without the writers'
// tools still refuses a malformed text.
int Verdicts(const std::string& out, const std::string& ns, const std::string& symbol, int count,
             const std::string& dir, std::size_t minimum, std::size_t maximum)
{
    for (int i = 1; i <= count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "/%02d.txt", i);
        const std::string path = dir + name;
        const std::string text = CheckedText(path, ReadFile(path));
        std::u32string chars;
        std::size_t bad = 0;
        Decode(text, chars, bad);
        if (chars.size() < minimum || chars.size() > maximum)
            Fail(path,
                 "is " + std::to_string(chars.size()) + " characters long; " + std::to_string(minimum) + " to " +
                     std::to_string(maximum) + " are expected");
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        if (lines.size() < 4 || lines[0].empty())
            Fail(path, "needs a heading, a verdict, an empty line and the text");
        if (lines[1].rfind("Вердикт: ", 0) != 0)
            Fail(path + ":2", "the second line is the verdict and begins \"Вердикт: \"");
        if (!lines[2].empty())
            Fail(path + ":3", "the third line must be empty");
    }
    return Texts(out, ns, symbol, count, dir);
}

// Articles: the heading, an empty line, then the text in paragraphs parted by single empty lines;
// the text after the heading's empty line is `minimum` to `maximum` characters. Which heading each
// file carries is the program's business (its tests compare them with the names it builds).
int Articles(const std::string& out, const std::string& ns, const std::string& symbol, int count,
             const std::string& dir, std::size_t minimum, std::size_t maximum)
{
    for (int i = 1; i <= count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "/%02d.txt", i);
        const std::string path = dir + name;
        const std::string text = CheckedText(path, ReadFile(path));
        const std::size_t headingEnd = text.find('\n');
        if (headingEnd == 0 || headingEnd == std::string::npos || text.compare(headingEnd, 2, "\n\n") != 0)
            Fail(path, "needs a heading on the first line, an empty line and the text");
        const std::string body = text.substr(headingEnd + 2);
        if (body.empty() || body.front() == '\n')
            Fail(path + ":3", "the text begins on the third line, after one empty line");
        if (const std::size_t gap = body.find("\n\n\n"); gap != std::string::npos)
            Fail(path, "paragraphs are parted by one empty line, not more");
        std::u32string chars;
        std::size_t bad = 0;
        Decode(body, chars, bad);
        if (chars.size() < minimum || chars.size() > maximum)
            Fail(path,
                 "has a text of " + std::to_string(chars.size()) + " characters; " + std::to_string(minimum) + " to " +
                     std::to_string(maximum) + " are expected");
    }
    return Texts(out, ns, symbol, count, dir);
}

bool IsKeyLetter(char32_t c) { return (c >= U'а' && c <= U'я') || c == U'ё'; }

int Names(const std::string& out, const std::string& ns, const std::vector<std::string>& shards)
{
    std::map<std::string, std::string> seen;  // key -> where it was first given
    std::string code = "// Generated by embed_texts from the name dictionary. Do not edit.\n"
                       "#include \"core/numerology/name_record.h\"\n\nnamespace " +
                       ns + " {\n\n";
    for (std::size_t s = 0; s < shards.size(); ++s) {
        const std::string& path = shards[s];
        const std::string text = CheckedText(path, ReadFile(path));
        std::vector<std::pair<std::string, std::string>> records;
        std::istringstream lines(text + "\n");
        std::string line;
        int lineNo = 0;
        std::vector<std::string> block;
        int blockStart = 0;
        auto finishBlock = [&]() {
            if (block.empty())
                return;
            const std::string where = path + ":" + std::to_string(blockStart);
            const std::string& keys = block[0];
            if (keys.size() < 3 || keys.front() != '[' || keys.back() != ']')
                Fail(where, "a block must begin with its keys in square brackets, as [иван]");
            if (block.size() < 3 || block[1].rfind("Имя: ", 0) != 0 || block[2].rfind("Определение: ", 0) != 0)
                Fail(where, "an entry needs the lines \"Имя: ...\" and \"Определение: ...\"");
            std::string entry;
            for (std::size_t k = 1; k < block.size(); ++k)
                entry += (k > 1 ? "\n" : "") + block[k];
            std::u32string entryChars;
            std::size_t bad = 0;
            Decode(entry, entryChars, bad);
            if (entryChars.size() > 255)
                Fail(where, "the entry is longer than 255 characters");
            std::string list = keys.substr(1, keys.size() - 2);
            std::size_t start = 0;
            while (true) {
                const std::size_t comma = list.find(", ", start);
                const std::string key =
                    list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                std::u32string chars;
                if (key.empty() || !Decode(key, chars, bad) || !std::all_of(chars.begin(), chars.end(), IsKeyLetter))
                    Fail(where, "key \"" + key + "\" is not a lower-case Russian word");
                if (auto it = seen.find(key); it != seen.end())
                    Fail(where, "key \"" + key + "\" is given twice (first at " + it->second + ")");
                seen.emplace(key, where);
                records.emplace_back(key, entry);
                if (comma == std::string::npos)
                    break;
                start = comma + 2;
            }
            block.clear();
        };
        while (std::getline(lines, line)) {
            ++lineNo;
            if (line.empty()) {
                if (block.empty())
                    Fail(path + ":" + std::to_string(lineNo), "blocks are separated by exactly one empty line");
                finishBlock();
                continue;
            }
            if (block.empty())
                blockStart = lineNo;
            block.push_back(line);
        }
        finishBlock();
        // Sorted by the bytes of the key, for a binary search.
        std::sort(records.begin(), records.end());
        const std::string symbol = "kNameShard" + std::to_string(s + 1);
        code += "extern const NameRecord " + symbol + "[" + std::to_string(records.size()) + "];\n";
        code += "extern const int " + symbol + "Size;\n";
        code += "const int " + symbol + "Size = " + std::to_string(records.size()) + ";\n";
        code += "const NameRecord " + symbol + "[" + std::to_string(records.size()) + "] = {\n";
        for (const auto& [key, entry] : records)
            code += "    {" + Literal(key) + ",\n        " + Literal(entry) + "},\n";
        code += "};\n\n";
    }
    code += "}  // namespace " + ns + "\n";
    WriteIfChanged(out, code);
    return 0;
}

// Several files as one array `const EmbeddedFile SYMBOL[N]`, in the order given, each with the
// name of its file without the folder and the extension.
int Files(const std::string& out, const std::string& ns, const std::string& symbol,
          const std::vector<std::string>& paths)
{
    std::string data;
    std::string table = "extern const EmbeddedFile " + symbol + "[" + std::to_string(paths.size()) + "];\n" +
                        "const EmbeddedFile " + symbol + "[" + std::to_string(paths.size()) + "] = {\n";
    for (std::size_t f = 0; f < paths.size(); ++f) {
        const std::string& path = paths[f];
        const std::string bytes = ReadFile(path);
        if (bytes.empty())
            Fail(path, "is empty");
        std::string stem = path.substr(path.rfind('/') + 1);
        stem = stem.substr(0, stem.find('.'));
        const std::string array = "kBytes" + std::to_string(f);
        data += "// " + path.substr(path.rfind('/') + 1) + "\nconst unsigned char " + array + "[" +
                std::to_string(bytes.size()) + "] = {";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            data += (i % 16 == 0) ? "\n    " : " ";
            data += std::to_string(static_cast<unsigned char>(bytes[i])) + ",";
        }
        data += "\n};\n\n";
        table += "    {" + Literal(stem) + ", " + array + ", sizeof " + array + "},\n";
    }
    const std::string code = "// Generated by embed_texts from the files of the repository. Do not edit.\n"
                             "#include \"core/base/embedded_file.h\"\n\nnamespace " +
                             ns + " {\nnamespace {\n\n" + data + "}  // namespace\n\n" + table +
                             "};\n\n}  // namespace " + ns + "\n";
    WriteIfChanged(out, code);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 6 && args[0] == "texts")
        return Texts(args[1], args[2], args[3], std::stoi(args[4]), args[5]);
    if (args.size() == 6 && args[0] == "names")
        return Names(args[1], args[2], {args[3], args[4], args[5]});
    if (args.size() == 8 && args[0] == "articles")
        return Articles(
            args[1], args[2], args[3], std::stoi(args[4]), args[5], std::stoul(args[6]), std::stoul(args[7]));
    if (args.size() == 8 && args[0] == "verdicts")
        return Verdicts(
            args[1], args[2], args[3], std::stoi(args[4]), args[5], std::stoul(args[6]), std::stoul(args[7]));
    if (args.size() >= 5 && args[0] == "files")
        return Files(args[1], args[2], args[3], {args.begin() + 4, args.end()});
    std::cerr
        << "usage: embed_texts texts OUT NS SYMBOL COUNT DIR | verdicts|articles OUT NS SYMBOL COUNT DIR MIN MAX\n"
           "       | names OUT NS S1 S2 S3 | files OUT NS SYMBOL FILE...\n";
    return 2;
}
