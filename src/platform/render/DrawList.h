#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/Atlas.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/Mesh.h"

namespace velmor {

/// One picture of the scene as textured triangles, in pixels from the top left, with colours multiplied by alpha.
/// Keep one for each renderer: its atlas knows what that renderer has been given.
class DrawList {
public:
    /// One draw call.
    struct Batch {
        int page;
        Rect clip;
        int firstIndex;
        int indexCount;
    };

    /// The whole scene as the main camera sees it. `whilePicturesAreMade` runs once the list has been laid out, while
    /// the atlas may still be making its new pictures beside it.
    void Build(const std::function<void()>& whilePicturesAreMade = {});
    void Build(const Node& root, const Affine& worldToScreen, Vec2 screenSize,
               const std::function<void()>& whilePicturesAreMade = {});

    /// While a list is built: whether it drew the frame before too. Only then may a changed text show its last
    /// picture a frame longer; a picture taken after a pause, such as a screenshot, waits for the new one.
    static bool DrawsEveryFrame();

    Vec2 size;
    Mesh mesh;
    std::vector<Batch> batches;
    Atlas atlas;

private:
    /// Of the graphics in draw order, the first that can be seen: one that hides the whole screen, the last such when
    /// the list last looked, or else the first.
    std::size_t FirstSeen(const Affine& worldToPixels);
    bool HidesTheScreen(const OrderedGraphic& item, const Affine& worldToPixels) const;
    void Add(const OrderedGraphic& item, const Affine& worldToPixels);
    /// Plain white when `texture` is null.
    void Append(const Mesh& part, const Texture* texture, float alpha, const Affine& toPixels, const Rect& clip,
                const Rect& bounds);
    /// The batch that can take a drawing on the page without changing what the screen shows: the last one, or an
    /// earlier one when the drawing overlaps nothing drawn in the batches after it. Makes one when none can.
    std::size_t BatchFor(int page, const Rect& clip, const Rect& bounds, const Rect& covered);
    /// Lays the batches' indices one after the other, as the renderers read them.
    void JoinBatches();
    /// How often a batch draws from another page than the one before it.
    int PageChanges() const;

    /// The texture seen through the mask's alpha, made once for each pair while both live. The list holds it.
    const TexturePtr& MaskedTexture(const TexturePtr& source, const TexturePtr& mask);

    struct Masked {
        std::weak_ptr<Texture> source, mask;
        TexturePtr shown;
    };
    std::vector<OrderedGraphic> _graphics;
    /// While the list is built, each batch's indices and the pixels that its triangles may reach.
    std::vector<std::vector<int>> _batchIndices;
    std::vector<Rect> _batchCovers;
    std::map<std::pair<const Texture*, const Texture*>, Masked> _masked;
    std::optional<int> _lastFrame;
    /// The graphic that hid the screen, if any, when the list last looked for one, how many graphics the list had
    /// then, and the frames since.
    struct Cover {
        const Graphic* graphic = nullptr;
        std::size_t among = static_cast<std::size_t>(-1);
        int frames = 0;
    };
    Cover _lastCover;
};

}  // namespace velmor
