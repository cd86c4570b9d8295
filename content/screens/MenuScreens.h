// The menus' screens: the settings panel and its reset confirmation, the pause menu, the map
// list with its entries and the unlock dialog. The templates are built once for the run: the
// pause menu places settings panels from its template long after the scene was built.
#pragma once

#include "engine/scene/Template.h"

namespace engine {
class Transform;
}

class MapSelectionPanel;

namespace content {

class MenuTemplates {
public:
    static const MenuTemplates& Get();

    const engine::Template& mapItem() const { return mapItem_; }
    const engine::Template& resetProgressPanel() const { return resetProgressPanel_; }
    // Filling its parent; placed active.
    const engine::Template& settingsPanel() const { return settingsPanel_; }
    const engine::Template& pausePanel() const { return pausePanel_; }

private:
    MenuTemplates();

    engine::Template mapItem_;
    engine::Template resetProgressPanel_;
    engine::Template settingsPanel_;
    engine::Template pausePanel_;
};

namespace screens {
void BuildMapItem(engine::GameObject& root);
void BuildResetProgressPanel(engine::GameObject& root);
void BuildSettingsPanel(engine::GameObject& root, const engine::Template& resetProgressPanel);
void BuildPausePanel(engine::GameObject& root, const engine::Template& settingsPanel);
// The map list filling the canvas, with its unlock dialog above it: both hidden at start.
MapSelectionPanel& BuildMapSelectionPanel(engine::Transform& canvas);
}  // namespace screens

}  // namespace content
