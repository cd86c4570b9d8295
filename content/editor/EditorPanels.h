// The editor's screens on its canvas: the top bar, the sliding palette, the inspector with its
// colour grid, the save popup, the saved-map list and the log overlay, each wired into the
// editor's manager; and the templates of a palette item and a list row.
#pragma once

namespace engine {
class RectTransform;
class Template;
class Transform;
}  // namespace engine

namespace Tovrik::MapEditor {
class MapEditorManager;
}

namespace content::editor {

const engine::Template& PaletteItemTemplate();
const engine::Template& MapLoadItemTemplate();

// Returns the bar, which stands over the top of the map.
engine::RectTransform& BuildTopBar(engine::Transform& canvas,
                                   Tovrik::MapEditor::MapEditorManager& editor);
void BuildPalette(engine::Transform& canvas, Tovrik::MapEditor::MapEditorManager& editor);
void BuildInspector(engine::Transform& canvas, Tovrik::MapEditor::MapEditorManager& editor);
void BuildSavePopup(engine::Transform& canvas, Tovrik::MapEditor::MapEditorManager& editor);
void BuildSavedMapList(engine::Transform& canvas, Tovrik::MapEditor::MapEditorManager& editor);
// Under the top bar, beside the palette and above the saved-map list, over the band above the
// race's board where nothing can be placed.
void BuildRefusalLine(engine::Transform& canvas, Tovrik::MapEditor::MapEditorManager& editor);
// On a canvas of its own below the editor's: it never covers a button nor takes a touch. Its
// toggle sits in the top bar.
void BuildLogOverlay(engine::Transform& topBar);

}  // namespace content::editor
