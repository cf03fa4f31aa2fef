#pragma once

#include "platform/anim/ClipPlayer.h"
#include "platform/widgets/Image.h"

namespace velmor {

/// One playing card with a face and a back. A game supplies the faces by overriding `GetPokerSprite`.
class PokerCtrl : public Component {
public:
    TEMPLATE_FIELDS(Component, Id)

    int PukerNumber() const { return _pukerNumber; }

    /// Turns the card at once.
    virtual void SetBackAndFace(bool isback);
    /// Turns the card by its clip.
    virtual void ShowBackAndFace(bool isBack);
    virtual void SetPuker(int puker, bool isChangeFace);
    /// Changes only the picture.
    virtual void ChangeFace(int puker);
    virtual SpritePtr GetPokerSprite(int /*puker*/) { return nullptr; }

    /// Free for the card's owner.
    int Id = -1;
    Ref<Node> Poker;
    Ref<Image> Face;
    Ref<Image> Back;

protected:
    void OnCreate() override;
    void OnStart() override { ChildStart(); }
    virtual void ChildAwake() {}
    virtual void ChildStart() {}

    int _pukerNumber = -1;
};

/// A card that flips by a clip on its own node, and can be selected and highlighted.
class TexasPukerCtrl : public PokerCtrl {
public:
    TEMPLATE_FIELDS(PokerCtrl, canOpretion)

    void ShowFace(float speed);
    void ShowBack(float speed);
    void ChangeBackSprite(SpritePtr sprite) { Back->SetSprite(std::move(sprite)); }
    void SetSelect(bool select) { isSelect = select; }
    bool selected() const { return isSelect; }
    void ShowLight(bool isShow);

    bool canOpretion = true;

protected:
    void ChildAwake() override;

private:
    Ref<ClipPlayer> pukerRotationAnimation;
    Ref<Node> light;
    bool isSelect = false;
};

}  // namespace velmor
