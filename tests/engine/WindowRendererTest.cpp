/*
 * Checks the renderer choice against a table: without a hint the presence of a device decides,
 * "software" wins even over a device, and other named drivers are left to the hint.
 */
#include <gtest/gtest.h>

#include "engine/render/sdl/WindowRenderer.h"

using namespace engine;

TEST(WindowRendererTest, SoftwareOnlyWithoutADeviceUnlessTheHintSays) {
    struct Case {
        const char* hint;
        bool device;
        WindowRenderer want;
    };
    const Case cases[] = {
        {nullptr, true, WindowRenderer::Accelerated},
        {nullptr, false, WindowRenderer::Software},
        {"", false, WindowRenderer::Software},
        {"software", true, WindowRenderer::Software},
        {"opengl", false, WindowRenderer::AsHinted},
        {"opengles2", true, WindowRenderer::AsHinted},
    };
    // An unset hint is a null pointer, which must not be streamed as text.
    for (const Case& c : cases)
        EXPECT_EQ(ChooseWindowRenderer(c.hint, c.device), c.want)
            << (c.hint ? c.hint : "(unset)") << ", device " << c.device;
}
