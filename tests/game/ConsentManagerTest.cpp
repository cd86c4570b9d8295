/*
 * Stores preferences, creates a ConsentManager, answers its dialog where one comes, and checks the
 * event, the stored keys, the log and what AdMediation holds. The manager decides in its creation
 * step, so the preferences and the force flag have to be in place before that. Listening starts
 * after creation, hence raised holds just the completions that come later. One table covers
 * whether the dialog appears, a second the four pairs of answers; the plain tests cover reopening,
 * reset and a second copy.
 */
#include "game/services/ConsentManager.h"

#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/scene/Runtime.h"
#include "engine/services/AdMediation.h"
#include "tests/game/ServicesFixture.h"

using engine::Prefs;
using engine::ads::AdMediation;

namespace {

class ConsentManagerTest : public testing_support::ServicesFixture {
protected:
    // Listens from right after the consent manager's creation, as a later subscriber would.
    void Listen() {
        consent().OnConsentCompleted.Connect([this](bool adsYes) { raised.push_back(adsYes); });
    }
    std::vector<bool> raised;
};

// A value of -1 leaves the key out, which is not the same as storing 0: a stored No for ads lets
// the dialog stay away, while a missing ads answer brings it up.
struct DecisionCase {
    const char* name;
    int consentShown;  // -1: not stored
    int version;       // -1: not stored
    int adsAnswer;     // -1: none, 0 No, 1 Yes
    bool force;
    bool dialog;
};

class ConsentDecisionTest : public ConsentManagerTest,
                            public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(ConsentDecisionTest, TheDialogIsShownOnlyWhenTheRulesAskForIt) {
    const DecisionCase& c = GetParam();
    if (c.consentShown >= 0) Prefs::SetInt(ConsentManager::CONSENT_SHOWN_KEY, c.consentShown);
    if (c.version >= 0) Prefs::SetInt(ConsentManager::LAST_CONSENT_VERSION_KEY, c.version);
    if (c.adsAnswer >= 0) Prefs::SetInt("ConsentDialog.Ads", c.adsAnswer);
    // Stored in all the cases, so a missing analytics answer can't be what brings the dialog up.
    Prefs::SetInt("ConsentDialog.Analytics", 1);
    // The flag is set while the template is built, so the instance already has it when its
    // creation step decides; set after Instantiate it would come too late.
    const engine::Template made("ConsentManager", [&](engine::GameObject& root) {
        root.AddComponent<ConsentManager>()->forceShowConsentOnStart = c.force;
    });
    engine::Instantiate(made);
    if (!c.dialog) {
        EXPECT_TRUE(consent().IsConsentProcessCompleted()) << "complete inside the creation step";
        EXPECT_TRUE(Traced("[ConsentManager] Consent already given or not required."));
        Frame();
        EXPECT_FALSE(DialogShown());
    } else {
        EXPECT_TRUE(Traced("[ConsentManager] Showing GDPR consent dialog..."));
        Listen();
        Frames(2);
        EXPECT_TRUE(DialogShown());
        EXPECT_FALSE(consent().IsConsentProcessCompleted()) << "the dialog is still up";
        ClickOn("ConsentDialog/CloseButton");
        Frame();
        EXPECT_TRUE(consent().IsConsentProcessCompleted());
        // A missing answer, -1, counts as Yes because -1 != 0: on a first launch the untouched
        // dialog raises true.
        EXPECT_EQ(raised, std::vector<bool>{c.adsAnswer != 0}) << "raised once, with the ads answer";
        EXPECT_EQ(Prefs::GetInt(ConsentManager::CONSENT_SHOWN_KEY), 1);
        EXPECT_EQ(Prefs::GetInt(ConsentManager::LAST_CONSENT_VERSION_KEY), 1);
    }
    EXPECT_TRUE(Traced("[ConsentManager] Consent process completed."));
    // No ad service in this scene: the answers reach nobody.
    EXPECT_TRUE(Expect(engine::LogType::Warning, "AdManager.Instance is null"));
    EXPECT_EQ(AdMediation::Consent(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ConsentDecisionTest,
    ::testing::Values(DecisionCase{"FirstLaunch", -1, -1, -1, false, true},
                      DecisionCase{"AnsweredThisVersion", 1, 1, 1, false, false},
                      DecisionCase{"AnsweredNoThisVersion", 1, 1, 0, false, false},
                      DecisionCase{"OlderVersion", 1, 0, 1, false, true},
                      DecisionCase{"NoAdsAnswer", 1, 1, -1, false, true},
                      DecisionCase{"Forced", 1, 1, 1, true, true}),
    [](const auto& c) { return std::string(c.param.name); });

// doNotSell is the opposite of the ads answer. childDirected depends on analytics alone: "false"
// when analytics is refused, and no value at all when it is allowed.
struct AnswerCase {
    const char* name;
    bool ads, analytics;
    const char* doNotSell;
    std::optional<std::string> childDirected;
};

class ConsentAnswerTest : public ConsentManagerTest,
                          public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConsentAnswerTest, EachPairOfAnswersReachesTheSdkBeforeItStarts) {
    const AnswerCase& c = GetParam();
    MakeServices({.ads = true, .consent = true, .analytics = false});
    Listen();
    Frame();
    // Checked before the dialog is answered: the network must still be waiting then, or it could
    // start without the consent values.
    EXPECT_FALSE(network().started());
    EXPECT_EQ(AdMediation::Consent(), std::nullopt) << "nothing is passed on before the answer";
    AnswerDialog(c.ads, c.analytics);
    // Consent() is an optional, and an empty one never equals a bool, so a false here proves that
    // a No was passed on and not merely that nothing was.
    EXPECT_EQ(AdMediation::Consent(), c.ads);
    EXPECT_EQ(AdMediation::MetaData("do_not_sell"), c.doNotSell);
    EXPECT_EQ(AdMediation::MetaData("is_child_directed"), c.childDirected);
    EXPECT_EQ(raised, std::vector<bool>{c.ads});
    EXPECT_TRUE(Traced(std::string("[ConsentManager] Set GDPR consent: ") +
                       (c.ads ? "True" : "False")));
    EXPECT_TRUE(Traced(std::string("[ConsentManager] Consent dialog completed. Ads consent: ") +
                       (c.ads ? "True" : "False") +
                       ", Analytics consent: " + (c.analytics ? "True" : "False")));
    EXPECT_EQ(Prefs::GetInt("ConsentDialog.Ads"), c.ads ? 1 : 0);
    EXPECT_EQ(Prefs::GetInt("ConsentDialog.Analytics"), c.analytics ? 1 : 0);
    Expect(engine::LogType::Warning, "Chế độ Test đang BẬT.");
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ConsentAnswerTest,
    ::testing::Values(AnswerCase{"BothOff", false, false, "true", "false"},
                      AnswerCase{"AdsOnly", true, false, "false", "false"},
                      AnswerCase{"BothOn", true, true, "false", std::nullopt},
                      AnswerCase{"AnalyticsOnly", false, true, "true", std::nullopt}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ConsentManagerTest, AReopenStartsFromTheStoredAnswersAndRaisesAgain) {
    MakeServices({.ads = true, .consent = true, .analytics = false});
    AnswerDialog(false, true);
    Frame();
    // Connected after the first answer has been given, so raised starts empty and counts the
    // reopened dialogs alone.
    Listen();
    // With both keys gone, finding 1 in them later proves that the reopened dialog wrote them, not
    // the first answer.
    Prefs::DeleteKey(ConsentManager::CONSENT_SHOWN_KEY);
    Prefs::DeleteKey(ConsentManager::LAST_CONSENT_VERSION_KEY);

    consent().ShowConsentDialogFromSettings();
    consent().ShowConsentDialogFromSettings();  // a double tap opens one dialog
    Frames(2);
    ASSERT_TRUE(DialogShown());
    EXPECT_FALSE(engine::FindObjectByPath("ConsentDialog/Toggle_Ads")
                     ->GetComponent<engine::Toggle>()
                     ->isOn())
        << "an earlier No is not turned into Yes";
    ClickOn("ConsentDialog/CloseButton");
    Frame();
    EXPECT_EQ(raised, std::vector<bool>{false}) << "one dialog, one event";
    EXPECT_TRUE(consent().IsConsentProcessCompleted());
    EXPECT_EQ(Prefs::GetInt(ConsentManager::CONSENT_SHOWN_KEY), 1);
    EXPECT_EQ(Prefs::GetInt(ConsentManager::LAST_CONSENT_VERSION_KEY), 1);
    EXPECT_EQ(AdMediation::Consent(), false);

    consent().ShowConsentDialogFromSettings();
    Frames(2);
    AnswerDialog(true, true);
    Frame();
    // The second reopening adds its true after the earlier false. The outer parentheses keep the
    // macro from splitting the braces at the comma.
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_EQ(AdMediation::Consent(), true) << "the new answer reaches the SDK";
    EXPECT_EQ(AdMediation::MetaData("do_not_sell"), "false");
    Expect(engine::LogType::Warning, "Chế độ Test đang BẬT.");
}

TEST_F(ConsentManagerTest, ResetKeepsTheAnswersButTheNextLaunchAsksAgain) {
    StoreAnswers(true, true);
    MakeServices({.ads = false, .consent = true, .analytics = false});
    EXPECT_TRUE(Expect(engine::LogType::Warning, "AdManager.Instance is null"));
    consent().ResetConsent();
    EXPECT_TRUE(Traced("[ConsentManager] Consent reset. Restart the game to see consent dialog again."));
    EXPECT_FALSE(Prefs::HasKey(ConsentManager::CONSENT_SHOWN_KEY));
    EXPECT_FALSE(Prefs::HasKey(ConsentManager::LAST_CONSENT_VERSION_KEY));
    EXPECT_EQ(Prefs::GetInt("ConsentDialog.Ads"), 1);

    // The first manager has to be gone before the next is made, or the new one would take itself
    // for a second copy and remove itself, and no dialog would come.
    engine::DestroyImmediate(&consent().gameObject());  // the next launch
    MakeServices({.ads = false, .consent = true, .analytics = false});
    Frame();
    EXPECT_TRUE(DialogShown());
}

TEST_F(ConsentManagerTest, ASecondCopyRemovesItselfAndTheFirstGoesOn) {
    StoreAnswers(true, true);
    MakeServices({.ads = false, .consent = true, .analytics = false});
    // Kept from before the second creation, so the later comparison shows which of the two
    // survived, beyond there being just one.
    ConsentManager* first = &consent();
    MakeServices({.ads = false, .consent = true, .analytics = false});
    Frame();
    EXPECT_EQ(ConsentManager::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<ConsentManager>().size(), 1u);
    Expect(engine::LogType::Warning, "AdManager.Instance is null");
}

}  // namespace
