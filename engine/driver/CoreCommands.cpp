/*
 * Registers the built-in commands of the script driver. Each handler gets the text after the
 * command's name and answers with a DriverStep: success, a failure with its message, or an amount
 * of frames or real time to run before the script goes on. The handlers keep no state between
 * calls; they act on the current Runtime, the preferences and the log. Commands that change a
 * preference save at once, and the expect commands only read and report what they saw.
 */
#include "engine/driver/CoreCommands.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/driver/SceneDump.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/platform/Files.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

std::string Unquote(const std::string& s) {
    // Strips one outer pair and leaves inner quotes and backslashes as they are. The size check
    // keeps a lone quote from counting as both ends.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

bool ParseInt(const std::string& s, int& out) {
    // The whole text must be the number: "12x", "+5" and an empty string fail, and so does a value
    // outside int.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // strtod reports no conversion by leaving `end` at the start, which equals the end for an
    // empty string, hence the separate check.
    return !s.empty() && end == s.c_str() + s.size();
}

// Returns nullptr when no component has that class name. The pointer is borrowed from the game
// object that holds the component, so use it at once and do not keep it.
Component* FindComponentByClass(const std::string& className) {
    Component* found = nullptr;
    Runtime::Current().ForEachObject(false, [&](GameObject& go) {
        for (const auto& c : go.components()) {
            if (className == c->ClassName()) {
                found = c.get();
                return true;
            }
        }
        return false;
    });
    return found;
}

DriverStep Invoke(const std::string& args) {
    auto [name, action] = SplitFirstWord(args);
    if (name.empty() || action.empty()) return DriverStep::Fail("usage: invoke NAME ACTION");
    // Order decides who runs the action: the components of the object at that path come first, in
    // their own order, then the one found by class name. The first whose InvokeAction returns true
    // ends the command.
    std::vector<Component*> candidates;
    if (GameObject* go = FindObjectByPath(name)) {
        for (const auto& c : go->components()) candidates.push_back(c.get());
    }
    if (Component* byClass = FindComponentByClass(name)) candidates.push_back(byClass);
    if (candidates.empty())
        return DriverStep::Fail("invoke: no object or component '" + name + "'");
    // Gathers what the refused candidates do offer, as Class.action, so that the failure message
    // can list it.
    std::string known;
    for (Component* c : candidates) {
        if (c->InvokeAction(action)) return DriverStep::Ok();
        for (const auto& a : c->ActionNames()) known += fmt::format(" {}.{}", c->ClassName(), a);
    }
    return DriverStep::Fail("invoke: '" + name + "' has no action '" + action +
                            "'; it has:" + (known.empty() ? " none" : known));
}

// The value's spelling chooses the stored type, narrowest first: 12 is an int, 1.5 a float, and
// "12" in quotes a string, since the quotes make both parses fail. 3000000000 does not fit an int
// and becomes a float. A key with no value stores an empty string.
DriverStep SetPref(const std::string& args) {
    auto [key, raw] = SplitFirstWord(args);
    if (key.empty()) return DriverStep::Fail("usage: set-pref KEY VALUE");
    int i;
    double d;
    if (ParseInt(raw, i)) {
        Prefs::SetInt(key, i);
    } else if (ParseDouble(raw, d)) {
        Prefs::SetFloat(key, static_cast<float>(d));
    } else {
        Prefs::SetString(key, Unquote(raw));
    }
    Prefs::Save();
    return DriverStep::Ok();
}

// Serves both log commands: the first line containing the text settles it, as success when
// `present` is true and as failure otherwise. An empty text is found in every line.
DriverStep ExpectLog(const std::string& text, bool present) {
    const auto history = Log::HistorySinceMark();
    for (const auto& line : history) {
        if (line.find(text) == std::string::npos) continue;
        if (present) return DriverStep::Ok();
        return DriverStep::Fail("expect-no-log: looked for no line containing \"" + text +
                                "\"; saw: " + line);
    }
    if (!present) return DriverStep::Ok();
    std::string seen;
    // Shows at most the last eight lines: with 20 it starts at 12. The size is unsigned, so the
    // comparison must come before the subtraction or a short history would wrap to a huge index.
    for (std::size_t i = history.size() > 8 ? history.size() - 8 : 0; i < history.size(); ++i)
        seen += "\n    " + history[i];
    return DriverStep::Fail("expect-log: looked for a line containing \"" + text +
                            "\"; last lines seen:" + (seen.empty() ? " none" : seen));
}

}  // namespace

void RegisterCoreDriverCommands(std::string scriptFolder) {
    ScriptDriver::RegisterCommand("wait", "wait SECONDS    run frames for this many real seconds",
                                  [](const std::string& a) {
                                      double s;
                                      if (!ParseDouble(a, s) || s < 0)
                                          return DriverStep::Fail("usage: wait SECONDS");
                                      // The handler does not wait itself; it returns at once and
                                      // hands the time over in the step.
                                      DriverStep step;
                                      step.realSeconds = s;
                                      return step;
                                  });
    ScriptDriver::RegisterCommand("frames", "frames N    run N frames", [](const std::string& a) {
        int n;
        // Zero is accepted; negative counts and fractions such as 2.5 are refused.
        if (!ParseInt(a, n) || n < 0) return DriverStep::Fail("usage: frames N");
        return DriverStep::Frames(n);
    });
    ScriptDriver::RegisterCommand(
        "load-scene", "load-scene NAME    load a scene; the script goes on after its first frame",
        [](const std::string& a) {
            // Checked before loading, so that a misspelled name fails at this command, with the
            // known scenes listed.
            if (!Runtime::Current().scenes().Has(a))
                return DriverStep::Fail(
                    fmt::format("load-scene: unknown scene '{}'; the scenes are: {}", a,
                                fmt::join(Runtime::Current().scenes().Names(), ", ")));
            Runtime::Current().scenes().LoadScene(a);
            // One frame for the load at its end, one for the new scene's start steps.
            return DriverStep::Frames(2);
        });
    ScriptDriver::RegisterCommand(
        "invoke", "invoke NAME ACTION    run an action a component publishes", Invoke);
    ScriptDriver::RegisterCommand(
        "set-pref", "set-pref KEY VALUE    store an int, a float or a (quoted) string", SetPref);
    // The handler outlives this function, so it captures its own copy of the folder.
    ScriptDriver::RegisterCommand("set-pref-file",
                                  "set-pref-file KEY FILE    store a whole file as a string",
                                  [scriptFolder](const std::string& a) {
                                      auto [key, file] = SplitFirstWord(a);
                                      std::string path = file;
                                      // A relative file is looked up from the script's folder and
                                      // a path starting with '/' is used as it stands. An empty
                                      // name stays empty instead of turning into the folder
                                      // itself.
                                      if (!path.empty() && path.front() != '/')
                                          path = PathJoin(scriptFolder, file);
                                      auto text = ReadAllText(path);
                                      if (!text.Ok())
                                          return DriverStep::Fail("set-pref-file: " + text.error);
                                      // Stored as read, with none of set-pref's number parsing or
                                      // unquoting: a file holding 12 gives a string.
                                      Prefs::SetString(key, text.value);
                                      Prefs::Save();
                                      return DriverStep::Ok();
                                  });
    ScriptDriver::RegisterCommand("delete-pref", "delete-pref KEY", [](const std::string& a) {
        // The whole argument is the key here, spaces included, whereas set-pref ends the key at
        // the first word.
        Prefs::DeleteKey(a);
        Prefs::Save();
        return DriverStep::Ok();
    });
    ScriptDriver::RegisterCommand(
        "mark", "mark    later log expectations look only at the lines after this one",
        [](const std::string&) {
            Log::MarkHistory();
            return DriverStep::Ok();
        });
    ScriptDriver::RegisterCommand(
        "expect-log",
        "expect-log TEXT    a log line since the last mark (or the start) contains TEXT",
        [](const std::string& a) { return ExpectLog(a, true); });
    ScriptDriver::RegisterCommand(
        "expect-no-log",
        "expect-no-log TEXT    no log line since the last mark (or the start) contains TEXT",
        [](const std::string& a) { return ExpectLog(a, false); });
    ScriptDriver::RegisterCommand("expect-pref", "expect-pref KEY VALUE", [](const std::string& a) {
        auto [key, want] = SplitFirstWord(a);
        // Unquoted as in set-pref, so a string can be written the same way in both commands. The
        // comparison is on text for every stored type.
        want = Unquote(want);
        // A key that is not there reads as <missing>, so expecting that text checks for absence.
        std::string seen = Prefs::Store().ValueText(key).value_or("<missing>");
        if (seen == want) return DriverStep::Ok();
        return DriverStep::Fail("expect-pref " + key + ": looked for \"" + want + "\"; saw \"" +
                                seen + "\"");
    });
    ScriptDriver::RegisterCommand("expect-scene", "expect-scene NAME", [](const std::string& a) {
        const std::string& active = Runtime::Current().scenes().activeName();
        if (active == a) return DriverStep::Ok();
        return DriverStep::Fail("expect-scene: looked for \"" + a + "\"; saw \"" + active + "\"");
    });
    ScriptDriver::RegisterCommand(
        "expect-active", "expect-active NAME true|false", [](const std::string& a) {
            auto [name, want] = SplitFirstWord(a);
            if (want != "true" && want != "false")
                return DriverStep::Fail("usage: expect-active NAME true|false");
            GameObject* go = FindObjectByPath(name);
            // An object that is not found counts as inactive: expecting false then succeeds, and
            // "no object" shows up only when true was wanted.
            bool active = go && go->activeInHierarchy();
            if (active == (want == "true")) return DriverStep::Ok();
            return DriverStep::Fail("expect-active " + name + ": looked for " + want + "; saw " +
                                    (go ? (active ? "true" : "false") : "no object"));
        });
    ScriptDriver::RegisterCommand(
        "dump", "dump FILE    write the scene tree as JSON", [](const std::string& a) {
            // The file name is used as given, not joined to the script folder as in set-pref-file.
            auto written = WriteAllTextAtomic(a, DumpScenes().dump(2) + "\n");
            if (!written.Ok()) return DriverStep::Fail("dump: " + written.error);
            return DriverStep::Ok();
        });
    ScriptDriver::RegisterCommand("echo", "echo TEXT", [](const std::string& a) {
        std::printf("%s\n", a.c_str());
        // Stdout may be buffered in full when it goes to a pipe or a file; flushing makes the line
        // appear while the script is still running.
        std::fflush(stdout);
        return DriverStep::Ok();
    });
}

}  // namespace engine
