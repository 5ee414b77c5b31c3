// In a file of its own because the packer compiles it too, without the rest of the game.

#include "board/layout/CharacterStore.h"
#include "data/LanguageType.h"

namespace lexmoor {

// The views are of string literals, so they stay valid for the whole run. Each entry must be a
// single UTF-16 unit, because a board cell holds one char16_t. No letter stands twice in a string,
// so a uniform pick of an index favours none.
TextView CharacterStore::AlphabetOf(LanguageType language) {
    using enum LanguageType;
    switch (language) {
        case FR: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÇŒÉÈÊËÎÏÔÛ";
        // The usual capital form of ß is the two letters SS, which would not fit one cell, so it
        // stands here as it is.
        case DE: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜÉß";
        case ES: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÑÓÚÜ";
        case PT: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZÃÁÀÂÇÉÊÍÕÓÔÚÜÑ";
        case IT: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÈÉÌÒÙ";
        case NL: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZÏÖÜËÈÉ";
        case DA: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÆØÉ";
        case PL: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZŚĆĘĄŃŁŻÓŹ";
        case SE: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZÅÖÄÉÜ";
        case CS: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZÁŮŽÍÝŘĚÉÚŇČÓŠŤĎÜ";
        case HU: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZŐÉÁÜÓÖÍŰÚ";
        case FI: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖŠ";
        case NO: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZØÅÆÉÔ";
        case RU: return u"ДЕНЬГОЧАСЛИТЙМЯВКЖБЦЗЫУПРШХФЪЮЭЩЁ";
        // The vowel signs and other marks each take a cell, as they do in words.
        case HI:
            // Written as escapes, since a bare combining mark would be drawn joined to the
            // character before it.
            return u"\u0938\u0942\u0930\u091C\u0924\u093E\u091A\u0901\u0926\u092A\u0939\u0932\u0947\u0940\u0927"
                   u"\u0928\u0941\u0937\u0917\u092E\u0902\u092C\u0915\u091F\u094D\u094B\u0948\u0916\u0905\u0921"
                   u"\u092F\u093C\u0935\u093F\u0907\u0918\u0936\u0923\u092D\u0925\u092B\u091B\u0908\u0909\u0906"
                   u"\u0949\u090A\u091D\u094C\u0943\u0913\u0920\u090F\u0922\u0911\u0914\u091E\u090B\u0910";
        case AR:
            // These are the letters themselves and not their joined forms, so one entry serves
            // every position in a word.
            return u"\u0634\u0645\u0633\u0646\u062C\u0629\u0642\u0631\u0648\u0643\u064A\u0644\u0639\u0627\u0621"
                   u"\u0637\u0628\u0632\u062F\u062D\u0636\u0623\u063A\u062B\u0647\u0641\u062E\u0635\u062A\u0630"
                   u"\u0649\u0625\u0626\u0624\u0638\u0622";
        // A language without a case above still gets letters to fill with, never an empty view.
        default: return u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    }
}

}  // namespace lexmoor
