// Packs many small bitmaps into one texture, so that everything drawn from it batches into one
// draw call, and hands out a sprite per bitmap by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

struct SpriteOptions {
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
};

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}

    void Add(std::string spriteName, Bitmap pixels, SpriteOptions options = {});
    // Packs what was added into the texture; sprites are valid from here on.
    void Build();

    // nullptr (with an error logged) for an unknown name.
    SpriteRef Find(const std::string& spriteName) const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    struct Entry {
        std::string name;
        Bitmap pixels;
        SpriteOptions options;
    };

    std::string name_;
    std::vector<Entry> pending_;
    std::shared_ptr<Texture> texture_;
    std::map<std::string, SpriteRef, std::less<>> sprites_;
};

}  // namespace engine
