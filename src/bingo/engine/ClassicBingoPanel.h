#pragma once

#include "bingo/engine/BingoPanel.h"

namespace velmor {

class ClassicBingoEngine;

/// The card of every room. Just before it is numbered, the room's plan marks which cells must and must not be called.
class ClassicBingoPanel : public BingoPanel {
public:
    using BingoPanel::BingoPanel;

    /// Empty when the card's engine is of another kind.
    Ref<ClassicBingoEngine> QVEngine() const;

protected:
    void InitStart() override;
    void CreateNumberPre() override;
    void InitFinish() override;
    virtual void PreHaveBingoCreateNumbers();
    virtual void PreNoBingoCreateNumbers();
};

}  // namespace velmor
