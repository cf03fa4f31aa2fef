/*
 * Finds the component on the game manager's node, or adds it.
 */
#include "app/services/AnalyseRuner.h"

#include "framework/SingleObject.h"

namespace velmor {

Ref<AnalyseRuner> AnalyseRuner::I() {
    return GameManagerNode()->GetOrAdd<AnalyseRuner>();
}

}  // namespace velmor
