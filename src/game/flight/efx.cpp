#include "game/flight/efx.hpp"

#include "engine/loop/engine.hpp"

void Efx::init(const std::string& t_str) {
    sp_efx->animator->play(t_str, false);
    sp_efx->animator->subscribe([this](const std::string& clip) { EventHandler(clip); });
}

void Efx::EventHandler(const std::string&) {
    Engine::get().scene.destroy(node());
}

Node* spawnEfx(const std::string& path, Node* layer, Vec3 pos, const std::string& clip, float rot) {
    if (!layer) return nullptr;
    Node* efx = Engine::get().scene.instantiate(path, *layer, pos, rot);
    if (efx) efx->need<Efx>().init(clip);
    return efx;
}
