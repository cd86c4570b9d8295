// Brings layouts up to date: first the fitters, children before parents (a list's content takes
// its rows' height), then the groups, parents before children.
#pragma once

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Every active canvas.
    static void RebuildAll();
};

}  // namespace engine
