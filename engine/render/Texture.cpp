#include "engine/render/Texture.h"

#include <atomic>

namespace engine {
namespace {
// Art may be made on a worker while the main thread makes textures of its own.
std::atomic<std::uint64_t> g_lastSerial = 0;
void (*g_onDestroyed)(std::uint64_t) = nullptr;
}  // namespace

Texture::Texture(std::string name, Bitmap pixels)
    : name_(std::move(name)), pixels_(std::move(pixels)), serial_(++g_lastSerial) {}

Texture::~Texture() {
    if (g_onDestroyed) g_onDestroyed(serial_);
}

void Texture::OnDestroyed(void (*handler)(std::uint64_t)) {
    g_onDestroyed = handler;
}

}  // namespace engine
