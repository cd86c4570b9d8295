/*
 * Builds the menu templates once, on the first call of Get, and returns that same set afterwards;
 * nested panels receive the template they need as an argument.
 */
#include "content/screens/MenuScreens.h"
#include "engine/ui/RectTransform.h"

namespace content {

using engine::RectTransform;
using engine::RootOf;

const MenuTemplates& MenuTemplates::Get() {
    static const MenuTemplates templates;
    return templates;
}

// settingsPanel_ reads resetProgressPanel_ and pausePanel_ reads settingsPanel_, so the members
// have to stay declared in that order.
MenuTemplates::MenuTemplates()
    : mapItem_("MapItem", RootOf<RectTransform>{}, screens::BuildMapItem),
      resetProgressPanel_("ResetProgressPanel", RootOf<RectTransform>{},
                          screens::BuildResetProgressPanel),
      settingsPanel_("SettingsPanel", RootOf<RectTransform>{},
                     [this](engine::GameObject& root) {
                         screens::BuildSettingsPanel(root, resetProgressPanel_);
                     }),
      pausePanel_("PauseMenuPanel", RootOf<RectTransform>{}, [this](engine::GameObject& root) {
          screens::BuildPausePanel(root, settingsPanel_);
      }) {}

}  // namespace content
