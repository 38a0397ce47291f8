#include "game/flight/sp_yunshi_point.hpp"

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/flight/ui_game.hpp"

void SpYunshiPoint::init(float time) {
    img_line->setShown(false);
    img_ts->setShown(false);
    img_ok->setShown(false);
    point_time = 0;
    point_state = STATE_WAIT;
    out_time = time;
}

void SpYunshiPoint::dealShow() {
    Tweens& tweens = Engine::get().tweens;
    for (Node* blink : {img_line, img_ts}) {
        blink->setShown(true);
        tweens.fadeImage(*blink, 0.2f, 0.2f).yoyoForever();
    }
    point_time = 0;
    point_state = STATE_WARN;
    UI_Game* game = UI_Game::share();
    if (App::is_sound == 1 && game && game->as_alert_big) game->as_alert_big->play();
}

void SpYunshiPoint::actOver() {
    img_ok->setShown(false);
}

// The states fall through, so a marker whose wait ends this step starts counting its
// warning in the same step.
void SpYunshiPoint::fixedTick() {
    Engine& eng = Engine::get();
    float dt = eng.time.fixed_delta;
    if (point_state == STATE_WAIT) {
        out_time -= dt;
        if (out_time <= 0) {
            out_time = 0;
            dealShow();
        }
    }
    if (point_state == STATE_WARN) {
        point_time += dt;
        if (point_time >= WARN_SECONDS) {
            eng.tweens.kill(*img_line);
            eng.tweens.kill(*img_ts);
            img_line->image->color = {1, 1, 1, 100.f / 255.f};
            img_ts->image->color = {1, 1, 1, 1};
            point_time = 0;
            point_state = STATE_LOCKED;
            img_ok->setShown(true);
            NodeHandle self = node().handle();
            eng.tweens.scale(*img_ok, {0.01f, 0.01f, 1}, 0.15f).onComplete([self] {
                if (Node* n = self.get()) n->need<SpYunshiPoint>().actOver();
            });
        }
    }
    if (point_state == STATE_LOCKED) {
        point_time += dt;
        if (point_time >= LOCK_SECONDS) {
            point_time = 0;
            point_state = STATE_LAUNCHED;
            if (UI_Game* game = UI_Game::share()) game->addYunShi(node().pos.x, LAUNCH_HEIGHT);
            eng.scene.destroy(node());
        }
    }
}
