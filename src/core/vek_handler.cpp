/*
 * Keeps the static `Instance` on the first handler to register: a later one only logs a warning,
 * and destroying the holder empties it again.
 */
#include "core/vek_handler.h"

namespace taldris {

Vek_Handler::Vek_Handler(Scene& scene, Settings buildSettings)
    : SceneObject(scene, "Vek_Handler"), settings(std::move(buildSettings)), cipher(settings.secretKey, settings.IV) {}

Vek_Handler::~Vek_Handler() {
    if (Instance == this) Instance = nullptr;
}

void Vek_Handler::registerInstance() {
    if (!Instance) Instance = this;
    if (Instance != this) services().log.write("Warning: multiple " + name() + " in scene!");
}

}  // namespace taldris
