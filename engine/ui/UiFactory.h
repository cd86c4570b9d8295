// Builds the common controls in code, wired the usual way: a button with its image and a child
// "Label", a toggle with "Background" and "Checkmark", an input field with "Text" and
// "Placeholder", a scroll view with "Viewport" (masked) and "Content" (a vertical list that grows
// with its rows). Sprites are optional: without them the parts are flat rectangles.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
class Transform;

// A root canvas for the reference resolution, able to receive input.
GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0);
// An empty user-interface object.
RectTransform* CreateRect(const std::string& name, Transform* parent, Vec2 size = {100, 100},
                          Vec2 anchoredPosition = {});
Image* CreateImage(const std::string& name, Transform* parent, SpriteRef sprite = nullptr,
                   Color color = Color::White());
Text* CreateText(const std::string& name, Transform* parent, const std::string& text,
                 float fontSize = 48, TextAnchor alignment = TextAnchor::MiddleCenter);
Button* CreateButton(const std::string& name, Transform* parent, const std::string& label,
                     SpriteRef background = nullptr);
Toggle* CreateToggle(const std::string& name, Transform* parent, const std::string& label,
                     SpriteRef box = nullptr, SpriteRef checkmark = nullptr);
InputField* CreateInputField(const std::string& name, Transform* parent,
                             const std::string& placeholder, SpriteRef background = nullptr);
ScrollRect* CreateScrollView(const std::string& name, Transform* parent,
                             SpriteRef background = nullptr);

}  // namespace engine
