// The bundled collection as a reader meets it: thousands of anecdotes, no joke told twice, no entry
// holding two jokes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/narrow_text.h"
#include "profile/ini_file.h"
#include "profile/profile_reader.h"

using namespace hohmodar;

namespace {

constexpr unsigned kCodePage = 1251;
constexpr char kDash = '\x97'; // "—" in Windows-1251, which opens every line of dialogue

std::vector<std::string> BundledAnecdotes()
{
    const auto data = std::filesystem::path(HOHMODAR_FIXTURES_DIR).parent_path().parent_path() / "data";
    TIniFile collection(data / "anecs.dat");
    std::vector<std::string> anecdotes;
    for (const ProfileEntry& entry : collection.ReadSectionValues("data"))
        anecdotes.emplace_back(entry.value);
    return anecdotes;
}

// Windows-1251 letters in lower case, "ё" as "е", so that spelling variants compare equal.
char Folded(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'A' && byte <= 'Z')
        return static_cast<char>(byte + 32);
    if (byte >= 0xC0 && byte <= 0xDF)
        return static_cast<char>(byte + 32);
    if (byte == 0xA8 || byte == 0xB8) // Ё, ё
        return '\xE5';
    return c;
}

bool IsWordCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
}

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (IsWordCharacter(c)) {
            word += Folded(c);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

// Three consecutive words, case and punctuation aside; a text shorter than that is its one shingle.
std::set<std::uint64_t> Shingles(std::string_view text)
{
    const std::vector<std::string> words = Words(text);
    std::set<std::uint64_t> shingles;
    const std::hash<std::string> hash;
    for (std::size_t i = 0; i + 3 <= words.size() || (i == 0 && !words.empty()); ++i) {
        std::string shingle;
        for (std::size_t j = i; j < std::min(i + 3, words.size()); ++j)
            shingle += words[j] + ' ';
        shingles.insert(hash(shingle));
    }
    return shingles;
}

std::vector<std::string> LinesOf(std::string_view anecdote)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= anecdote.size()) {
        const std::size_t mark = std::min(anecdote.find(kLineMark, start), anecdote.size());
        const std::string_view line = anecdote.substr(start, mark - start);
        if (line.find_first_not_of(' ') != std::string_view::npos)
            lines.emplace_back(line);
        start = mark + 1;
    }
    return lines;
}

bool IsDialogue(const std::string& line)
{
    return line.starts_with(kDash);
}

// The first four letters of each word of four letters or more: what two parts of one story share.
std::set<std::string> Stems(const std::vector<std::string>& lines)
{
    std::set<std::string> stems;
    for (const std::string& line : lines)
        for (const std::string& word : Words(line))
            if (word.size() >= 4)
                stems.insert(word.substr(0, 4));
    return stems;
}

std::size_t Length(const std::vector<std::string>& lines)
{
    std::size_t length = 0;
    for (const std::string& line : lines)
        length += line.size();
    return length;
}

// Two jokes run together: after a dialogue, a line of narrative opens a second part that shares no word
// with the first, both parts being stories of their own length.
bool LooksLikeTwoJokes(const std::string& anecdote)
{
    constexpr std::size_t kStoryLength = 80;
    const std::vector<std::string> lines = LinesOf(anecdote);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (IsDialogue(lines[i]) || !IsDialogue(lines[i - 1]))
            continue;
        const std::vector<std::string> before(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i));
        const std::vector<std::string> after(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
        if (Length(before) < kStoryLength || Length(after) < kStoryLength)
            continue;
        const std::set<std::string> first = Stems(before);
        const std::set<std::string> second = Stems(after);
        if (std::none_of(second.begin(), second.end(), [&](const std::string& stem) { return first.contains(stem); }))
            return true;
    }
    return false;
}

std::string Opening(const std::string& anecdote)
{
    return NarrowToUtf8(anecdote.substr(0, std::min(anecdote.find(kLineMark), std::size_t{70})), kCodePage);
}

} // namespace

TEST(BundledCollection, HoldsThousandsOfAnecdotes)
{
    EXPECT_GE(BundledAnecdotes().size(), 3000u);
}

// Shingle sets of every pair: a pair that shares more than half of the smaller set is one joke told twice.
TEST(BundledCollection, NoAnecdoteIsToldTwice)
{
    const std::vector<std::string> anecdotes = BundledAnecdotes();
    std::vector<std::set<std::uint64_t>> shingles;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> holders;
    for (std::size_t i = 0; i < anecdotes.size(); ++i) {
        shingles.push_back(Shingles(anecdotes[i]));
        for (const std::uint64_t shingle : shingles.back())
            holders[shingle].push_back(i);
    }
    for (std::size_t i = 0; i < anecdotes.size(); ++i) {
        std::map<std::size_t, std::size_t> shared; // later anecdote -> shingles shared with i
        for (const std::uint64_t shingle : shingles[i])
            for (const std::size_t j : holders[shingle])
                if (j > i)
                    ++shared[j];
        for (const auto& [j, count] : shared)
            EXPECT_LE(2 * count, std::min(shingles[i].size(), shingles[j].size()))
                << "anecdotes " << i << " and " << j << " are one joke:\n"
                << Opening(anecdotes[i]) << "\n" << Opening(anecdotes[j]);
    }
}

TEST(BundledCollection, NoEntryHoldsTwoJokes)
{
    // Looked at and kept: each is one joke whose second half turns on words of its own.
    const std::set<std::string> oneJokeEach = {
        "Урок литературы. Учительница:",                   // the cover of the book is the point
        "Зимой дачник смотрит в окно на снег и вздыхает:", // the wife's answer is about the same dacha
        "Взвод застрял на раскисшей дороге. Лейтенант объявляет:", // the lorry is the one they got into
        "Мужик приехал в автосервис:",                     // the mechanic hears the noises of the car
    };
    const std::vector<std::string> anecdotes = BundledAnecdotes();
    std::vector<std::size_t> lengths;
    for (const std::string& anecdote : anecdotes)
        lengths.push_back(anecdote.size());
    std::nth_element(lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2), lengths.end());
    const std::size_t median = lengths[lengths.size() / 2];
    std::set<std::string> flagged;
    for (std::size_t i = 0; i < anecdotes.size(); ++i) {
        const std::string& anecdote = anecdotes[i];
        if (anecdote.size() > 3 * median || LooksLikeTwoJokes(anecdote)) {
            flagged.insert(Opening(anecdote));
            EXPECT_TRUE(oneJokeEach.contains(Opening(anecdote)))
                << "anecdote " << i << " may hold two jokes: " << NarrowToUtf8(anecdote, kCodePage);
        }
    }
    // A kept entry that no longer stands out is no longer worth keeping here.
    for (const std::string& kept : oneJokeEach)
        EXPECT_TRUE(flagged.contains(kept)) << kept;
}

// The checker of the two-jokes test finds what it is for: the two entries that once lacked their "%".
TEST(BundledCollection, TheTwoJokesCheckFindsJokesRunTogether)
{
    const auto narrow = [](const char* utf8) {
        std::string text = Utf8ToNarrow(utf8, nullptr, kCodePage);
        std::replace(text.begin(), text.end(), '\n', kLineMark);
        return text;
    };
    EXPECT_TRUE(LooksLikeTwoJokes(narrow("Охотник рассказывает:\n— Стою я однажды на утиной охоте, а утки всё летят и "
                                         "летят. Десять тысяч, наверное!\n— Не может быть. Убавь хоть до тысячи.\n— Ни "
                                         "одной утки не убавлю!\nПриходит Иванушка-дурачок к царю:\n— Царь-батюшка, отдай "
                                         "за меня дочку!\n— А что ты умеешь?\n— Всё умею, только ничего не знаю.\n— Вот и "
                                         "хорошо: будешь советником, у меня как раз таких не хватает.")));
    EXPECT_TRUE(LooksLikeTwoJokes(narrow("Водитель спрашивает у прохожего:\n— Как проехать в центр?\n— Прямо, потом "
                                         "направо, потом налево, потом опять прямо.\n— А вы не могли бы показать?\n— Мог "
                                         "бы. Но я сам туда уже полчаса иду.\nШтирлиц и Мюллер играли в прятки. Мюллер "
                                         "спрятался так хорошо, что Штирлиц нашёл его только после войны.")));
    EXPECT_FALSE(LooksLikeTwoJokes(narrow("Мужик приходит в магазин:\n— У вас есть что-нибудь от моли?\n— Есть. "
                                          "Нафталин.\nЧерез час возвращается:\n— Дайте ещё.\n— Что, не помогает?\n— "
                                          "Помогает, но я в моль плохо попадаю.")));
}
