/*
 * Fills both labels afresh each time the component is enabled, from the number of the level's
 * puzzle items and of the words matched so far.
 */
#include "play/ScrollFailInfo.h"

#include "data/GameInfoHolder.h"
#include "engine/ui/Label.h"
#include "matching/MatchedWordHandler.h"

namespace lexmoor {

void ScrollFailInfo::OnEnable() {
    Target->SetText(Format(u"Target：{0} words", GameInfoHolder::Instance()->currentLevel()->puzzleItems.size()));
    Matched->SetText(Format(u"You Searched：{0} words", MatchedWordHandler::matchedLevelWord.size()));
}

}  // namespace lexmoor
