/*
 * Opens a desktop window and puts each frame's draw list into it, either as triangles on textured
 * pages or, when the renderer refuses the needed blending, as one finished picture from
 * SoftwareRenderer. The constructor makes that choice once, and Submit follows it. A frame goes
 * from BuildList, which fills the list and makes pages meanwhile, to Submit, which uploads new
 * atlas pieces, draws and presents. Device holds the library's objects that all of this shares.
 */
#include "platform/host/WindowRenderer.h"

#include <SDL.h>

#include "platform/render/SoftwareRenderer.h"
#include "shared/core/Errors.h"

namespace velmor {
namespace {

using TextureHandle = CHandle<SDL_Texture, SDL_DestroyTexture>;

// The hints come before the start of the video subsystem, which reads the choice of driver at that
// moment. When the start fails the constructor throws, and the destructor then does not run.
struct VideoSystem {
    VideoSystem() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // Closing the window is a request that the scene may answer with a question; SIGINT and SIGTERM still quit.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        // Left to choose, the library would fall back on a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Throw<std::runtime_error>("there is no display to open a window on");
    }
    ~VideoSystem() { SDL_Quit(); }
};

// Shrinks both sides by one factor, so the proportions stay, and never enlarges. A wish for 1920
// by 1080 on a usable 1280 by 1000 gives min(1, 0.667, 0.926), hence 1280 by 720. When the bounds
// cannot be read, the wish stands.
Vec2 FittedToDisplay(Vec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    return size * std::min({1.0f, usable.w / size.x, usable.h / size.y});
}

// Source colours are already multiplied by their alpha, so they are added whole, and only what
// lies beneath is scaled by one minus alpha. A value of 128 at alpha 128 over 100 gives 128 + 100
// * 127 / 255, about 178.
SDL_BlendMode PremultipliedBlending() {
    constexpr auto one = SDL_BLENDFACTOR_ONE;
    constexpr auto rest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(one, rest, SDL_BLENDOPERATION_ADD, one, rest, SDL_BLENDOPERATION_ADD);
}

/// Makes the texture anew unless it has that size already.
SDL_Texture* Sized(TextureHandle& texture, SDL_Renderer* renderer, int width, int height) {
    // Stays zero by zero when there is no texture yet, so that a first request differs in size and
    // creates one.
    SDL_Point size{};
    if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &size.x, &size.y);
    if (size.x != width || size.y != height) {
        texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    }
    return texture.get();
}

}  // namespace

// Members are destroyed from the last to the first: textures before their renderer, the renderer
// before its window, the video system at the end. Another order would free things after their
// owner is gone.
struct WindowRenderer::Device {
    VideoSystem video;
    CHandle<SDL_Window, SDL_DestroyWindow> window;
    CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::vector<TextureHandle> pages;
    /// Set when the machine's renderer cannot blend as we need; we then hand it finished pictures.
    std::optional<SoftwareRenderer> fallback;
    TextureHandle picture;
};

WindowRenderer::WindowRenderer(const std::string& title, Vec2 size) : _device(std::make_unique<Device>()) {
    size = FittedToDisplay(size);
    _device->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           static_cast<int>(size.x), static_cast<int>(size.y),
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_device->window) _device->renderer.reset(SDL_CreateRenderer(_device->window.get(), -1, 0));
    // Without a window no renderer is tried, so this one test covers both failures.
    if (!_device->renderer) Throw<std::runtime_error>(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(_device->window.get(), 480, 270);
    if (SDL_SetRenderDrawBlendMode(_device->renderer.get(), PremultipliedBlending()) != 0) _device->fallback.emplace();
}

WindowRenderer::~WindowRenderer() = default;

Vec2 WindowRenderer::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_device->renderer.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 WindowRenderer::ToScreen(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_device->window.get(), &width, &height);
    // Takes the middle of the window's pixel, flips y to count from below, and scales to the
    // output, which can be denser. The corner (0, 0) of an 800 by 600 window with 1600 by 1200
    // pixels becomes (1, 1199).
    return Vec2{(x + 0.5f) / std::max(width, 1), 1 - (y + 0.5f) / std::max(height, 1)} * PixelSize();
}

void WindowRenderer::SetIcon(const Bitmap& icon) {
    // The desktop wants plain alpha, and our pictures hold their colours multiplied by it.
    std::vector<Color32> pixels = icon.pixels;
    for (Color32& pixel : pixels) {
        // Zero would be divided by below, and at 255 the colours are already plain. In between, 64
        // at alpha 128 becomes 127.
        if (pixel.a == 0 || pixel.a == 255) continue;
        const auto unmultiply = [&](std::uint8_t& value) { value = std::min(255, value * 255 / pixel.a); };
        unmultiply(pixel.r);
        unmultiply(pixel.g);
        unmultiply(pixel.b);
    }
    // The surface borrows the pixels without copying them, so the vector must outlive it.
    const CHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(_device->window.get(), surface.get());
}

void WindowRenderer::DrawScene() {
    BuildList();
    Submit();
}

const DrawList& WindowRenderer::BuildList() {
    // A new page is a large texture that the graphics library clears, which takes as long as decoding a large
    // picture: it is made while the atlas decodes.
    _list.Build([this] {
        if (!_device->fallback) MakePages();
    });
    return _list;
}

void WindowRenderer::MakePages() {
    for (const auto [page, width, height] : _list.atlas.PagesUploadedTo()) {
        if (page >= std::ssize(_device->pages)) _device->pages.resize(page + 1);
        Sized(_device->pages[page], _device->renderer.get(), width, height);
    }
}

void WindowRenderer::Submit() {
    _device->fallback ? SubmitAsPicture() : SubmitToCard();
    SDL_RenderPresent(_device->renderer.get());
}

void WindowRenderer::WaitUntilDrawn() {
    // Reading a pixel back is the one wait that the library offers.
    Color32 pixel;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(_device->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void WindowRenderer::ForgetTextures() {
    _device->pages.clear();
    _device->picture.reset();
    // The atlas goes with the list; kept, it would go on placing pictures on pages whose contents
    // are lost.
    _list = {};
}

void WindowRenderer::Upload() {
    // Pages must exist before the uploads index them; those made during the build already have the
    // right size and are kept.
    MakePages();
    for (const Atlas::Upload& upload : _list.atlas.TakeUploads()) {
        SDL_Texture* page = _device->pages[upload.page].get();
        const SDL_Rect place{upload.x, upload.y, upload.pixels.width, upload.pixels.height};
        SDL_SetTextureBlendMode(page, PremultipliedBlending());
        SDL_UpdateTexture(page, &place, upload.pixels.pixels.data(), upload.pixels.width * 4);
    }
}

void WindowRenderer::SubmitToCard() {
    Upload();
    SDL_Renderer* renderer = _device->renderer.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    const Mesh& mesh = _list.mesh;
    const auto whole = [](float coordinate) { return static_cast<int>(std::lround(coordinate)); };
    for (const auto& [page, clip, firstIndex, indexCount] : _list.batches) {
        // Both edges are rounded, not the width, so that neighbouring clips meet: 10.4 to 20.6
        // becomes 10 to 21, and a clip that starts at 20.6 starts at 21 too.
        const SDL_Rect scissor{whole(clip.x), whole(clip.y), whole(clip.XMax()) - whole(clip.x),
                               whole(clip.YMax()) - whole(clip.y)};
        if (SDL_RectEmpty(&scissor)) continue;
        const Vertex& first = mesh.vertices.front();
        SDL_RenderSetClipRect(renderer, &scissor);
        // Batches share one vertex array, so only the start within the indices moves. Position,
        // colour and texture coordinates sit together in a vertex, hence the same stride for all
        // three.
        SDL_RenderGeometryRaw(renderer, _device->pages[page].get(), &first.position.x, sizeof first,
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof first, &first.uv.x, sizeof first,
                              static_cast<int>(mesh.vertices.size()), &mesh.indices[firstIndex], indexCount,
                              sizeof(int));
    }
}

void WindowRenderer::SubmitAsPicture() {
    const Bitmap picture = _device->fallback->Draw(_list);
    SDL_Texture* texture = Sized(_device->picture, _device->renderer.get(), picture.width, picture.height);
    SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * 4);
    SDL_RenderCopy(_device->renderer.get(), texture, nullptr, nullptr);
}

}  // namespace velmor
