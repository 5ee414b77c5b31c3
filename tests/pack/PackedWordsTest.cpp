#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <utility>

#include "data/formats/LevelFormats.h"
#include "pack/core/Archive.h"
#include "pack/words/Dictionary.h"
#include "pack/words/WordRules.h"
#include "platform/desktop/Folders.h"

// These read the resources as packed, in every language.

namespace lexmoor::pack {
namespace {

const Path kResources = DefaultResourcesFolder();
const Folders kFolders{kResources / "../../content", kResources / "../sources"};

std::string Packed(const std::string& file) {
    const Path path = kResources / file;
    return std::filesystem::exists(path) ? ReadArchive(path, LEXMOOR_ARCHIVE_PASSWORD) : "";
}

WordSet BonusWords(const Language& language) {
    const std::string list = Packed(fmt::format("Data/Bonus/{}_dict.zip", language.Code()));
    WordSet words;
    for (const std::string_view line : Fields(list, "\n")) words.insert(ToText(line));
    return words;
}

/// The answers of each level, by mode, in upper case.
std::map<Mode, std::vector<Words>> AskedWords(const Language& language) {
    std::map<Mode, std::vector<Words>> asked;
    for (const Mode mode : {Mode::Normal, Mode::Bible, Mode::Connect, Mode::Cross, Mode::Puzzle, Mode::Link}) {
        // Only English has these, and their archives serve every language.
        const bool shared = mode == Mode::Puzzle || mode == Mode::Link;
        if (shared && !language.IsEnglish()) continue;
        const std::string text = Packed(LevelsPath(mode, language.type) + ".zip");
        for (const LevelRef& level : ParseLevels(mode, text)) {
            Words& words = asked[mode].emplace_back();
            const auto* puzzle = level->As<WordPuzzle>();
            for (const Text& word : level->puzzleItems) {
                // Analogies show their labels in capitals, and ask only for the other words.
                const bool label = puzzle && puzzle->type == 5 && word == ToUpper(word);
                if (!label) words.push_back(ToUpper(word));
            }
            if (const auto* cross = level->As<Varnel>()) {
                for (const WordPuzzleItem& item : cross->PuzzleItems) words.push_back(item.puzzle);
            }
            if (const auto* link = level->As<WordLink>()) {
                for (const Text& word : link->pair) words.push_back(ToUpper(word));
            }
        }
    }
    return asked;
}

TEST(PackedWords, EveryWordThatALevelAsksForIsABonusWord) {
    for (const Language& language : Languages()) {
        const WordSet bonus = BonusWords(language);
        std::size_t count = 0;
        std::vector<std::string> missing;
        for (const auto& [mode, levels] : AskedWords(language)) {
            for (std::size_t at = 0; at < levels.size(); ++at) {
                for (const Word& word : levels[at]) {
                    ++count;
                    if (!bonus.contains(word))
                        missing.push_back(fmt::format("{} {} {}", ModeName(mode), at + 1, ToUtf8(word)));
                }
            }
        }
        EXPECT_GT(count, 1000U) << language.Code();
        EXPECT_THAT(missing, testing::IsEmpty()) << language.Code();
    }
}

/// The single words of the English name lists, which every rank list holds many of.
WordSet EnglishNames() {
    WordSet names;
    for (const std::string_view kind : {"upper", "proper-names"}) {
        for (const int size : {10, 20, 35, 40, 50, 55, 60}) {
            for (const Word& word : ScowlList(kFolders.sources, kind, size)) names.insert(ToUpper(word));
        }
    }
    return names;
}

TEST(PackedWords, TheEverydayWordsOfTheLanguagesOwnRankListAreBonusWords) {
    constexpr int kSampled = 3000, kStep = 5;
    const WordSet names = EnglishNames();
    for (const Language& language : Languages()) {
        const WordRules rules = WordRules::Load(kFolders, language);
        const WordSet bonus = BonusWords(language);
        // English words come from their own lists, but the English rank list is there to sample.
        const std::string_view rankList = language.Played().IsEnglish() ? "english" : language.rankList;
        const std::string list =
            toolkit::ReadFile(kFolders.sources / fmt::format("common-words/build/resources/{}.txt", rankList));
        const auto lines = Fields(list, "\n");
        Words sample, missing;
        for (int at = 0; at < std::min<int>(kSampled, lines.size()); at += kStep) {
            const Word word = ToUpper(SpeltAsPlayed(ToText(lines[at]), rules.language));
            if (!rules.IsWellFormed(word) || rules.blocked.Holds(word) || names.contains(word)) continue;
            sample.push_back(word);
            if (!bonus.contains(word)) missing.push_back(word);
        }
        ASSERT_GT(sample.size(), 50U) << language.Code();
        // The Hindi and Arabic lists hold many spellings that their dictionaries rightly refuse: words run together,
        // English abbreviations spelt out, a hamza left off.
        const std::size_t tolerance = language.type == LanguageType::HI   ? 25
                                      : language.type == LanguageType::AR ? 10
                                                                          : 5;
        EXPECT_LE(missing.size() * 100, sample.size() * tolerance)
            << language.Code() << " of " << sample.size() << " lacks " << JoinWords(missing, " ");
    }
}

/// The first words of the language's rank list, as the board spells them.
WordSet RankedWords(const Language& language, int count) {
    const std::string list =
        toolkit::ReadFile(kFolders.sources / fmt::format("common-words/build/resources/{}.txt", language.rankList));
    WordSet words;
    for (const std::string_view line : Fields(list, "\n")) {
        if (std::cmp_greater_equal(words.size(), count)) break;
        words.insert(ToUpper(SpeltAsPlayed(ToText(line), language)));
    }
    return words;
}

TEST(PackedWords, TheFormsThatASpellerBuildsFromCommonWordsAreBonusWords) {
    constexpr int kCommonest = 2000;
    constexpr std::size_t kLongestSwipedArabicForm = 7;
    for (const Language& language : Languages()) {
        if (!Dictionary::BuildsForms(language)) continue;
        const WordRules rules = WordRules::Load(kFolders, language);
        const Dictionary dictionary = Dictionary::Load(kFolders.sources, rules);
        const WordSet common = RankedWords(language, kCommonest);
        const WordSet bonus = BonusWords(language);
        std::size_t count = 0;
        Words missing;
        // Arabic runs articles, conjunctions and pronouns on to a word, some forty forms a stem; its longest forms are
        // chains of them that a player hardly swipes, and the cap cuts those first.
        const std::size_t longest = language.type == LanguageType::AR ? kLongestSwipedArabicForm : kLongestWord;
        for (const auto& [stem, forms] : dictionary.forms) {
            // The forms of a particle or pronoun of two letters are mostly clitics run on to it.
            if (!common.contains(stem) || !rules.IsWellFormed(stem)) continue;
            for (const Word& form : forms) {
                if (form.size() > longest) continue;
                ++count;
                if (!bonus.contains(form)) missing.push_back(form);
            }
        }
        EXPECT_GT(count, 5000U) << language.Code();
        // The rank list's words count as common only where the packer trusts them: not an English word or a name.
        // Arabic runs articles, conjunctions and pronouns on to a word, some forty forms a stem, so that the forms of
        // its commonest words and the headwords overrun the list together, and the cap cuts the longest: about 40%.
        const std::size_t tolerance = language.type == LanguageType::AR ? 45 : 1;
        EXPECT_LE(missing.size() * 100, count * tolerance)
            << language.Code() << " of " << count << " lacks " << missing.size() << ", such as "
            << JoinWords({missing.begin(), missing.begin() + std::min<std::size_t>(missing.size(), 30)}, " ");
    }
}

/// Plurals and inflections of everyday words, thirty a language, as a player would swipe them.
const std::map<LanguageType, std::u16string_view> kEverydayForms = {
    {LanguageType::EN,
     u"CATS DOGS HOUSES TREES BOOKS APPLES BIRDS WALKED RUNNING EATING TAKEN GIVEN BIGGER FASTEST "
     u"HAPPIER CHILDREN WOMEN FEET TEETH MICE SINGS PLAYED JUMPS FLOWERS RIVERS COOKED WASHING BOXES "
     u"CITIES LEAVES"},
    {LanguageType::DE,
     u"KATZEN HUNDE BÄUME HÄUSER KINDER BÜCHER BLUMEN VÖGEL ÄPFEL FRAUEN MÄNNER GRÖßER SCHÖNEN KLEINE "
     u"GROßEN ALTEN SPIELT GESPIELT MACHTE GEMACHT GEHST GEGANGEN LAUFEN LIEF TAGE JAHRE STRAßEN FÜßE "
     u"AUGEN HÄNDE"},
    {LanguageType::FR,
     u"CHATS CHIENS MAISONS ARBRES FLEURS LIVRES OISEAUX CHEVAUX JOURNAUX YEUX BELLES GRANDES PETITS "
     u"MANGEONS MANGÉ PARLÉ PARLONS FINIS FINISSONS ALLONS VONT SOMMES ÊTES ONT FAISONS ŒUFS CŒURS "
     u"SŒURS PRISE VENDU"},
    {LanguageType::ES,
     u"GATOS PERROS CASAS FRUTOS FUENTES ALEGRES ÁRBOLES FLORES LIBROS PÁJAROS MUJERES HOMBRES GRANDES "
     u"PEQUEÑOS COMEMOS COMIÓ HABLAMOS HABLÓ VIVIMOS TENGO TIENES QUIERO PUEDES HICIMOS DIJO CANTANDO "
     u"COMIDO LUCES PECES VECES"},
    {LanguageType::IT,
     u"GATTI CANI CASE ALBERI FIORI LIBRI UCCELLI DONNE UOMINI BAMBINI BELLE GRANDI PICCOLI MANGIATO "
     u"MANGIAMO PARLANO PARLATO ANDIAMO SIAMO SONO FACCIAMO DETTO VISTO PRESO AMICI AMICHE MELE STRADE "
     u"GIORNI OCCHI"},
    {LanguageType::NL,
     u"KATTEN HONDEN HUIZEN BOMEN BLOEMEN BOEKEN VOGELS KINDEREN VROUWEN MANNEN GROTE KLEINE MOOIE "
     u"GROTER SPEELT SPEELDE GESPEELD LOOPT LIEP GEGETEN DRINKT GEDRONKEN APPELS STRATEN DAGEN JAREN "
     u"OGEN HANDEN VOETEN WERKT"},
    {LanguageType::DA,
     u"KATTE HUNDE HUSE TRÆER BLOMSTER BØGER FUGLE BØRN KVINDER MÆND STORE SMÅ SMUKKE STØRRE SPISER "
     u"SPISTE SPILLER LEGER LØBER KOMMER KOM GIK GÅET DAGE ÅRENE ØJNE HÆNDER FØDDER BILER HUSET"},
    {LanguageType::PT,
     u"GATOS CÃES CASAS ÁRVORES FLORES LIVROS PÁSSAROS MULHERES HOMENS CRIANÇAS GRANDES PEQUENOS "
     u"BONITAS COMEMOS COMEU FALAMOS FALOU VIVEMOS TENHO TEMOS QUERO PODE FIZEMOS DISSE CANTANDO COMIDO "
     u"LUZES PEIXES VEZES MÃOS"},
    {LanguageType::PL,
     u"KOTY PSY DOMY DRZEWA KWIATY KSIĄŻKI PTAKI KOBIETY DZIECI LUDZIE DUŻE MAŁE PIĘKNE WIĘKSZY JEM "
     u"JESZ JADŁ MÓWI MÓWIŁ ROBIĘ ZROBIŁ IDZIE SZEDŁ KOTA PSA DOMU RĘKI OCZY DNI LATA"},
    {LanguageType::SE,
     u"KATTER HUNDAR HUSET TRÄDEN BLOMMOR BÖCKER FÅGLAR BARNEN KVINNOR MÄN STORA SMÅ VACKRA STÖRRE "
     u"ÄTER ÄPPLEN ÄTIT SPELAR SPELADE SPRINGER KOMMER KOM GICK GÅTT DAGAR ÅREN ÖGON HÄNDER FÖTTER BILAR"},
    {LanguageType::CS,
     u"KOČKY PSI DOMY STROMY KVĚTINY KNIHY PTÁCI ŽENY MUŽI DĚTI VELKÉ MALÉ KRÁSNÉ VĚTŠÍ JÍM JÍŠ JEDL "
     u"MLUVÍ MLUVIL DĚLÁM UDĚLAL JDE ŠEL KOČKU PSA DOMU RUCE OČI LIDÉ ROKY"},
    {LanguageType::HU,
     u"MACSKÁK KUTYÁK HÁZAK FÁK VIRÁGOK KÖNYVEK MADARAK NŐK FÉRFIAK GYEREKEK NAGYOK KICSIK SZÉPEK "
     u"NAGYOBB ESZEM ESZIK EVETT BESZÉL BESZÉLT CSINÁLOK CSINÁLT MEGY MENT HÁZBAN HÁZAT KUTYÁT KEZEK "
     u"SZEMEK NAPOK ÉVEK"},
    {LanguageType::FI,
     u"KISSAT KOIRAT TALOT PUUT KUKAT KIRJAT LINNUT NAISET MIEHET LAPSET ISOT PIENET KAUNIIT SUUREMPI "
     u"SYÖN SYÖT SÖI PUHUU PUHUI TEEN TEKI MENEE MENI TALOSSA KOTONA KÄDET SILMÄT PÄIVÄT VUODET AUTOT"},
    {LanguageType::NO,
     u"KATTER HUNDER HUSENE TRÆR BLOMSTER BØKER FUGLER BARNA KVINNER MENN STORE SMÅ VAKRE STØRRE "
     u"SPISER SPISTE SPILLER LØPER KOMMER KOM GIKK GÅTT DAGER ÅRENE ØYNE HENDER FØTTER BILER BILENE HUSET"},
    {LanguageType::RU,
     u"КОШКИ СОБАКИ ДОМА ДЕРЕВЬЯ ЦВЕТЫ КНИГИ ПТИЦЫ ЖЕНЩИНЫ ДЕТИ ЛЮДИ БОЛЬШИЕ МАЛЕНЬКИЕ КРАСИВЫЕ "
     u"БОЛЬШЕ ЕДЯТ ГОВОРИТ ГОВОРИЛ ДЕЛАЮ СДЕЛАЛ ЧИТАЛ ПИСАЛ КОШКУ СОБАКУ ДОМУ РУКИ ГЛАЗА ДНИ ГОДЫ "
     u"ЧИТАЕТ ПИШЕТ"},
    {LanguageType::HI,
     u"लड़के लड़कियाँ किताबें बातें आँखें घरों बच्चे बच्चों कुत्ते खाता खाती खाया गया आया "
     u"जाता करता करते किया दिया लिया बोला देखा सुना चलो बैठो पढ़ता लिखता रहा रही जाती"},
    {LanguageType::AR,
     u"الكتاب كتب البيوت بيوت الأولاد أولاد المدارس مدارس سيارات السيارات كبيرة صغيرة جميلة يأكل "
     u"تأكل أكلت يكتب كتبت يذهب ذهبت نذهب يلعبون المعلمون المعلمين معلمة الطلاب طلاب رجال نساء "
     u"أطفال"},
};

TEST(PackedWords, ThePluralsAndInflectionsOfEverydayWordsAreBonusWords) {
    for (const Language& language : Languages()) {
        const auto forms = kEverydayForms.find(language.Played().type);
        ASSERT_NE(forms, kEverydayForms.end()) << language.Code();
        const WordRules rules = WordRules::Load(kFolders, language);
        const WordSet bonus = BonusWords(language);
        const std::string table = ToUtf8(forms->second);
        Words sample;
        for (const std::string_view word : Fields(table, " ")) sample.push_back(ToText(word));
        Words missing;
        for (const Word& word : sample) {
            EXPECT_TRUE(rules.IsWellFormed(word)) << language.Code() << " " << ToUtf8(word);
            if (!bonus.contains(word)) missing.push_back(word);
        }
        EXPECT_EQ(sample.size(), 30U) << language.Code();
        // A form that no source of the language has can be missing. The Hindi list lacks many plurals and verb forms
        // (किताबें, पढ़ता) and has no rules to build them; the Arabic list is full before the broken plurals (بيوت), which
        // are headwords of their own, and the forms of rarer words.
        const std::size_t tolerance = language.type == LanguageType::HI || language.type == LanguageType::AR ? 5 : 2;
        EXPECT_LE(missing.size(), tolerance) << language.Code() << " lacks " << JoinWords(missing, " ");
    }
}

/// The word without the marks that print often leaves off: Ё as Е, Œ as OE.
Word Unmarked(Word word) {
    for (char16_t& letter : word) {
        if (letter == u'Ё') letter = u'Е';
    }
    for (std::size_t at = word.find(u'Œ'); at != Word::npos; at = word.find(u'Œ')) word.replace(at, 1, u"OE");
    return word;
}

TEST(PackedWords, WheelsSpellTheirAnswersAsTheMainLevelsDo) {
    for (const Language& language : Languages()) {
        auto asked = AskedWords(language);
        std::map<Word, Word> written;
        for (const Words& level : asked[Mode::Normal]) {
            for (const Word& word : level) written.emplace(Unmarked(word), word);
        }
        std::set<std::string> faults;
        for (const Mode mode : {Mode::Connect, Mode::Cross}) {
            for (const Words& level : asked[mode]) {
                for (const Word& word : level) {
                    const auto main = written.find(Unmarked(word));
                    if (main != written.end() && main->second != word) {
                        faults.insert(fmt::format("{} for {}", ToUtf8(word), ToUtf8(main->second)));
                    }
                }
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << language.Code();
    }
}

/// A wheel asks for what a player would name: a headword, or a form of one that stands alone, and never a noun in an
/// oblique case or a pronoun that cannot be the subject. The headwords show that the rules did not just empty the
/// wheels.
TEST(PackedWords, WheelsAskForHeadwordsNotCaseOrObjectPronounForms) {
    using enum LanguageType;
    struct Case {
        LanguageType language;
        std::string_view never, still;
    };
    const Case cases[] = {
        {PL, "KARĘ KAWĘ RADĘ DAWKĘ NOGĘ PSA OKU SALI NAM NAS TEJ NIM KIM MNIE", "KARA KAWA RADA KOT ONA KTO"},
        {DE, "IHM IHN DEM DEN DES EUCH SICH UNS MIR DIR WEN", "ICH WER TIER ERDE HAUS"},
        {FR, "ARE LUI EUX LEUR SOI MOI", "ELLE NOUS EAU MER ROSE"},
        {IT, "CUI GLI", "NOI LUI ARTE ORO MARE"},
        {PT, "LHE NOS VOS MIM NELA DELA", "ELA ELE ARTE CASA"},
        {ES, "LES NOS", "ELLA ARTE AMOR CASA"},
        {NL, "HEM HEN HUN", "EEND ETEN"},
        {DA, "MIG DIG SIG JER DEM DENS", "JEG HAN ENDE ORD"},
        {SE, "MIG DIG SIG OSS DEM", "HAN ORD"},
        {NO, "MEG DEG SEG OSS DEM DENS", "JEG HAN ORD RETT"},
        {EN, "HIM THEM WHOM", "SHE THEY WHO TEA"},
        {CS, "MNĚ MNE NÁM NÍM TÍM DNE DNU KONI PÁNA NOCI RUCE", "ONA DEN KINO VODA"},
        {RU, "МНЕ НЕМ АДУ УМА ДЕЛ СНОВ", "ОНА ОНИ РЕКА КОРА"},
        {HU, "EZT AZT NEKI NÁLA TŐLE ÉRTE", "ÉLET TELE"},
        {FI, "MINUA SINUN", "AIKA ASIA"},
    };
    for (const Case& row : cases) {
        const Language& language = LanguageOf(row.language);
        auto asked = AskedWords(language);
        WordSet answers;
        for (const Mode mode : {Mode::Connect, Mode::Cross}) {
            for (const Words& level : asked[mode]) answers.insert(level.begin(), level.end());
        }
        std::vector<std::string_view> wrong, lost;
        for (const std::string_view word : Fields(row.never)) {
            if (answers.contains(ToText(word))) wrong.push_back(word);
        }
        for (const std::string_view word : Fields(row.still)) {
            if (!answers.contains(ToText(word))) lost.push_back(word);
        }
        EXPECT_THAT(wrong, testing::IsEmpty()) << language.Code() << ": asked for";
        EXPECT_THAT(lost, testing::IsEmpty()) << language.Code() << ": never asked for";
    }
}

}  // namespace
}  // namespace lexmoor::pack
