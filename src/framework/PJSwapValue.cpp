#include "framework/PJSwapValue.h"

#include "framework/Setting.h"

namespace velmor {

int PJSwapValue::PlayLevel = Default<PlayLevel>(1);
std::map<std::string, int> PJSwapValue::nrrs = Default<nrrs>({});

}  // namespace velmor
