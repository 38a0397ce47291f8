#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/draw/clip_effects.hpp"
#include "engine/draw/text_request.hpp"
#include "engine/scene/ui.hpp"

class Node;
class SpriteCatalog;
struct Animator;

enum class DrawKind { Sprite, Text, Fill, Effect };

// Alpha below half a step of an 8-bit channel draws nothing.
inline constexpr float INVISIBLE_ALPHA = 0.5f / 255.f;

// One thing the scene draws, as the renderer and the automation's draw list both see it.
struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    const Node* node = nullptr;  // the node it belongs to; valid until the scene changes
    Affine world;             // the node's frame in the scene (origin at the screen centre, y up)
    Vec2 size;                // Sprite, Fill: the rect the art covers, centred; Text: its box
    float alpha = 1;          // the group alpha reaching the node, with its clip's fade
    float tint = 1;           // pressed buttons darken their art and labels
    std::string_view sprite;  // Sprite, Fill
    const Image* image = nullptr;    // Sprite, Fill; none for art drawn plain (plane 4's body)
    const Text* text = nullptr;      // Text
    const Animator* clip = nullptr;  // Effect
    const ClipLook* look = nullptr;  // Effect: the clip's look, which paints it
    bool under = false;  // Effect: the glow under a plane's body rather than the clip's drawing

    // The colour the art is drawn with: its own, darkened by the tint, its alpha times `alpha`.
    Color color() const;
};

// A colour darkened by `tint`, its alpha times `alpha`.
Color shade(const Color& c, float alpha, float tint);

// Everything the scene draws this frame, in draw order: depth first, and for each shown node
// the glow under a plane's body (with the body when the node has no image of its own), its
// image, its text, then its clip's effect, as `looks` has the clips drawn. Art that would draw
// nothing (faded out, without a sprite in the catalog, an empty fill, an empty text, a clip
// without a drawing) is left out.
void collectDraws(const Node& root, const SpriteCatalog& sprites, const ClipLooks& looks,
                  std::vector<DrawItem>& out);
// What one subtree of the scene draws, as collectDraws over the whole scene gives it (the same
// frames, alphas and tints), in the subtree's own draw order.
void collectDrawsWithin(const Node& subtree, const SpriteCatalog& sprites, const ClipLooks& looks,
                        std::vector<DrawItem>& out);

// Whether a draw is one a caller looks for.
using DrawFilter = std::function<bool(const DrawItem&)>;
// The children of `layer` (the things it holds) with a draw that `accept` accepts, each draw as
// collectDrawsWithin gives it, in the layer's draw order. A thing's walk ends at its first
// accepted draw, so a caller that asks only whether a thing shows does not pay for the rest.
void findThingsDrawn(const Node& layer, const SpriteCatalog& sprites, const ClipLooks& looks,
                     const DrawFilter& accept, std::vector<const Node*>& out);

// An Effect item's frame on a canvas that shows the design screen through `view`.
EffectFrame effectFrame(const DrawItem& item, const View& view);
void paintEffect(EffectCanvas& canvas, const DrawItem& item, const View& view);

// A rect in a node's local frame, y up.
struct LocalQuad {
    float x0, y0, x1, y1;
};
// The rect of `size` centred on the frame's origin.
inline LocalQuad centred(Vec2 size) {
    return {-size.x / 2, -size.y / 2, size.x / 2, size.y / 2};
}
// The output pixels `q` on the frame `m` spans, shown through `view` (upright: its corners'
// bounds).
Rect pixelBounds(const View& view, const Affine& m, const LocalQuad& q);
// The smallest rect holding `box` and the point `p`.
Rect spanning(const Rect& box, Vec2 p);

// Nine slices of a sprite of `texture_px` pixels drawn over `size` with a border of `slice`
// sprite pixels: the corners keep their size (shrunk to fit a small rect), the edges and the
// middle stretch. Column i spans xs[i]..xs[i+1] and shows the sprite from the fraction us[i]
// of its width to us[i+1]; rows run from the top (ys falls, vs grows). No border stretches it
// whole.
struct SliceGrid {
    float xs[4], us[4];
    float ys[4], vs[4];
};
SliceGrid sliceGrid(Vec2 size, int slice, Vec2 texture_px);

// What is rasterised for a text drawn in a box of `box` design units, at `unit` output pixels a
// unit.
TextRequest textRequest(const Text& t, Vec2 box, float unit);

// Where a text's image of w x h pixels lies in its node's frame scaled to those pixels: centred
// on the node, or against the edge of a box `box_px` wide for left and right alignment.
LocalQuad textQuad(const Text& t, float box_px, int w, int h);
