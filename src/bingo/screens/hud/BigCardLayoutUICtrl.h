#pragma once

#include "platform/widgets/Button.h"
#include "shared/objects/HandlerTable.h"

namespace velmor {

/// One dot for each page of big cards. A tap on the dots turns to the next page.
class BigCardLayoutUICtrl : public Component {
public:
    TEMPLATE_FIELDS(Component, PageButton)
    static HandlerTable<BigCardLayoutUICtrl> Handlers();

    void InitChangePart(int planeCount);
    void UpdatePageButtons(int nowPage);
    void DoAddPage();

    /// Its children are the dots.
    Ref<Button> PageButton;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnReciveBingoGameEvent();
    void OnReceiveBingoKivraGameEvent();
};

}  // namespace velmor
