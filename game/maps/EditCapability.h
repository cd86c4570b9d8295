// What the inspector lets the player change on a placed object; a capability is a sum of flags.
#pragma once

namespace Tovrik::MapEditor {

enum class EditCapability {
    None = 0,
    Rotate90 = 1,
    FreeRotate = 2,  // no control reads it yet
    UniformScale = 4,
    StretchX = 8,
    StretchY = 16,
    TintColor = 32
};

constexpr EditCapability operator|(EditCapability a, EditCapability b) {
    return static_cast<EditCapability>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr EditCapability operator&(EditCapability a, EditCapability b) {
    return static_cast<EditCapability>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace Tovrik::MapEditor
