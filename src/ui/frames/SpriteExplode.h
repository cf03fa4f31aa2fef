#pragma once

#include "platform/widgets/Image.h"

namespace velmor {

/// Throws a burst of pooled images outwards, one into each equal slice of an angle. A range is (least, most).
class SpriteExplode : public Component {
public:
    /// Points (life fraction, value) in rising order, joined by straight lines. Without any, it is the fraction.
    using Curve = std::vector<Vec2>;

    TEMPLATE_FIELDS(Component, SpriteTemplate, Sprites, CountRange, DistanceRange, LifeTimeRange, AngleRange,
                    RotationRange, LiftStartColor, LiftEndColor, LiftColorCurve, LiftStartSize, LiftEndSize,
                    LiftSizeCurve, AutoPlay, LoopInterval)

    void Play();

    Ref<Image> SpriteTemplate;
    /// Shuffled by every burst.
    std::vector<SpritePtr> Sprites;
    Vec2 CountRange{5, 10};
    Vec2 DistanceRange{50, 150};
    Vec2 LifeTimeRange{0.5f, 1};
    /// Degrees clockwise from straight up.
    Vec2 AngleRange{0, 360};
    /// Times the life, this is the angle that a particle ends on, wherever it began.
    Vec2 RotationRange{35, 45};
    Color LiftStartColor;
    Color LiftEndColor;
    Curve LiftColorCurve;
    Vec2 LiftStartSize{1, 1};
    Vec2 LiftEndSize{1, 1};
    Curve LiftSizeCurve;
    bool AutoPlay = false;
    float LoopInterval = 1;

protected:
    void OnStart() override;

private:
    struct Flight {
        Ref<Image> image;
        Vec2 target;
        float startAngle, endAngle;
        float startScale, endScale;
    };

    Ref<Image> TakeImage(const SpritePtr& sprite);
    void Launch(const Ref<Image>& image, Vec2 directions);
    void Show(const Flight& flight, float progress) const;
    void Release(const Ref<Image>& image);

    std::vector<Ref<Image>> imageCaches;
};

}  // namespace velmor
