// Writes full-size data for the benchmarks, the same bytes on every run:
//   gen_data FOLDER             the anecdote collection "anecs.dat" and its copy "anecs2.dat", the six
//                               event files, and in FOLDER/x4 the largest event file at four times
//                               its size (for the listing's linearity)
//   gen_data --scale N FOLDER   only the largest event file, at N times its size
// Everything is Windows-1251 text with CR LF line ends, as the real data packs are.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/narrow_text.h"
#include "core/random.h"
#include "profile/profile_reader.h"

namespace {

constexpr unsigned kCodePage = 1251;
constexpr int kAnecdotes = 15694;
const std::string kEmDash = "\x97";
const std::string kEnDash = "\x96";

std::string Narrow(std::string_view utf8)
{
    return hohmodar::Utf8ToNarrow(utf8, nullptr, kCodePage);
}

std::vector<std::string> NarrowWords(std::initializer_list<const char*> utf8)
{
    std::vector<std::string> words;
    for (const char* word : utf8)
        words.push_back(Narrow(word));
    return words;
}

// The first letter in upper case (Windows-1251: а..я at 0xE0..0xFF, ё at 0xB8).
std::string Capitalised(std::string word)
{
    auto& first = reinterpret_cast<unsigned char&>(word[0]);
    if (first >= 0xE0)
        first = static_cast<unsigned char>(first - 0x20);
    else if (first == 0xB8)
        first = 0xA8;
    else if (first >= 'a' && first <= 'z')
        first = static_cast<unsigned char>(first - 0x20);
    return word;
}

class Text {
public:
    explicit Text(std::uint32_t seed) : random_(seed) {}

    std::uint32_t Below(std::uint32_t bound) { return random_.Below(bound); }
    bool OneIn(std::uint32_t n) { return random_.Below(n) == 0; }
    const std::string& Pick(const std::vector<std::string>& words) { return words[Below(static_cast<std::uint32_t>(words.size()))]; }

    // A sentence of a few words, capitalised, with the program's typographic characters now and then.
    std::string Sentence(int minWords, int maxWords)
    {
        static const auto nouns = NarrowWords({"муж", "жена", "тёща", "Вовочка", "учительница", "доктор", "программист",
            "чукча", "студент", "профессор", "бабушка", "сосед", "начальник", "кот", "попугай", "милиционер",
            "водитель", "Штирлиц", "Петька", "Василий Иванович", "официант", "новый русский", "блондинка"});
        static const auto verbs = NarrowWords({"говорит", "спрашивает", "отвечает", "приходит", "звонит", "думает",
            "видит", "кричит", "шепчет", "пишет", "смотрит", "идёт", "покупает", "забывает", "находит"});
        static const auto others = NarrowWords({"домой", "на работу", "в магазин", "утром", "вечером", "опять",
            "почему", "ничего", "конечно", "зачем", "вдруг", "совсем", "сегодня", "завтра", "в пятницу", "ёлку",
            "компьютер", "деньги", "зарплату", "телевизор", "экзамен", "пиво", "№ 5", "сто рублей", "в 1998 году"});
        std::string sentence = Capitalised(Pick(nouns));
        const int words = minWords + static_cast<int>(Below(static_cast<std::uint32_t>(maxWords - minWords + 1)));
        for (int i = 1; i < words; ++i) {
            sentence += ' ';
            switch (Below(12)) {
            case 0: sentence += "\xAB" + Pick(others) + "\xBB"; break;        // « »
            case 1: sentence += "\x93" + Pick(others) + "\x94"; break;        // “ ”
            case 2: sentence += kEnDash + ' ' + Pick(others); break;
            case 3: sentence += "O'" + Pick(others); break;
            case 4: sentence += "C:\\temp\\" + std::to_string(Below(100)); break;
            case 5: case 6: sentence += Pick(verbs); break;
            default: sentence += Pick(others); break;
            }
        }
        static const char* const ends[] = {".", "!", "?", "...", "!!", "?!"};
        return sentence + ends[Below(6)];
    }

private:
    hohmodar::Random random_;
};

// One anecdote: a few lines, dialogue lines after an em dash, joined with the line mark.
std::string Anecdote(Text& text)
{
    std::string anecdote;
    const int lines = 1 + static_cast<int>(text.Below(6));
    for (int i = 0; i < lines; ++i) {
        if (i > 0)
            anecdote += hohmodar::kLineMark;
        if (text.OneIn(2))
            anecdote += kEmDash + ' ';
        anecdote += text.Sentence(4, 12);
        if (text.OneIn(3))
            anecdote += ' ' + text.Sentence(3, 9);
    }
    return anecdote;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "gen_data: cannot write " << path.string() << "\n";
        std::exit(1);
    }
}

std::string Collection()
{
    Text text(20080308);
    std::string bytes = "[config]\r\ncount=" + std::to_string(kAnecdotes) + "\r\n\r\n[data]\r\n";
    for (int n = 0; n < kAnecdotes; ++n)
        bytes += std::to_string(n) + "=" + Anecdote(text) + "\r\n";
    return bytes;
}

// An event section: fixed keys spread over the whole year in calendar order, some days with several
// entries under the same key, and weekday rules for months 1 to 12.
struct SectionPlan {
    const char* name;
    int entries;
    int minWords;
    int maxWords;
};

std::string EventKey(Text& text, int& day, int& month)
{
    static const int lengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    char key[16];
    if (text.OneIn(20)) {
        static const char* const occurrences[] = {"1", "2", "3", "4", "5", "-1", "-2", "0"};
        std::snprintf(key, sizeof key, "WDM%u%s.%02u", text.Below(8), occurrences[text.Below(8)], 1 + text.Below(12));
        return key;
    }
    if (!text.OneIn(3)) { // otherwise the same day again
        day += 1 + static_cast<int>(text.Below(2));
        while (day > lengths[month - 1]) {
            day -= lengths[month - 1];
            month = month % 12 + 1;
        }
    }
    std::snprintf(key, sizeof key, "%02d.%02d", day, month);
    return key;
}

std::string EventValue(Text& text, const SectionPlan& plan)
{
    std::string value = text.Sentence(plan.minWords, plan.maxWords);
    while (text.OneIn(3))
        value += "%n" + text.Sentence(plan.minWords, plan.maxWords);
    if (text.OneIn(40))
        value += " (100%, %s %N %%)"; // only %n is a mark
    return value;
}

std::string EventFile(std::uint32_t seed, const std::vector<SectionPlan>& sections, int scale)
{
    Text text(seed);
    std::string bytes;
    for (const SectionPlan& plan : sections) {
        bytes += "[" + std::string(plan.name) + "]\r\n";
        const int entries = plan.entries * scale;
        int day = 1, month = 1;
        for (int i = 0; i < entries; ++i) {
            // Over the year once per copy of the section, so a larger file has more entries per day.
            if (i > 0 && i % plan.entries == 0)
                day = 1, month = 1;
            bytes += EventKey(text, day, month) + "=" + EventValue(text, plan) + "\r\n";
        }
        bytes += "\r\n";
    }
    return bytes;
}

struct EventFilePlan {
    const char* fileName;
    std::vector<SectionPlan> sections;
};

const std::vector<EventFilePlan>& EventFiles()
{
    static const std::vector<EventFilePlan> files = {
        {"russian.cdt", {{"MainDates", 150, 3, 8}, {"Dates", 420, 4, 12}, {"Religious", 300, 3, 9},
                         {"Extended", 100, 3, 6}}},
        {"rus_International.edt", {{"Extended", 380, 4, 12}}},
        {"rus_dates.edt", {{"Extended", 520, 6, 16}}},
        {"rus_birthdays.edt", {{"Extended", 600, 10, 30}}},
        {"rus_Orthodox.edt", {{"Extended", 450, 4, 14}, {"MainDates", 20, 3, 6}}},
        {"rus_saints.edt", {{"Extended", 560, 2, 6}}},
    };
    return files;
}

// rus_birthdays.edt, whose section the listing benchmark reads.
constexpr std::size_t kLargestEventFile = 3;

std::string LargestEventFile(int scale)
{
    const EventFilePlan& plan = EventFiles()[kLargestEventFile];
    return EventFile(100 + kLargestEventFile, plan.sections, scale);
}

int Usage()
{
    std::cerr << "usage: gen_data FOLDER | gen_data --scale N FOLDER\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    hohmodar::SelectCodePage(kCodePage);
    if (argc == 4 && std::string_view(argv[1]) == "--scale") {
        const int scale = std::atoi(argv[2]);
        if (scale < 1)
            return Usage();
        const std::filesystem::path folder = argv[3];
        std::filesystem::create_directories(folder);
        WriteFile(folder / EventFiles()[kLargestEventFile].fileName, LargestEventFile(scale));
        return 0;
    }
    if (argc != 2)
        return Usage();

    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder / "x4");
    const std::string collection = Collection();
    WriteFile(folder / "anecs.dat", collection);
    WriteFile(folder / "anecs2.dat", collection);
    for (std::size_t i = 0; i < EventFiles().size(); ++i)
        WriteFile(folder / EventFiles()[i].fileName,
                  EventFile(static_cast<std::uint32_t>(100 + i), EventFiles()[i].sections, 1));
    WriteFile(folder / "x4" / EventFiles()[kLargestEventFile].fileName, LargestEventFile(4));
    return 0;
}
