#include "platform/render/Typesetter.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/assets/PictureCache.h"
#include "platform/host/CHandle.h"

namespace velmor {
namespace {

constexpr float PixelsPerUnit = 2;  // as for the art
constexpr float LineHeight = 1.2f;  // of the font size; the font's own is very airy
constexpr int LargestPicture = 4000;
constexpr std::size_t UnusedTextsKept = 600;
constexpr std::size_t PicturesKeptBytes = 64 << 20;

using Layout = CHandle<PangoLayout, g_object_unref>;

PangoContext* MakeContext() {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options.get());
    pango_context_set_round_glyph_positions(made, false);
    return made;
}

/// One for each thread, since a context and its fonts are not to be shared between threads. It lasts as long as the
/// process: freed as a thread ends, at exit, it would reach into what the font library has already taken down.
PangoContext* SharedContext() {
    thread_local PangoContext* const context = MakeContext();
    return context;
}

int ToPango(float units) {
    return static_cast<int>(std::clamp(units * PixelsPerUnit, 0.0f, 1e5f) * PANGO_SCALE);
}

/// The markup for one of our tags, given without its brackets; empty for anything else.
std::string TranslateTag(std::string_view tag, float shrink) {
    if (tag == "b" || tag == "i" || tag == "/b" || tag == "/i") return fmt::format("<{}>", tag);
    if (tag == "/color" || tag == "/size") return "</span>";
    if (const auto color = tag.starts_with("color=") ? Color::Parse(tag.substr(6)) : std::nullopt) {
        const Color32 c = color->ToBytes();
        return fmt::format("<span foreground=\"#{:02x}{:02x}{:02x}\">", c.r, c.g, c.b);
    }
    if (int size = 0;
        tag.starts_with("size=") && std::from_chars(tag.data() + 5, tag.data() + tag.size(), size).ec == std::errc{}) {
        return fmt::format("<span font=\"{}px\">", std::clamp(size * shrink, 1.0f, 500.0f) * PixelsPerUnit);
    }
    return "";
}

std::string ToMarkup(std::string_view text, float shrink) {
    std::string markup;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        const std::string tag =
            close == std::string_view::npos ? "" : TranslateTag(text.substr(i + 1, close - i - 1), shrink);
        if (!tag.empty()) {
            markup += tag;
            i = close;
        } else if (text.substr(i, 2) == "\r\n" || text.substr(i, 2) == "\n\r") {
            markup += '\n';
            ++i;
        } else {
            markup += text[i] == '<' ? "&lt;" : text[i] == '&' ? "&amp;" : std::string(1, text[i]);
        }
    }
    return markup;
}

void SetContent(PangoLayout* layout, const TextRequest& request, float shrink) {
    const CHandle<char, g_free> valid(g_utf8_make_valid(request.text.c_str(), -1));
    PangoAttrList* parsed = nullptr;
    char* plain = nullptr;
    // Unbalanced tags are shown as they are written.
    pango_parse_markup(ToMarkup(valid.get(), shrink).c_str(), -1, 0, &parsed, &plain, nullptr, nullptr);
    const CHandle<char, g_free> text(plain);
    const CHandle<PangoAttrList, pango_attr_list_unref> attributes(parsed ? parsed : pango_attr_list_new());
    const int lineHeight = ToPango(request.fontSize * shrink * LineHeight * request.lineSpacing);
    pango_attr_list_insert(attributes.get(), pango_attr_line_height_new_absolute(lineHeight));
    pango_layout_set_text(layout, text ? text.get() : valid.get(), -1);
    pango_layout_set_attributes(layout, attributes.get());
}

Layout MakeLayout(const TextRequest& request, float shrink) {
    Layout layout(pango_layout_new(SharedContext()));
    const CHandle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), "M PLUS 2");
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(request.weight));
    pango_font_description_set_absolute_size(font.get(), ToPango(std::clamp(request.fontSize * shrink, 1.0f, 500.0f)));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_alignment(layout.get(), request.alignment < 0.25f   ? PANGO_ALIGN_LEFT
                                             : request.alignment > 0.75f ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_CENTER);
    if (request.wrapWidth > 0) pango_layout_set_width(layout.get(), ToPango(request.wrapWidth));
    SetContent(layout.get(), request, shrink);
    return layout;
}

/// In pixels.
PangoRectangle BoxOf(const Layout& layout) {
    PangoRectangle box;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &box);
    return box;
}

Vec2 SizeOf(const Layout& layout) {
    const PangoRectangle box = BoxOf(layout);
    return Vec2{static_cast<float>(box.width), static_cast<float>(box.height)} / PixelsPerUnit;
}

void SetSource(cairo_t* cairo, std::uint32_t rgba) {
    const auto channel = [&](int shift) { return (rgba >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgba(cairo, channel(24), channel(16), channel(8), channel(0));
}

/// The outline and the shadow, which the letters then cover.
void DrawUnderLayer(cairo_t* cairo, PangoLayout* layout, const TextRequest& request) {
    SetSource(cairo, request.outlineColor);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo, 2 * request.outline * PixelsPerUnit);
    if (request.shadow > 0) {
        cairo_move_to(cairo, 0, request.shadow * PixelsPerUnit);
        pango_cairo_layout_path(cairo, layout);
    }
    cairo_move_to(cairo, 0, 0);
    pango_cairo_layout_path(cairo, layout);
    cairo_fill_preserve(cairo);
    cairo_stroke(cairo);
}

void DrawLetters(cairo_t* cairo, PangoLayout* layout, std::uint32_t color) {
    SetSource(cairo, color);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_show_layout(cairo, layout);
}

bool HasUnderLayer(const TextRequest& request) {
    return request.outline > 0 || request.shadow > 0;
}

/// Side by side, so that the two can share a page without filtering across.
constexpr int LayerGap = 2;

/// The under layer, when apart, sits to the left of the letters.
Bitmap Rasterise(const TextRequest& request, float shrink, int margin, int width, int height, bool apart) {
    const Layout layout = MakeLayout(request, shrink);
    const int pictureWidth = apart ? 2 * width + LayerGap : width;
    const CHandle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pictureWidth, height));
    const CHandle<cairo_t, cairo_destroy> handle(cairo_create(surface.get()));
    cairo_t* cairo = handle.get();
    const PangoRectangle box = BoxOf(layout);
    // The font sits low in its line; lifting it centres capitals and digits.
    const double lift = request.fontSize * shrink * PixelsPerUnit * 0.06;
    cairo_translate(cairo, margin - box.x, margin - box.y - lift);

    if (apart) {
        // The under layer stays in its half, and leaves out the letters: drawn apart, each at the text's alpha, an
        // outline beneath the letters would show through them while they fade.
        cairo_matrix_t placed;
        cairo_get_matrix(cairo, &placed);
        cairo_identity_matrix(cairo);
        cairo_rectangle(cairo, 0, 0, width, height);
        cairo_clip(cairo);
        cairo_set_matrix(cairo, &placed);
        DrawUnderLayer(cairo, layout.get(), request);
        cairo_set_operator(cairo, CAIRO_OPERATOR_DEST_OUT);
        DrawLetters(cairo, layout.get(), 0x000000FF);
        cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
        cairo_reset_clip(cairo);
        cairo_translate(cairo, width + LayerGap, 0);
    } else if (HasUnderLayer(request)) {
        DrawUnderLayer(cairo, layout.get(), request);
    }
    DrawLetters(cairo, layout.get(), request.color);
    cairo_surface_flush(surface.get());
    return Bitmap::FromArgb(cairo_image_surface_get_data(surface.get()), pictureWidth, height,
                            cairo_image_surface_get_stride(surface.get()));
}

/// Everything that decides how the picture looks, so that a text typeset again finds the picture kept.
std::string KeyOf(const TextRequest& request) {
    return fmt::format("{} {} {} {} {} {} {} {} {} {:08x} {:08x} {}", request.fontSize, request.weight,
                       request.alignment, request.lineSpacing, request.wrapWidth, request.fitWidth, request.fitHeight,
                       request.outline, request.shadow, request.color, request.outlineColor, request.text);
}

/// Threads that make pictures of texts ahead of the frames that draw them.
class Rasterisers {
public:
    static Rasterisers& Shared() {
        static Rasterisers rasterisers;
        return rasterisers;
    }

    void Queue(std::function<void()> job) {
        {
            const std::scoped_lock lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

private:
    static constexpr int Threads = 2;

    Rasterisers() {
        for (int i = 0; i < Threads; ++i) _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
    ~Rasterisers() {
        for (std::jthread& thread : _threads) thread.request_stop();
        _wake.notify_all();
    }

    void Work(std::stop_token stop) {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock lock(_mutex);
                if (!_wake.wait(lock, stop, [&] { return !_jobs.empty(); })) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            job();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::jthread> _threads;  // last, so that they stop before what they use goes
};

}  // namespace

/// The pixels of a text, made where they are first asked for, or ahead of that on a rasteriser thread.
class TextPicture : public std::enable_shared_from_this<TextPicture> {
public:
    /// What has been drawn stays in `kept` for a while, for when a page of the atlas starts afresh.
    TextPicture(std::function<Bitmap()> rasterise, std::weak_ptr<PictureCache> kept, std::string key)
        : _rasterise(std::move(rasterise)), _kept(std::move(kept)), _key(std::move(key)) {}

    bool IsKept() const {
        const auto kept = _kept.lock();
        return kept && kept->Contains(_key);
    }

    void Ahead() {
        {
            const std::scoped_lock lock(_mutex);
            if (_state != State::Idle) return;
            _state = State::Queued;
        }
        Rasterisers::Shared().Queue([weak = weak_from_this()] {
            if (const auto picture = weak.lock()) picture->MakeOnThisThread();
        });
    }

    Bitmap Take() {
        const auto kept = _kept.lock();
        if (kept) {
            if (auto pixels = kept->Find(_key)) {
                Forget();
                return std::move(*pixels);
            }
        }
        Bitmap pixels = Make();
        if (kept) kept->Keep(_key, pixels);
        return pixels;
    }

private:
    enum class State { Idle, Queued, Making, Done };

    /// Drops what a rasteriser made, when the pixels were at hand anyway.
    void Forget() {
        const std::scoped_lock lock(_mutex);
        if (_state == State::Queued || _state == State::Done) _state = State::Idle;
        _pixels = {};
    }

    Bitmap Make() {
        std::unique_lock lock(_mutex);
        // Not begun yet: quicker to make it here than to wait.
        if (_state == State::Queued) _state = State::Idle;
        _done.wait(lock, [&] { return _state != State::Making; });
        if (_state == State::Idle) {
            lock.unlock();
            return _rasterise();
        }
        _state = State::Idle;
        return std::exchange(_pixels, {});
    }

    void MakeOnThisThread() {
        {
            const std::scoped_lock lock(_mutex);
            if (_state != State::Queued) return;
            _state = State::Making;
        }
        Bitmap pixels = _rasterise();
        {
            const std::scoped_lock lock(_mutex);
            _pixels = std::move(pixels);
            _state = State::Done;
        }
        _done.notify_all();
    }

    const std::function<Bitmap()> _rasterise;
    const std::weak_ptr<PictureCache> _kept;
    const std::string _key;
    std::mutex _mutex;
    std::condition_variable _done;
    State _state = State::Idle;
    Bitmap _pixels;
};

void TypesetText::RasteriseAhead() const {
    if (!_making->IsKept()) _making->Ahead();
}

bool TypesetText::IsRasterised() const {
    return _making->IsKept();
}

/// `request.color` is white for a tinted text.
TypesetText Typesetter::Typeset(const TextRequest& request, bool tinted) const {
    constexpr float smallest = 0.4f;
    float shrink = 1;
    Vec2 size = SizeOf(MakeLayout(request, shrink));
    const auto overflows = [](float length, float limit) { return limit > 0 && length > limit + 1; };
    while (shrink > smallest && (overflows(size.x, request.fitWidth) || overflows(size.y, request.fitHeight))) {
        size = SizeOf(MakeLayout(request, shrink *= 0.93f));
    }

    const int margin = ToPango(request.outline + request.shadow + request.fontSize * 0.12f + 1) / PANGO_SCALE;
    const int width = std::min(static_cast<int>(size.x * PixelsPerUnit) + 2 * margin, LargestPicture);
    const int height = std::min(static_cast<int>(size.y * PixelsPerUnit) + 2 * margin, LargestPicture);
    // White letters over an outline of another colour cannot be tinted in one picture.
    const bool apart = tinted && HasUnderLayer(request);
    const int pictureWidth = apart ? 2 * width + LayerGap : width;
    auto making = std::make_shared<TextPicture>(
        [=] { return Rasterise(request, shrink, margin, width, height, apart); }, _pictures, KeyOf(request));
    TypesetText typeset;
    typeset.size = size;
    typeset.margin = margin / PixelsPerUnit;
    typeset.picture = std::make_shared<Texture>(pictureWidth, height, [making] { return making->Take(); });
    typeset.pictureSize = Vec2{static_cast<float>(width), static_cast<float>(height)} / PixelsPerUnit;
    typeset.tinted = tinted;
    typeset._making = std::move(making);
    if (apart) {
        const float share = static_cast<float>(width) / pictureWidth;
        typeset.underLayer = Rect{0, 0, share, 1};
        typeset.letterLayer = Rect{1 - share, 0, share, 1};
    }
    return typeset;
}

Typesetter::Typesetter() : _pictures(std::make_shared<PictureCache>(PicturesKeptBytes)) {}

std::shared_ptr<const TypesetText> Typesetter::Set(TextRequest request) {
    // Without coloured spans the letters take their colour when they are drawn, so fading from one colour to
    // another, as a daubed number does, needs no picture for each step.
    const bool tinted = request.text.find("<color=") == std::string::npos;
    if (tinted) request.color = 0xFFFFFFFF;
    if (const auto known = _cache.find(request); known != _cache.end()) return known->second;
    if (_cache.size() >= _sweepAt) {
        std::erase_if(_cache, [](const auto& entry) { return entry.second.use_count() == 1; });
        _sweepAt = _cache.size() + UnusedTextsKept;
    }
    auto typeset = std::make_shared<const TypesetText>(Typeset(request, tinted));
    return _cache.emplace(std::move(request), typeset).first->second;
}

}  // namespace velmor
