#pragma once

#include <cstdint>
#include <future>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"

namespace velmor {

/// Packs textures into a few large pages as they are first drawn, so that a frame needs few draw calls. A large
/// picture, such as a background, gets a page of its own instead, which it keeps while it is drawn now and then:
/// the pages that everything else shares can then start afresh without uploading it again.
/// A texture that has been refilled since it was placed is put up again in the same place.
/// It only plans: a renderer holds the pages and applies the changes that it is handed.
class Atlas {
public:
    static constexpr int PageSide = 4096;
    /// Pictures of at least an eighth of a page get a page of their own, and so do those longer than half a page's
    /// side: on a shared page their shelf would leave most of the page unused. Smaller ones, such as a card's frame
    /// drawn once for each card, would break the batches of what they share a page with.
    static constexpr int OwnPageArea = PageSide * PageSide / 8;
    /// About 100 MB: what pages of their own may hold between them before those drawn least lately give way.
    static constexpr std::int64_t DefaultOwnPagesBudget = 24 << 20;

    struct Slot {
        int page = 0;
        /// From a texture's own coordinates to those of the page, whose origin is at the top left.
        Vec2 uvOrigin;
        Vec2 uvScale;
        /// The pixels that it takes on a shared page, and the frame that last drew it.
        int sharedArea = 0;
        int lastDrawn = 0;
        /// Whether every pixel of the texture is opaque.
        bool opaque = false;
        /// The texture's version that the page shows, and where on the page that lies, its rim included.
        std::uint32_t version = 0;
        int x = 0;
        int y = 0;
    };

    /// Pixels that are to go onto a page, which is first made or remade when it has another size.
    struct Upload {
        int page;
        int pageWidth;
        int pageHeight;
        int x;
        int y;
        Bitmap pixels;
    };

    /// `ownPagesBudget` in pixels.
    explicit Atlas(std::int64_t ownPagesBudget = DefaultOwnPagesBudget) : _ownPagesBudget(ownPagesBudget) {}

    /// The shared pages start afresh when they have filled up with what may no longer be shown, or when asked to
    /// repack.
    void BeginFrame();
    /// Packs the shared pages afresh at the next frame, in the order that things are then drawn, so that what is
    /// drawn together lies together. Ignored when the last fresh start is recent, unless what a frame draws would
    /// fit on one page with room to spare: otherwise the pages might not hold it all.
    void Repack() { _repackWanted = true; }
    /// A large picture that may be made on any thread is made beside the caller, while it places others, until
    /// `FinishPlacing`: its slot is good for drawing at once, but it counts as opaque only from then on.
    const Slot& Place(const Texture& texture);
    /// Waits for the pictures still being made, and hands them to the uploads. The textures that `Place` was given
    /// must live until then.
    void FinishPlacing();
    /// Asks the memory for the slot that placing the texture will read, when the texture knows it; reads nothing else.
    void Prefetch(const Texture& texture) const {
        const Texture::AtlasHint& hint = texture.atlasHint;
        if (hint.atlas != this || hint.generation != _generation.value) return;
        __builtin_prefetch(hint.slot);
        __builtin_prefetch(static_cast<const char*>(hint.slot) + sizeof(Slot) - 1);
    }
    /// Where the texture lies when it has been placed; that does not count as drawing it.
    const Slot* Find(const Texture& texture) const;
    struct PageSize {
        int page;
        int width;
        int height;
    };
    /// Of the pages that the uploads go to, which `FinishPlacing` does not change.
    std::vector<PageSize> PagesUploadedTo() const;
    std::vector<Upload> TakeUploads() {
        FinishPlacing();
        return std::exchange(_uploads, {});
    }

private:
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };

    enum class Use { Free, Shared, Own };

    /// A picture with its rim, as the uploads take it, and whether every pixel of it is opaque.
    struct Made {
        Bitmap pixels;
        bool opaque = false;
    };
    struct Making {
        std::size_t upload;
        int textureId;
        std::future<Made> made;
    };

    static Made Make(const Texture& texture);
    /// Where the made picture goes.
    void Hand(std::size_t upload, int textureId, Made made);

    struct Page {
        Use use = Use::Free;
        int width = 0;
        int height = 0;
        std::vector<Shelf> shelves;
        /// The texture on a page of its own.
        int owner = 0;
        int lastDrawn = 0;
    };

    /// Uploads a refilled texture's new pixels over its old ones.
    void Refresh(Slot& slot, const Texture& texture);
    /// Fills in the upload's page and place.
    void Allocate(Upload& upload, int textureId);
    void AllocateOwnPage(Upload& upload, int textureId);
    /// Frees pages of their own that this frame has not drawn, least lately drawn first, until `pixels` more fit.
    void MakeRoomForOwnPage(std::int64_t pixels);
    /// A free page's number, or a new one's.
    int FreePage();
    void ClearSharedPages();
    int SharedPages() const;
    static bool FitOnPage(Page& page, Upload& upload);

    /// Tells the slots that textures hold hints to from those of any other atlas, or of this one before a slot went.
    /// It is taken afresh, from a count that all atlases share, whenever a slot goes and whenever an atlas is made,
    /// copied or assigned.
    struct Generation {
        Generation() : value(Next()) {}
        Generation(const Generation&) : value(Next()) {}
        Generation& operator=(const Generation&) {
            value = Next();
            return *this;
        }
        static std::uint64_t Next();

        std::uint64_t value;
    };

    std::unordered_map<int, Slot> _slots;  // by texture id
    Generation _generation;
    std::vector<Page> _pages;
    std::vector<Upload> _uploads;
    std::vector<Making> _making;
    std::size_t _pageBudget = 2;
    std::int64_t _ownPagesBudget;
    std::int64_t _ownPixels = 0;
    bool _justCleared = false;
    bool _repackWanted = false;
    int _framesSinceClear = 0;
    int _frame = 0;
    /// The pixels of the shared pages that this frame and the last have drawn from.
    std::int64_t _sharedAreaDrawn = 0;
    std::int64_t _sharedAreaLastDrawn = 0;
};

}  // namespace velmor
