#pragma once

#include <nlohmann/json.hpp>

class ArtMeasure;
class Engine;

// The answer of the draw_list request: `items`, what the renderer would draw this frame in draw
// order, each {path, tag, kind, name, rect, alpha, covered} and `clip` for a partial fill.
nlohmann::json drawListAnswer(Engine& eng, ArtMeasure& art);
