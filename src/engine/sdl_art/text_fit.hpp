#pragma once

#include <SDL_ttf.h>

#include <functional>

#include "engine/draw/text_request.hpp"

// Lays a text out in its box: breaks its paragraphs into lines at spaces and between Chinese
// characters, shrinks it one pixel at a time down to the request's smallest size until its
// lines fit the box's width and the lines the box's height holds, and when even that is too
// much keeps the lines that fit, the last ending with an ellipsis. `font_at` gives the face at a
// pixel size (nullptr when it fails to open).
TextFit fitText(const TextRequest& request, const std::function<TTF_Font*(int px)>& font_at);
