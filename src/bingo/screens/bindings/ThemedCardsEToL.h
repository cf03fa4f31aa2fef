/*
 * Names the scene nodes of each card and of its parts, leaving their use to derived classes, which
 * can reach the protected fields. Binding goes in two steps: FindObjs fills the card's fields, and
 * only then can one of those nodes be handed to a nested struct, which resolves its own children
 * below it. Bind dereferences the node it gets, so an optional child has to be checked for
 * presence before a struct is built over it.
 */
#pragma once

// The children of the card templates of the themes E to L, which have no room in this game.

#include "bingo/screens/bindings/ThemedCardBinding.h"

namespace velmor {

class EiffelTowerCtrl_Base : public ThemedCardBinding {
protected:
    // These five nodes share the parent CollectPart, which has no field of its own, so their local
    // positions can be compared directly.
    OptionalChild<Node> _monkey{this, "CollectPart/Monkey"};
    OptionalChild<Node> _banana{this, "CollectPart/Banana"};
    OptionalChild<Node> _downIcon{this, "CollectPart/DownIcon"};
    OptionalChild<Node> _upIcon{this, "CollectPart/UpIcon"};
    OptionalChild<Node> _movePoss{this, "CollectPart/MovePoss"};
};

class EvilIslandCtrl_Base : public ThemedCardBinding {
public:
    // Over `_evil`, `icon` is EvilContaner/Evil/Icon as seen from the card. An instance describes
    // a single evil, so each further one needs its own.
    struct Evil_IC : ItemChildren {
        Child<Image> icon{this, "Icon"};
        OptionalChild<Node> light{this, "Light"};
        OptionalChild<Node> lifeBar{this, "LifeBar"};
        explicit Evil_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _cages{this, "Cages"};
    Child<Image> _power{this, "Power"};
    OptionalChild<Node> _evilContaner{this, "EvilContaner"};
    OptionalChild<Node> _evil{this, "EvilContaner/Evil"};
    // The escape position and `_evil` are siblings under EvilContaner, so both are placed in the
    // same local space.
    OptionalChild<Node> _evilRunAwayPos{this, "EvilContaner/EvilRunAwayPos"};
    OptionalChild<Node> _flashEffect{this, "FlashEffect"};
};

class FireCannonCtrl_Base : public ThemedCardBinding {
public:
    struct CollectPart_IC : ItemChildren {
        OptionalChild<Node> cannon{this, "Cannon"};
        // ShellPos is below Cannon and turns and moves with it. The shells themselves are under
        // ShellStage and do not.
        OptionalChild<Node> shellPos{this, "Cannon/ShellPos"};
        OptionalChild<Node> shells{this, "ShellStage/Shells"};
        OptionalChild<Node> power{this, "ShellStage/Power"};
        explicit CollectPart_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _collectPart{this, "CollectPart"};
    OptionalChild<Node> _explodeEffect{this, "TempContaner/ExplodeEffect"};
    OptionalChild<Node> _trace{this, "TempContaner/Trace"};
};

class FireworksCtrl_Base : public ThemedCardBinding {
public:
    struct CollectPart_IC : ItemChildren {
        OptionalChild<Node> fireworkList{this, "FireworkList"};
        // This node is the starting point for Matchs_IC, so binding goes down in two stages: from
        // the card to CollectPart_IC, then from this field to the matchstick.
        OptionalChild<Node> matchs{this, "Matchs"};
        OptionalChild<Node> fireWorks{this, "FireWorks"};
        explicit CollectPart_IC(const Ref<Node>& transform) { Bind(transform); }
    };
    struct Matchs_IC : ItemChildren {
        OptionalChild<Node> matchstick{this, "Matchstick"};
        explicit Matchs_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _background{this, "Background"};
    OptionalChild<Node> _collectPart{this, "CollectPart"};
};

class FishJumpCtrl_Base : public ThemedCardBinding {
protected:
    // Fishs sits two levels below WallFull, and neither WallFull nor Mask has a field, so the path
    // breaks if either is renamed or the fish are moved out of the mask.
    OptionalChild<Node> _fishs{this, "WallFull/Mask/Fishs"};
    OptionalChild<Node> _lineRender{this, "TempContaner/LineRender"};
};

class FlyToBlueSkyCtrl_Base : public ThemedCardBinding {
protected:
    OptionalChild<Node> _line{this, "Line"};
    // The range is a child of Contaner and the balloons are children of the range, so moving the
    // range carries the balloons along.
    OptionalChild<Node> _freeMoveRange{this, "Contaner/FreeMoveRange"};
    OptionalChild<Node> _balloons{this, "Contaner/FreeMoveRange/Balloons"};
    OptionalChild<Node> _lineLight{this, "LineLight"};
};

class GoldAppleCtrl_Base : public ThemedCardBinding {
protected:
    OptionalChild<Node> _collectPart{this, "CollectPart"};
    OptionalChild<Node> _kettleWrok{this, "TempContaner/KettleWrok"};
    OptionalChild<Node> _kettleTemplate{this, "TempContaner/KettleTemplate"};
};

class GoldenGateBridgeCtrl_Base : public ThemedCardBinding {
public:
    struct CollectPart_IC : ItemChildren {
        Child<Slider> bridge{this, "Bridge"};
        // The spaces belong to the node name "Handle Slide Area"; only the slashes separate
        // levels. The handle lies inside the slider's own node, so it is reached through `bridge`.
        OptionalChild<Node> handle{this, "Bridge/Handle Slide Area/Handle"};
        OptionalChild<Node> moveUp{this, "MoveUp"};
        OptionalChild<Node> moveDown{this, "MoveDown"};
        explicit CollectPart_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _collectPart{this, "CollectPart"};
};

class GreatBarrierReefCtrl_Base : public ThemedCardBinding {
public:
    struct BigIcon_IC : ItemChildren {
        OptionalChild<Node> back{this, "Back"};
        Child<Image> sprite{this, "Sprite"};
        explicit BigIcon_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _animalList{this, "AnimalList"};
    // BigIcon_IC fits a node with the children Back and Sprite. The list of animals and the list
    // of their icons are separate nodes beside it.
    OptionalChild<Node> _bigIcon{this, "BigIcon"};
    OptionalChild<Node> _animalIconList{this, "AnimalIconList"};
    Child<Image> _light{this, "Light"};
};

class HotelCtrl_Base : public ThemedCardBinding {
public:
    struct CollectPart_IC : ItemChildren {
        OptionalChild<Node> door{this, "Door"};
        OptionalChild<Node> smoke{this, "Smoke"};
        OptionalChild<Node> stone{this, "Stone"};
        OptionalChild<Node> sleep{this, "Sleep"};
        // The rectangle belongs to CollectPart while `_player` is under TempContaner, so a
        // position taken from one has to be converted before it is used in the other.
        OptionalChild<Node> playerMoveRect{this, "PlayerMoveRect"};
        explicit CollectPart_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _collectPart{this, "CollectPart"};
    OptionalChild<Node> _player{this, "TempContaner/Player"};
    OptionalChild<Node> _hotel{this, "TempContaner/Hotel"};
};

class LibertyCtrl_Base : public ThemedCardBinding {
public:
    // Both trays are children of Axis, so turning the axis swings them together. The coin is
    // outside it and stays level.
    struct Balance_IC : ItemChildren {
        OptionalChild<Node> coin{this, "Coin"};
        OptionalChild<Node> axis{this, "Axis"};
        OptionalChild<Node> trayLeft{this, "Axis/TrayLeft"};
        OptionalChild<Node> trayRight{this, "Axis/TrayRight"};
        explicit Balance_IC(const Ref<Node>& transform) { Bind(transform); }
    };
    struct CollectPart_IC : ItemChildren {
        OptionalChild<Node> balance{this, "Balance"};
        // The icon and the value of each side share a parent, LeftCollect or RightCollect, which
        // has no field. `leftIcon` and `rigthIcon` are different nodes, directly under this part.
        OptionalChild<Node> leftCollectIcon{this, "LeftCollect/LeftCollectIcon"};
        Child<Text> leftCollectValue{this, "LeftCollect/LeftCollectValue"};
        OptionalChild<Node> rightCollectIcon{this, "RightCollect/RightCollectIcon"};
        Child<Text> rightCollectValue{this, "RightCollect/RightCollectValue"};
        OptionalChild<Node> rigthIcon{this, "RigthIcon"};
        OptionalChild<Node> leftIcon{this, "LeftIcon"};
        explicit CollectPart_IC(const Ref<Node>& transform) { Bind(transform); }
    };

protected:
    OptionalChild<Node> _collectPart{this, "CollectPart"};
};

}  // namespace velmor
