/*
 * Registers the summary screen as a component type when called.
 */
#include "bingo/screens/summary/RegisterSummary.h"

#include "bingo/screens/summary/SummaryUICtrl.h"

namespace velmor {

void RegisterSummary() {
    ComponentType::Register<SummaryUICtrl>();
}

}  // namespace velmor
