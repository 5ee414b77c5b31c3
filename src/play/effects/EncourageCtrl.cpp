/*
 * Praises a quick run of finds with a fading phrase, a sliding ribbon and a chain of fireworks.
 * The time of each counted word goes to `FindStreak`; when that reports a streak, `Play` asks the
 * letter grid for a place and starts the effects from it. `isPlaying_` spans the ribbon's tween
 * and blocks a second praise meanwhile.
 */
#include "play/effects/EncourageCtrl.h"

#include "data/LanguageService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "panels/LetterGridLayout.h"

namespace lexmoor {
namespace {

constexpr float kPraiseSeconds = 2;
constexpr float kSecondsBetweenFireworks = 0.5f;

constexpr TextView kEnglishPhrases = u"GOOD!|GREAT!|BRAVO!|EXCELLENT!|AMAZING!|UNBELIEVABLE!";
/// By `LanguageType`.
constexpr std::array<TextView, 19> kPhrases{
    kEnglishPhrases,
    u"Hervorragend!|Super!|Großartig!|Spitze!|Prima!|Weiter so!",
    u"Super!|Etonnant!|Excellent!|Bien!|Yeah!|Joli!|Habile!",
    u"ESTUPENDO!|BRAVO!|EXCELENTE!|ASOMBROSO!|BIEN HECHO!|BUEN TRABAJO!",
    u"Molto Bene!|Ben Fatto!|Stupefacente!|Ottimo!|Perfetto!|Eccellente!",
    u"PERFECT!|EXCELLENT!|VERBAZEND!|GROOT!|GOED GEDAAN!|HEEL GOED!",
    u"PERFEKT!|FREMRAGENDE!|FORBANSENDE!|GREAT!|GODT GJORT!|MEGET GODT!",
    u"BOA!|ÓTIMO!|BRAVO!|EXCELENTE!|SURPREENDENTE!|INACREDITÁVEL!",
    u"Imponujący!|Dobry!|Wybitny!|Dobra robota!|Wspaniały!|Niesamowity!",
    u"Imponerande!|Bra!|Utestående!|Bra gjort!|Perfekt!|Fantastiska!",
    u"Impozantní!|Dobrý!|Vynikající!|Výborně!|Perfektní!|Úžasný!",
    u"Hatásos!|Jó!|Kiemelkedő!|Szép munka!|Szuper!|Elképesztő!",
    u"印象的!|良い!|抜群!|よくやった!|パーフェクト!|すごい!",
    u"Vaikuttava!|Hyvä!|Maksamatta!|Hyvin tehty!|Täydellinen!|Hämmästyttävä!",
    u"Imponerende!|God!|Fremragende!|Bra gjort!|Perfekt!|Fantastisk!",
    u"Впечатляющий!|Хороший!|Незаурядный!|Отлично сработано!|Отлично!|Удивительно!",
    kEnglishPhrases,
    u"अच्छा!|महान!|उत्तम!|अति उत्कृष्ट!|गजब का!|अविश्वसनीय!",
    u"جيد|عظيم|ممتاز|أحسنت|رائعة حقا|لا يصدق",
};

}  // namespace

bool FindStreak::Count(double now, bool mayPraise) {
    // With two earlier finds held, the third is measured against the older: finds at 0, 3 and 5
    // seconds praise at 5 if `Limit` is above 5. After the reset, the next praise takes three new
    // finds.
    if (first_ && now - *first_ < Limit && mayPraise) {
        *this = {};
        return true;
    }
    // The window slides by one find even while praise is not allowed, so those finds still count
    // towards a later streak.
    first_ = std::exchange(second_, now);
    return false;
}

void EncourageCtrl::CrossWordCount() {
    if (streak_.Count(engine().Time().now, !isPlaying_)) Play();
}

void EncourageCtrl::Play() {
    isPlaying_ = true;
    const Vec2 place = LetterGridLayout::Instance()->GetEncouragePos();
    ShowPhrase(place);
    // The ribbon must be placed before the fireworks start, as they take their height from it.
    SlideRibbon(place);
    StartRoutine(SetOffFireworks());
}

void EncourageCtrl::ShowPhrase(Vec2 worldPosition) {
    const std::vector<Text> phrases = Split(kPhrases.at(static_cast<size_t>(LanguageService::CurrentLanguage())), u'|');
    // The index comes from the split list because the rows differ in length: French has seven
    // phrases, English six. Setting the colour also undoes the last fade.
    EncourageText->SetText(phrases[rng().IndexIn(phrases)]).SetColor(kWhite);
    EncourageText->node().SetActive(true).SetWorldPosition(worldPosition);
    Animate().FadeTo(*EncourageText, 0, kPraiseSeconds).SetEase(Ease::InExpo).OnComplete([this] {
        EncourageText->node().SetActive(false);
    });
}

void EncourageCtrl::SlideRibbon(Vec2 worldPosition) {
    Ribbon->SetActive(true).SetWorldPosition(worldPosition);
    // `OnKill` rather than `OnComplete`, so a tween cut short still hides the ribbon and lets
    // praise start again.
    Animate().MoveXTo(*Ribbon, Ribbon->Size().x, kPraiseSeconds).SetEase(Ease::Linear).OnKill([this] {
        isPlaying_ = false;
        Ribbon->SetActive(false);
    });
}

Routine EncourageCtrl::SetOffFireworks() {
    for (const auto& firework : Firework) {
        // A firework keeps its own x and takes only the ribbon's height.
        firework->node().SetWorldPosition({firework->node().WorldPosition().x, Ribbon->WorldPosition().y});
        firework->Play();
        AWAIT(Wait::Seconds(kSecondsBetweenFireworks));
    }
}

}  // namespace lexmoor
