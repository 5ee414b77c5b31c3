/*
 * Builds small level content and runs the data managers on it, as the common fixture of the data
 * tests. The constructor puts the content into the resources and starts nothing, so a test can
 * still change archives or preferences. Start then sets a ready configuration, builds the managers
 * and runs one frame; StartAgain does the same for a later run.
 */
#pragma once

#include "data/GameConfig.h"
#include "play/GameEventController.h"
#include "scenes/DataManagers.h"
#include "support/EngineTest.h"

namespace lexmoor {

/// Chapters "C0", "C1"... of equal series "S0", "S1"..., all filled with 112233.
inline std::string ChaptersJson(int chapters, int seriesEach, int levelsEach) {
    std::vector<std::string> objects;
    for (int chapter = 0; chapter < chapters; ++chapter) {
        std::vector<std::string> series;
        for (int i = 0; i < seriesEach; ++i) {
            // Series numbers run on across chapters: with two series each, chapter 1 holds S2 and
            // S3.
            series.push_back(R"({"fill_color":"112233","name":"S)" + std::to_string(chapter * seriesEach + i) +
                             R"(","levels":)" + std::to_string(levelsEach) + "}");
        }
        objects.push_back(R"({"package_name":"C)" + std::to_string(chapter) + R"(","chapters":[)" + Join(series, ",") +
                          "]}");
    }
    return "[" + Join(objects, ",") + "]";
}

/// The data managers on a little content: in English and German, two chapters of two series of two levels.
class DataTest : public EngineTest {
protected:
    DataTest() {
        for (const char* code : {"en", "de"}) SetContent(code, 2, 2, 2);
        resources.SetArchive("Data/word_meanings", "{}");
        // The English list has a blank line, carriage returns and words in both cases, which the
        // reader has to cope with.
        resources.SetArchive("Data/Bonus/en_dict", "cat\r\n\r\nDOG\r\n");
        resources.SetArchive("Data/Bonus/de_dict", "BÄR");
    }

    /// Every level is named after its language.
    void SetContent(const std::string& code, int chapters, int seriesEach, int levelsEach) {
        // The number of lines must match what ChaptersJson describes, 2 x 2 x 2 = 8 for the
        // constructor's content, since a chapter that reaches past the last level is dropped.
        const std::vector<std::string> lines(chapters * seriesEach * levelsEach, "CAT;HEN#" + code);
        resources.SetArchive("Data/Level/" + code + "_level", Join(lines, "\n"));
        resources.SetArchive("Data/Chapter/chapters_" + code, ChaptersJson(chapters, seriesEach, levelsEach));
    }

    void Start() {
        // Set directly, so no GameConfig node has to load it. The coin and combo tests count on
        // these amounts.
        GameConfig::config = {.init_coins = 300,
                              .hint_coins = 100,
                              .fan_coins = 60,
                              .bonus_coins = 5,
                              .star_coins = 2,
                              .chapter_reward_coins = 40,
                              .brilliance_number = {1, 2, 3}};
        GameConfig::Ready = true;
        scene().Instantiate([](Node& node) {
            BuildDataManagers(node);
            node.Add<GameEventController>();
        });
        Step();
    }

    void StartAgain(std::chrono::seconds later = {}) {
        Restart();
        // The clock moves between the two runs, so the new managers wake at the later time.
        clock.Advance(later);
        Start();
    }
};

}  // namespace lexmoor
