/*
 * Gives test scripts commands that operate the interface as a player would and check what it
 * shows. Pointer and keyboard commands push events into Input and then wait a frame, so that the
 * game handles them before the next command runs. Longer commands are chains of DriverStep
 * continuations: a click is a press, a frame, a release and another frame, and typing hangs on the
 * end of a click.
 */
#include "engine/ui/UiDriverCommands.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Strips one outer pair of quotes; inner quotes stay, and a lone quote is returned as it is.
std::string Unquote(const std::string& s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// Reads two numbers separated by white space: "12 30" gives (12, 30), while "12" and "12,30" fail
// at the second number. Text after the second number is ignored.
std::optional<Vec2> ParsePoint(const std::string& args) {
    char* end = nullptr;
    float x = std::strtof(args.c_str(), &end);
    if (end == args.c_str()) return std::nullopt;
    const char* rest = end;
    float y = std::strtof(rest, &end);
    if (end == rest) return std::nullopt;
    return Vec2{x, y};
}

// The centre of the object's rectangle, or of its world picture through the main camera.
std::optional<Vec2> AimPoint(const GameObject& go) {
    // Interface corners are already in screen pixels, so this branch needs no camera.
    if (auto* rt = dynamic_cast<const RectTransform*>(&go.transform()))
        return rt->TransformPoint(Vec3{rt->rect().center()}).xy();
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    // Without a sprite to take the bounds of, the object's position is the aim.
    auto* sprite = go.GetComponent<SpriteRenderer>();
    Vec2 world =
        sprite && sprite->sprite ? sprite->bounds().center() : go.transform().position().xy();
    return camera->WorldToScreenPoint(Vec3{world}).xy();
}

DriverStep Pointer(InputEvent::Type type, const std::string& args, const char* usage) {
    auto at = ParsePoint(args);
    if (!at) return DriverStep::Fail(usage);
    Input::Push(InputEvent::Pointer(type, *at));
    return DriverStep::Frames(1);
}

DriverStep Click(const std::string& args) {
    std::string name = Unquote(args);
    GameObject* target = FindObjectByPath(name);
    if (!target) return DriverStep::Fail("click: no object '" + name + "'");
    // Has to come before AimPoint and Pick, which both depend on where the rectangles are now.
    Canvas::UpdateAll();
    auto at = AimPoint(*target);
    if (!at) return DriverStep::Fail("click " + name + ": a world object needs a main camera");
    if (!target->activeInHierarchy()) Log::Warning("click {}: the object is inactive", name);
    EventSystem* events = EventSystem::current();
    GameObject* hit = events ? events->Pick(*at) : nullptr;
    // Only a warning: the click is still sent to the point, and whatever is on top there receives
    // it. A missing event system is reported as "nothing".
    if (!hit || !hit->transform().IsChildOf(target->transform()))
        Log::Warning("click {}: {} receives the click at ({:.0f}, {:.0f})", name,
                     hit ? fmt::format("'{}' is on top and", PathOf(*hit)) : "nothing", at->x,
                     at->y);
    Input::Push(InputEvent::Pointer(InputEvent::Type::PointerDown, *at));
    // The continuation keeps only the point, so the release is sent even if the press destroyed
    // the target.
    Vec2 point = *at;
    return DriverStep::Frames(1, [point] {
        Input::Push(InputEvent::Pointer(InputEvent::Type::PointerUp, point));
        return DriverStep::Frames(1);
    });
}

// Runs next once the step and everything it chained have run.
DriverStep Then(DriverStep step, std::function<DriverStep()> next) {
    // A failed step is returned unchanged, and next is dropped.
    if (!step.failure.empty()) return step;
    if (!step.then) {
        step.then = std::move(next);
    } else {
        // A step that already has a continuation gets next attached to whatever that continuation
        // returns, and so on down to the last one. After Click, next therefore runs once the
        // release has had its frame, not right after the press. The lambda is mutable because it
        // moves next out, so it can run only once.
        step.then = [inner = std::move(step.then), next = std::move(next)]() mutable {
            return Then(inner(), std::move(next));
        };
    }
    return step;
}

// The field is focused by a click, as a player's finger does, so a covered or hidden field
// takes no text.
DriverStep Type(const std::string& args) {
    auto [name, text] = SplitFirstWord(args);
    GameObject* go = FindObjectByPath(name);
    InputField* field = go ? go->GetComponent<InputField>() : nullptr;
    if (!field) return DriverStep::Fail("type: no input field '" + name + "'");
    // Frames pass before the continuation runs and the field may be destroyed meanwhile, so it is
    // held by a Ref and tested again there.
    Ref<InputField> target(field);
    // A structured binding cannot be captured by its plain name in C++17, hence the copy into
    // name.
    return Then(Click(name), [target, name = name, typed = Unquote(text)] {
        if (!target || !target->isFocused())
            return DriverStep::Fail("type " + name + ": the click did not focus the field");
        Input::Push(InputEvent::Typed(typed));
        // Enter is queued behind the text, so the field has the text when the key arrives.
        Input::Push(InputEvent::Pressed(Key::Enter));
        return DriverStep::Frames(1);
    });
}

// What a text expectation reads: a label, an input field's text, or the first label inside.
std::optional<std::string> ShownText(const GameObject& go) {
    // The order matters: an input field answers with its own value before any label on or below it
    // is considered.
    if (auto* field = go.GetComponent<InputField>()) return field->text();
    if (auto* label = go.GetComponent<Text>()) return label->text;
    if (auto* inside = go.GetComponentInChildren<Text>(true)) return inside->text;
    return std::nullopt;
}

DriverStep ExpectText(const std::string& args) {
    auto [name, want] = SplitFirstWord(args);
    // Quotes let a script expect empty text: "" becomes an empty string.
    want = Unquote(want);
    GameObject* go = FindObjectByPath(name);
    if (!go) return DriverStep::Fail("expect-text: no object '" + name + "'");
    auto seen = ShownText(*go);
    if (!seen) return DriverStep::Fail("expect-text " + name + ": the object shows no text");
    // The comparison is exact, including case and spaces.
    if (*seen == want) return DriverStep::Ok();
    return DriverStep::Fail("expect-text " + name + ": looked for \"" + want + "\"; saw \"" +
                            *seen + "\"");
}

DriverStep Screenshot(const std::string& args) {
    std::string path = Unquote(args);
    if (path.empty()) return DriverStep::Fail("usage: screenshot FILE.png");
    auto* render = Runtime::Current().GetModule<RenderSystem>();
    if (!render) return DriverStep::Fail("screenshot: nothing is being drawn");
    // Shared by both lambdas, since this function has returned by the time they run. It starts as
    // false, so a screenshot that has not reported success by the next step counts as failed.
    auto saved = std::make_shared<bool>(false);
    render->RequestScreenshot(path, [saved](bool ok) { *saved = ok; });
    return DriverStep::Frames(1, [saved, path] {
        return *saved ? DriverStep::Ok() : DriverStep::Fail("screenshot: could not write " + path);
    });
}

}  // namespace

// Has to run before a script uses these commands. Each entry has the command's name, its help line
// and the function that receives the rest of the line as one string.
void RegisterUiDriverCommands() {
    ScriptDriver::RegisterCommand(
        "click", "click NAME    press and release at the centre of the object, through hit-testing",
        Click);
    ScriptDriver::RegisterCommand(
        "down", "down X Y    pointer down at a screen pixel", [](const std::string& a) {
            return Pointer(InputEvent::Type::PointerDown, a, "usage: down X Y");
        });
    ScriptDriver::RegisterCommand(
        "move", "move X Y    pointer moves to a screen pixel", [](const std::string& a) {
            return Pointer(InputEvent::Type::PointerMove, a, "usage: move X Y");
        });
    ScriptDriver::RegisterCommand(
        "up", "up X Y    pointer up at a screen pixel", [](const std::string& a) {
            return Pointer(InputEvent::Type::PointerUp, a, "usage: up X Y");
        });
    ScriptDriver::RegisterCommand(
        "type", "type NAME TEXT    focus an input field, type, press Enter", Type);
    ScriptDriver::RegisterCommand("expect-text", "expect-text NAME TEXT    the shown text, exactly",
                                  ExpectText);
    ScriptDriver::RegisterCommand("screenshot", "screenshot FILE.png    save the next frame",
                                  Screenshot);
}

}  // namespace engine
