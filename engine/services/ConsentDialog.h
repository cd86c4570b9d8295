// The platform's consent dialog: sections (an identifier, an optional title, a text and a
// toggle), privacy-policy links, shown modal on its own canvas above every game canvas until the
// player closes it. On close it keeps one answer per section in the preference store under
// "ConsentDialog.<identifier>": -1 no answer yet, 0 No, 1 Yes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Toggle;

enum class ConsentAnswer { None = -1, No = 0, Yes = 1 };

class ConsentDialog : public std::enable_shared_from_this<ConsentDialog> {
public:
    static constexpr int kSortingOrder = 31000;  // above the game's canvases, below a video

    struct Section {
        std::string identifier;
        std::optional<std::string> title;
        std::string text;
        bool toggleOn = true;
    };

    class Builder {
    public:
        Builder& AddSection(std::string identifier, std::optional<std::string> title,
                            std::string text, bool toggleOn);
        Builder& AddPrivacyPolicyLink(std::string url);
        std::shared_ptr<ConsentDialog> Build();

    private:
        std::vector<Section> sections_;
        std::vector<std::string> links_;
    };

    ~ConsentDialog();

    // Builds the dialog on screen; a second call does nothing.
    void Show();
    // True once the player has closed it and its answers are stored.
    bool closed() const { return closed_; }

    static ConsentAnswer GetAnswer(std::string_view identifier);
    static std::string PreferenceKey(std::string_view identifier);

private:
    ConsentDialog(std::vector<Section> sections, std::vector<std::string> links);
    void Close();

    std::vector<Section> sections_;
    std::vector<std::string> links_;
    std::vector<Ref<Toggle>> toggles_;
    Ref<GameObject> root_;
    bool shown_ = false;
    bool closed_ = false;
};

}  // namespace engine
