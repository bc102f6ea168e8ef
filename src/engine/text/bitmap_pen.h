/*
 * Wraps a bitmap's pixels in a Cairo surface and context, so that what is drawn through the pen
 * lands in the bitmap without a copy.
 */
#pragma once

#include <cairo.h>

#include "engine/base/color.h"
#include "engine/text/bitmap.h"

// A Cairo context that paints straight into a bitmap. For the engine's own use.
class BitmapPen {
public:
    // The bitmap must outlive the pen, and its pixels must stay where they are.
    explicit BitmapPen(Bitmap& bitmap)
        : surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                      CAIRO_FORMAT_ARGB32, bitmap.size.x, bitmap.size.y,
                                                      bitmap.size.x * 4)),
          context(cairo_create(surface)) {}
    // A copy would release the same Cairo objects twice.
    BitmapPen(const BitmapPen&) = delete;
    BitmapPen& operator=(const BitmapPen&) = delete;
    ~BitmapPen() {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }

    operator cairo_t*() const { return context; }
    void SetColor(Color color) { cairo_set_source_rgba(context, color.r, color.g, color.b, color.a); }

private:
    cairo_surface_t* surface;
    cairo_t* context;
};
