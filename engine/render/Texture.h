// Pixels that the renderer draws from. The image stays in memory so that any backend (window or
// headless) can upload it when it first draws it, and again after it changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class Texture {
public:
    Texture(std::string name, Bitmap pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    const Bitmap& pixels() const { return pixels_; }

    // Draws into the pixels; the backend uploads them again before the next draw.
    template <class F>
    void Edit(F&& draw) {
        draw(pixels_);
        ++version_;
    }

    // Identity and change count, for the backends' upload caches.
    std::uint64_t serial() const { return serial_; }
    std::uint64_t version() const { return version_; }

    // A backend hears of every texture that goes away, so it can free its copy.
    static void OnDestroyed(void (*handler)(std::uint64_t serial));

private:
    std::string name_;
    Bitmap pixels_;
    std::uint64_t serial_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
