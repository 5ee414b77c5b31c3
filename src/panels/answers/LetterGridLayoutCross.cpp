/*
 * Turns a crossword level into the plan the answer grid lays out, and settles its stars, entrance
 * and hint order. A level of another type gives an empty plan.
 */
#include "panels/answers/LetterGridLayoutCross.h"

#include "data/LanguageService.h"
#include "data/Tools.h"
#include "panels/answers/AnswerPlan.h"
#include "panels/answers/GameLetterGridCell.h"

namespace lexmoor {

AnswerPlan LetterGridLayoutCross::Plan(const WordLevel& level) const {
    const auto* crossword = level.As<Varnel>();
    return crossword ? AnswerPlan::Crossword(*crossword) : AnswerPlan();
}

void LetterGridLayoutCross::PlaceStars(AnswerPlan& plan, const WordLevel& level) const {
    // English works the star word out from the crossword itself; other languages take the level's
    // `specialWord`.
    if (LanguageService::CurrentLanguage() != LanguageType::EN) return plan.InitSpecialWord(level.specialWord);
    if (const auto* crossword = level.As<Varnel>()) plan.DetectiveStarWord(*crossword);
}

void LetterGridLayoutCross::ShowLetterGridWithAnimation() {
    for (const auto& cell : cells()) cell->ViewWillAppear();
}

std::vector<Text> LetterGridLayoutCross::HintOrder() const {
    // The shuffle works on a copy, so the grid's own word order stays as it was.
    std::vector<Text> order = CrossDic().Keys();
    ArrayTool::Shuffle(order);
    return order;
}

}  // namespace lexmoor
