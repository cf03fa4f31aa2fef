/*
 * Turns SVG templates into sprite files in two stages. Planning expands each template, checks its
 * size and makes a job that holds the finished element and a text describing it; nothing is drawn
 * yet. When a job runs, it writes the element out as XML, renders that onto a Cairo surface with
 * librsvg, and saves a PNG beside a small .sprite description. Emoji are replaced by embedded
 * pictures only on the way to the renderer.
 */
#include "content/ArtJobs.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "content/Attribute.h"
#include "content/CalmCopy.h"
#include "platform/assets/TemplateExpander.h"
#include "platform/host/CHandle.h"

namespace velmor {
namespace fs = std::filesystem;
namespace {

using Surface = CHandle<cairo_surface_t, cairo_surface_destroy>;
using Cairo = CHandle<cairo_t, cairo_destroy>;

// Pixels for each unit of width or height: a sprite 100 wide becomes 200 pixels wide unless it
// sets its own resolution.
constexpr float DefaultResolution = 2;
/// In pixels: what every graphics card takes as one texture.
constexpr float LongestSide = 4000;

/// The SVG library paints colour glyphs black, so they go in as pictures.
std::string EmojiAsDataUri(const std::string& glyph) {
    constexpr int side = 136;  // of the font's own bitmaps
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
    const Cairo cairo(cairo_create(surface.get()));
    const CHandle<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(cairo.get()));
    const CHandle<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string("Noto Color Emoji 109px"));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), glyph.c_str(), -1);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    // Centres the visible ink, not the layout box. The ink starts at an offset from the layout's
    // origin, so that offset is taken off again: ink 128 wide at x 4 gives (136 - 128) / 2 - 4 =
    // 0.
    cairo_move_to(cairo.get(), (side - ink.width) / 2 - ink.x, (side - ink.height) / 2 - ink.y);
    pango_cairo_show_layout(cairo.get(), layout.get());

    Bytes png;
    // Cairo hands over the PNG in pieces, so each call appends to what is already there.
    const auto append = [](void* out, const unsigned char* data, unsigned size) {
        static_cast<Bytes*>(out)->insert(static_cast<Bytes*>(out)->end(), data, data + size);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    // The encoded text is allocated by GLib. The temporary handle frees it at the end of the
    // statement, after the string has copied it.
    return std::string("data:image/png;base64,") + CHandle<char, g_free>(g_base64_encode(png.data(), png.size())).get();
}

/// `<emoji x y size>` is centred on its point.
TemplateElement EmojiAsImage(TemplateElement emoji) {
    const float size = Attribute(emoji, "size", 64.0f);
    // An image is placed by its top left corner, so half the size comes off: x 100 with size 40
    // becomes 80.
    for (const char* axis : {"x", "y"}) emoji.Set(axis, fmt::format("{}", Attribute(emoji, axis, 0.0f) - size / 2));
    for (const char* length : {"width", "height"}) emoji.Set(length, fmt::format("{}", size));
    // The exchange takes the glyph out of the element, so it is not also written as text inside
    // the image.
    emoji.Set("href", EmojiAsDataUri(std::exchange(emoji.text, "")));
    emoji.tag = "image";
    return emoji;
}

// Copies the element and everything below it into the XML tree. With drawEmoji off, emoji elements
// stay as they are, which keeps glyph rendering and picture data out of the text made while
// planning.
void AppendXml(pugi::xml_node parent, const TemplateElement& element, bool drawEmoji) {
    if (drawEmoji && element.tag == "emoji") return AppendXml(parent, EmojiAsImage(element), false);
    pugi::xml_node node = parent.append_child(element.tag.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const TemplateElement& child : element.children) AppendXml(node, child, drawEmoji);
}

std::string ToXml(const TemplateElement& svg, bool drawEmoji) {
    pugi::xml_document document;
    AppendXml(document, svg, drawEmoji);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

Surface Rasterise(const TemplateElement& svg, int width, int height) {
    const std::string xml = ToXml(svg, true);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Cairo cairo(cairo_create(surface.get()));
    // The document is fitted to this viewport, which is how units become pixels: a view box 100
    // wide on a surface 200 wide is drawn at twice its size.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const CHandle<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error));
    if (handle) rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error);
    // One check serves both calls: a failed parse leaves no handle and sets the error, and a
    // failed render sets the same one. The handle frees the error.
    if (const CHandle<GError, g_error_free> failure{error}) svg.Fail(failure->message);
    // Pending drawing must reach the memory before the pixels are read directly, as the calm copy
    // does.
    cairo_surface_flush(surface.get());
    return surface;
}

void WritePng(const TemplateElement& svg, cairo_surface_t* surface, const fs::path& file) {
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        svg.Fail("cannot write " + file.string());
}

/// The picture with its calm copy beneath it, in one texture.
void WritePngWithCalmCopy(cairo_surface_t* surface, std::pair<int, int> copySize, const fs::path& file) {
    // The stride is passed along because Cairo may pad its rows beyond the width of the picture.
    const Bitmap picture =
        Bitmap::FromArgb(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                         cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface));
    const Bitmap copy = CalmCopy::Of(picture, copySize.first, copySize.second);
    const Bytes png = CalmCopy::Beneath(picture, copy).EncodePng();
    WriteWholeFile(file, {reinterpret_cast<const char*>(png.data()), png.size()});
}

ContentJob SpriteJob(const std::string& path, TemplateElement svg, const std::vector<TemplateElement>& definitions) {
    const Vec2 size{Attribute(svg, "width", 0.0f), Attribute(svg, "height", 0.0f)};
    const float resolution = Attribute(svg, "resolution", DefaultResolution);
    const Vec2 pixels = size * resolution;
    // Checked before rounding, so the conversions to int below stay in range. A missing width or
    // height counts as 0 and fails here too.
    if (pixels.x < 1 || pixels.y < 1 || pixels.x > LongestSide || pixels.y > LongestSide) {
        svg.Fail(
            fmt::format("a sprite is 1 to {} pixels a side, and its width and height of {} × {} at resolution {} "
                        "make {} × {}: change \"width\", \"height\" or \"resolution\", or cut it into sprites",
                        LongestSide, size.x, size.y, resolution, std::lround(pixels.x), std::lround(pixels.y)));
    }
    const int width = static_cast<int>(std::lround(pixels.x));
    const int height = static_cast<int>(std::lround(pixels.y));
    const Edges border = Attribute(svg, "border", Edges{});
    // A backdrop's picture carries its calm copy below it, whose size ends the description.
    const std::optional<std::pair<int, int>> calm =
        Attribute(svg, "bands", false) ? std::optional(CalmCopy::SizeFor(size)) : std::nullopt;
    const int textureHeight = calm ? height + CalmCopy::Gap + calm->second : height;
    // Texture size in pixels, then sprite size in units, then the border. A sprite of 100 × 50 at
    // the default resolution, without bands, starts with "200 100 100 50".
    std::string description = fmt::format("{} {} {} {} {} {} {} {}", width, textureHeight, size.x, size.y, border.left,
                                          border.top, border.right, border.bottom);
    if (calm) description += fmt::format(" {} {}", calm->first, calm->second);
    description += "\n";

    svg.Set("xmlns", "http://www.w3.org/2000/svg");
    // Without a view box of its own the drawing uses the sprite's units, so a change of resolution
    // alters only the pixel count.
    if (!svg.Find("viewBox")) svg.Set("viewBox", fmt::format("0 0 {} {}", size.x, size.y));
    // Of two definitions with one id the first counts, so a sprite's own hide the shared ones.
    svg.children.insert(svg.children.end(), definitions.begin(), definitions.end());
    // The text joins the description and the XML, so it changes with the sprite's size, border or
    // drawing. The function captures copies, because it runs after this call has returned.
    return {{path + ".png", path + ".sprite"}, description + ToXml(svg, false), [=](const fs::path& folder) {
                const Surface picture = Rasterise(svg, width, height);
                if (calm) {
                    WritePngWithCalmCopy(picture.get(), *calm, folder / (path + ".png"));
                } else {
                    WritePng(svg, picture.get(), folder / (path + ".png"));
                }
                WriteWholeFile(folder / (path + ".sprite"), description);
            }};
}

}  // namespace

std::vector<ContentJob> PlanArt(const fs::path& folder, Variables& everywhere) {
    const FolderSource source({folder});
    TemplateExpander expander(source, everywhere);
    // Expanded once and handed to each sprite. Its .xml ending keeps it from being planned as a
    // sprite in the loop below.
    const TemplateElement shared = expander.Expand("SharedDefs.xml");

    std::vector<ContentJob> jobs;
    for (const std::string& file : source.List("")) {
        if (!file.ends_with(".svg")) continue;
        // "icons/star.svg" gives the sprite "icons/star"; if it is a sheet, its child named "gold"
        // becomes "icons/star/gold".
        const std::string path = fs::path(file).replace_extension().generic_string();
        const TemplateElement root = expander.Expand(file);
        if (root.tag != "sheet") {
            jobs.push_back(SpriteJob(path, root, {shared}));
            continue;
        }
        // The sheet's own definitions go in before the shared ones, so they win when both use the
        // same id.
        std::vector<TemplateElement> definitions;
        std::ranges::copy_if(root.children, std::back_inserter(definitions),
                             [](const auto& child) { return child.tag == "defs"; });
        definitions.push_back(shared);
        for (const TemplateElement& child : root.children) {
            if (child.tag != "defs") jobs.push_back(SpriteJob(path + "/" + child.Get("name"), child, definitions));
        }
    }
    return jobs;
}

}  // namespace velmor
