#pragma once

#include <map>
#include <string>

#include "platform/scene/TemplateElement.h"

namespace velmor {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each "${name}" by the variable, and each other "${...}" by the value of the sum inside:
/// numbers, variables, + - * / %, brackets, and floor, abs, sin and cos (of degrees). Fails at `where`.
/// A name that `variables` lacks is looked up in `everywhere`.
std::string Substitute(std::string_view text, const Variables& variables, const TemplateElement& where,
                       const Variables& everywhere = {});

}  // namespace velmor
