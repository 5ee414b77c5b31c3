#include "data/GameData.h"
#include "services/FlurryManager.h"
#include "services/GUIStatisticalData.h"
#include "services/Milestones.h"
#include "services/StandInTest.h"

namespace lexmoor {
namespace {

using testing::HasSubstr;
using testing::Not;

// A row holds the smallest counts that suffice, so one fewer of either gives a verdict. For level
// 30, 2 ads and 13 levels pass, 1 and 13 give "adsnotenough", and 2 and 12 give "levelsnotenough".
TEST(Milestones, NeedMoreThanTheirCountOfAdsAndOfLevels) {
    const struct {
        int level;
        int leastAds;
        int leastLevels;
    } milestones[] = {{15, 1, 13},   {30, 2, 13},    {60, 4, 27},   {150, 12, 81},
                      {250, 13, 90}, {500, 25, 225}, {750, 25, 225}};
    // Counts the rows from zero. The four verdicts of a row must carry the same index, so it goes
    // up in the last of them, after its value was used.
    int index = 0;
    for (const auto& [level, ads, levels] : milestones) {
        SCOPED_TRACE(level);
        EXPECT_EQ(JudgeMilestone(level, ads, levels), (MilestoneVerdict{index, ""}));
        EXPECT_EQ(JudgeMilestone(level, ads - 1, levels), (MilestoneVerdict{index, "adsnotenough"}));
        EXPECT_EQ(JudgeMilestone(level, ads, levels - 1), (MilestoneVerdict{index, "levelsnotenough"}));
        EXPECT_EQ(JudgeMilestone(level, ads - 1, levels - 1), (MilestoneVerdict{index++, "bothnotenough"}));
        // The level after a milestone is none itself, so there is no verdict whatever the counts.
        EXPECT_FALSE(JudgeMilestone(level + 1, ads, levels));
    }
}

class Reports : public StandInTest {
public:
    /// Since the last call, each as "service event key=value".
    std::string Take() {
        // The exchange leaves an empty journal behind, which keeps one report from showing up in
        // the next call's text.
        std::vector<std::string> lines;
        for (const auto& [service, name, parameters] : std::exchange(journal.analytics, {})) {
            lines.push_back(service + " " + name);
            for (const auto& [key, value] : parameters) lines.back() += " " + key + "=" + value;
        }
        return Join(lines, "; ");
    }
    static void StandAt(int level) { prefs().SetInt(GameData::lastPlayingLevelOrderKey(), level); }
};

TEST_F(Reports, GoToBothServicesOnceTheSecondIsReady) {
    using F = FlurryManager;
    F::FullAdsShow();
    EXPECT_EQ(Take(), "primary FullAdsShow");
    // Until this call a report goes to the primary service alone; afterwards it goes to both, at
    // times under another key, such as state and type.
    F::CheckSecondaryService();

    // The cases run in order and share the preferences, so a level or mode set in one still holds
    // in those after it. Daily mode is silent at unlock level 14 and reported at 15. Level 94 is
    // reported under group0, 95 under group1 and 190 under group2.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { F::FullAdsIsReady(false); }, "primary FullAdsIsReady state=no; secondary FullAdsIsReady type=no"},
        {[] { F::FullAdsIsReadyAfterFirstShow(true); }, ""},
        {[] { F::VideoSrcReport(2); }, "primary VideoSrc src=videoicon; secondary VideoSrc type=videoicon"},
        {[] { F::VideoSrcReport(7); }, "primary VideoSrc src=; secondary VideoSrc type="},
        {[] { StandAt(94), F::VideoAdsByLevel(); },
         "primary VideoAdsByLevel group0=94; secondary VideoAdsByLevel group0=94"},
        {[] { StandAt(95), F::ReportLevelPassed(); },
         "primary LevelPassed_en group1=95; secondary LevelPassed_en group1=95"},
        {[] { F::ReportConnectLevelPassed(), F::DailyChallengePlayReport(), F::DailyChallengeDoneReport(); }, ""},
        {[] { GameData::SetUnlockLevel(14), F::DailyModeReport(true); }, ""},
        {[] { GameData::SetUnlockLevel(15), F::DailyModeReport(true); },
         "primary TapWhich type=daily; secondary TapWhich type=daily"},
        {[] { GameData::SetCurrentMode(Mode::Connect), StandAt(190), F::ReportConnectLevelPassed(); },
         "primary ConnectPassed_en group2=190; secondary ConnectPassed_en group2=190"},
        {[] { GameData::SetCurrentMode(Mode::Daily), F::DailyChallengeDoneReport(); },
         "primary DailyChallengeDone; secondary DailyChallengeDone"},
    };
    for (const auto& [report, expected] : cases) {
        report();
        EXPECT_EQ(Take(), expected);
    }
}

TEST_F(Reports, TheLaunchIsReportedAfterASecondWithTheDaysSinceTheFirst) {
    scene().AddChild("First").Add<GUIStatisticalData>();
    // A day and a half, which must come out as days=1, so part of a day does not count.
    clock.Advance(std::chrono::hours(36));
    Restart();
    scene().AddChild("Second").Add<GUIStatisticalData>();
    prefs().SetFloat(GameData::playerCointKey, 300);
    FlurryManager::Instance();

    Wait(0.9f);
    EXPECT_EQ(Take(), "");
    Wait(3);
    EXPECT_EQ(Take(), "primary HintTimes times=0; primary Levels level=1; primary Days days=1; primary Coins coin=300");
}

TEST_F(Reports, AMilestoneIsAttributedOnceAndItsTokenIsKeptOutOfFiles) {
    // Sets both counts anew on each call, because a report resets them.
    const auto complete = [&](int ads, int levels) {
        StandAt(30);
        GameData::SetCompleteAdDisplayCount(ads);
        GameData::SetCompleteLevelCount(levels);
        FlurryManager::AdjustReport();
        return Take();
    };
    EXPECT_EQ(complete(2, 12),
              "primary AdjustStatus levelcomplete30=no; primary MaybeCheat levelcomplete30=levelsnotenough");
    // Even a failed milestone uses up the counts.
    EXPECT_EQ(GameData::CompleteAdDisplayCount() + GameData::CompleteLevelCount(), 0);
    EXPECT_EQ(complete(2, 13), "primary AdjustStatus levelcomplete30=yes; attribution t2r8wd");
    // The second success still reports its status but brings no second attribution.
    EXPECT_EQ(complete(2, 13), "primary AdjustStatus levelcomplete30=yes");
    EXPECT_THAT(log.Lines(), Not(testing::Contains(HasSubstr("t2r8wd"))));
    EXPECT_THAT(folder.Read("analytics.log"), testing::AllOf(HasSubstr("attribution"), Not(HasSubstr("t2r8wd"))));

    // With this preference set nothing is reported, and the level count stays at 13 instead of
    // being reset.
    prefs().SetInt("DontShowADEveryAgain", 1);
    EXPECT_EQ(complete(2, 13), "");
    EXPECT_EQ(GameData::CompleteLevelCount(), 13);
}

TEST_F(Reports, TheFileKeepsTheNewestWithinItsLimit) {
    {
        // Declared before the file, so it is destroyed after it. Both are gone before the log is
        // read.
        ServiceThread thread(ServiceThread::Pace::Free);
        AnalyticsFile file(folder / "bounded.log", clock, thread, nullptr);
        // More than 600,000 characters in total, while the last event must still be found in the
        // current file.
        for (int i = 0; i < 600; ++i) file.LogPrimary(Format("Event{0}", i), {{"filler", std::string(1000, 'x')}});
    }
    EXPECT_THAT(folder.Read("bounded.log"),
                HasSubstr(R"("time":"2026-03-14T09:00:00","service":"primary","name":"Event599")"));
    for (const char* name : {"bounded.log", "bounded.log.old"})
        EXPECT_LE(folder.Read(name).size(), AnalyticsFile::kMostBytes);
}

}  // namespace
}  // namespace lexmoor
