/*
 * Runs three UI tweens on one object, checks their values part of the way through, then destroys
 * the object while two of them are still active.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

TEST(UiTweens, DriveTheirPropertyAndDieWithTheirComponent) {
    Runtime rt;
    rt.AddModule(std::make_unique<TweenSystem>());
    auto* go = GameObject::CreateWith<RectTransform>("Panel");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* image = go->AddComponent<Image>();
    auto& rect = static_cast<RectTransform&>(go->transform());
    UiTweens::Fade(*group, 0, 0.5f).SetEase(Ease::Linear);
    UiTweens::Fill(*image, 0, 1).SetEase(Ease::Linear);
    UiTweens::AnchorPosX(rect, 100, 0.5f).SetEase(Ease::Linear);
    // Fifteen frames are 0.25 s: half of the fade from 1 to 0 and of the move to 100, but a
    // quarter of the one-second fill, so 0.5, 50 and 0.75.
    for (int i = 0; i < 15; ++i) rt.Frame(1.0 / 60.0);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    EXPECT_NEAR(image->fillAmount, 0.75f, 0.02f);
    EXPECT_NEAR(rect.anchoredPosition().x, 50, 2);
    EXPECT_EQ(Tween::KillTarget(*image), 1);
    DestroyImmediate(go);  // the remaining tweens end silently with their targets
    // Another 0.5 s runs past the 0.25 s the two tweens had left, so one that outlived its target
    // would be stepped here.
    for (int i = 0; i < 30; ++i) rt.Frame(1.0 / 60.0);
}
